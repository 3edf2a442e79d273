/*
 * Sends requests to a loopback server and checks how they complete. Serve picks a reply by path
 * and otherwise echoes the request, so a test can read back what was sent. Callbacks write to
 * outcome while Settle runs frames until the client is idle; Outcome joins the two and clears the
 * text for the next request. The object store is tested over the same server.
 */
#include "engine/platform/http.h"

#include <atomic>

#include "engine/platform/platform.h"
#include "support/log_watch.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace qb {
namespace {

using Delivery = LoopbackServer::Reply::Delivery;
using testing::HasSubstr;
using testing::StartsWith;

class HttpTest : public WorldTest {
 protected:
  LoopbackServer::Reply Serve(const LoopbackServer::Request& request) {
    // Atomic because a test reads the count while the server may be answering on another thread.
    ++served;
    if (request.path == "/silent") return {.delivery = Delivery::Never};
    if (request.path == "/cut") return {"half", 200, Delivery::CutShort};
    if (request.path == "/missing") return {"no", 404};
    // An id is handed out only if the body brings none. A record saved with an id gets "{}", which
    // the store must report as not saved.
    if (request.path == "/save")
      return {request.body.find("objectId") == std::string::npos ? R"({"objectId":"a1"})" : "{}"};
    if (request.path == "/find") return {R"({"records":[{"objectId":"a1","fields":{"name":"Ann","score":2.5}}]})"};
    const auto type = request.headers.find("content-type");
    return {fmt::format("{} {} {} {}", request.method, request.path, type == request.headers.end() ? "-" : type->second,
                        request.body)};
  }

  std::string Url(const std::string& path) const { return "http://" + server.Host() + path; }
  Http::Callback Note(const std::string& prefix) {
    return [this, prefix](const std::string& text) { outcome = prefix + text; };
  }

  void Settle() {
    // A request may complete only in a later frame, so outcome must still be empty here. A text
    // left over from an earlier request would fail this too.
    EXPECT_EQ(outcome, "") << "completed inside the call";
    EXPECT_TRUE(Eventually([&] {
      RunFrames();
      return !Platform::Get().http->IsBusy();
    }));
  }

  std::string Outcome(const HttpRequest& request) {
    Http::Send(nullptr, request, Note("replied: "), Note("failed: "));
    Settle();
    return std::exchange(outcome, "");
  }

  std::string outcome;
  std::atomic<int> served = 0;
  // Declared last, so it is destroyed first: Serve uses served, which has to outlive the server.
  LoopbackServer server{{.request = std::bind_front(&HttpTest::Serve, this)}};
};

TEST_F(HttpTest, GetsAndPosts) {
  EXPECT_EQ(Outcome({Url("/page?a=1")}), "replied: GET /page?a=1 - ");
  Http::PostJson(nullptr, Url("/api"), R"({"name":"モクスタ"})", Note(""), {});
  Settle();
  EXPECT_EQ(outcome, R"(POST /api application/json {"name":"モクスタ"})");
}

TEST_F(HttpTest, FailsThroughItsCallback) {
  EXPECT_EQ(Outcome({Url("/missing")}), "failed: HTTP status 404");
  EXPECT_THAT(Outcome({.url = Url("/silent"), .timeOut = 0.05f}), HasSubstr("failed: Timeout"));
  for (const std::string& url : {Url("/cut"), "http://" + RefusingHost() + "/", "ftp://" + server.Host() + "/"}) {
    EXPECT_THAT(Outcome({url}), StartsWith("failed: ")) << url;
  }
  // The first of these must not be taken for a request to the host named in its path.
  for (const std::string& url : {"http:///" + server.Host(), std::string("http://:8080/index.html"), std::string()}) {
    EXPECT_THAT(Outcome({url}), StartsWith("failed: no usable host")) << url;
  }
}

TEST_F(HttpTest, FramesGoOnWhileAServerIsSilent) {
  Http::Get(nullptr, Url("/silent"), Note("replied"), Note("failed"));
  ASSERT_TRUE(Eventually([&] {
    RunFrames();
    return served == 1;
  }));
  // The request has reached the server and gets no answer; a client that waited for it inside a
  // frame would hang here.
  RunFrames(1000);
  EXPECT_EQ(outcome, "");
}

TEST_F(HttpTest, RequestOfADestroyedOwnerGoesOutButDoesNotComplete) {
  Node& owner = Node::Create("Owner");
  Http::Get(&owner, Url("/page"), Note("replied"), Note("failed"));
  owner.Destroy();
  Settle();
  // Destroying the owner drops the callbacks, not the request: the server still counts it.
  EXPECT_EQ(served, 1);
  EXPECT_EQ(outcome, "");
}

TEST_F(HttpTest, CarriesTheObjectStore) {
  const LogWatch log;
  std::vector<std::string> answers;
  const auto saved = [&](std::optional<std::string> id) { answers.push_back(id.value_or("not saved")); };
  const auto found = [&](std::optional<std::vector<StoredRecord>> records) {
    answers.push_back(records ? records->at(0).Text("name") + records->at(0).Text("score") : "not found");
  };
  // The empty host makes the same three calls fail, so the six answers are three from the server
  // and three failures.
  for (const std::string& host : {server.Host(), std::string()}) {
    ObjectStore store(host);
    store.Save({"Report", "", {{"name", "Ann"}}}, saved);
    Settle();
    store.Save({"Report", "gone"}, saved);
    Settle();
    store.Find({"Report", "score"}, found);
    Settle();
  }
  EXPECT_THAT(answers, testing::ElementsAre("a1", "not saved", "Ann2.5", "not saved", "not saved", "not found"));
}

}  // namespace
}  // namespace qb
