/*
 * Tries out the small helpers that the game shares: scene singletons, delayed actions, loading of
 * resources and scenes, the world clock and the network check. Routines and tasks run on the host
 * component and mostly advance only as the tests run frames, so the number of frames or seconds
 * between two checks matters. Settings and the wall clock outlive a single test, which is why the
 * fixture resets both when it goes. For the world clock, the HTTP transport is replaced by one
 * that returns a prepared response.
 */
#include "engine/platform/platform.h"
#include "engine/world/scenes.h"
#include "game/core/date_time_nict.h"
#include "game/core/delay_action.h"
#include "game/core/resource_loader.h"
#include "game/core/scene_loader.h"
#include "game/core/scene_singleton.h"
#include "game/core/settings.h"
#include "support/log_watch.h"
#include "support/world_test.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Referee : public SceneSingleton<Referee> {};

// Only the search can find this one.
class Linesman : public SceneSingleton<Linesman> {
  // Replaces the inherited step that would make the instance known on creation.
  void OnCreate() override {}
};

class UtilitiesTest : public WorldTest {
 protected:
  ~UtilitiesTest() override {
    Settings::Apply({});
    WallClock::Release();
  }

  LogWatch log;
  Component& host = Node::Create("Host").Add<Component>();
};

TEST_F(UtilitiesTest, SingletonKeepsTheFirstCopyUntilItsSceneGoes) {
  Scenes::Register("Field", [](Node& root) { root.AddChild("Referee").Add<Referee>(); });
  Scenes::Load("Field");
  RunFrames();
  const Ref<Referee> first = Referee::Instance();
  const Ref<Node> other = Node::Create("Other");
  const Ref<Referee> copy = other->Add<Referee>();
  RunFrames();
  // The second copy removes only itself; the node that carried it stays.
  EXPECT_TRUE(first && other && !copy);
  EXPECT_EQ(Referee::Instance(), first);

  Scenes::Load("Field");
  RunFrames(2);
  EXPECT_TRUE(!first && Referee::Instance());
}

TEST_F(UtilitiesTest, SingletonIsSearchedOnTaggedNodes) {
  // A tagged node without the component must not end the search or count as a find.
  Node::Create("Empty").SetTag(GAME_CONTROLLER_TAG);
  Linesman& linesman = Node::Create("Linesman").Add<Linesman>();
  EXPECT_FALSE(Linesman::Instance());
  EXPECT_THAT(log.Lines(), ElementsAre(testing::EndsWith("Linesman is not found")));
  linesman.GetNode().SetTag(GAME_CONTROLLER_TAG);
  EXPECT_EQ(Linesman::Instance(), &linesman);
}

TEST_F(UtilitiesTest, DelayedActionRunsOnceUnlessItsNodeIsHidden) {
  std::string ran;
  host.StartRoutine(DelayAction::Delay(0.5f, [&] { ran += "soon"; }));
  host.StartRoutine(DelayAction::Delay(2, [&] { ran += "late"; }));
  RunSeconds(0.4f);
  EXPECT_EQ(ran, "");
  RunSeconds(1);
  // By now 1.4 seconds have passed: the first action has run and the second is still waiting.
  // Hiding the node ends its routine, and showing it again does not bring it back, as the further
  // two seconds prove.
  host.GetNode().SetActive(false);
  host.GetNode().SetActive(true);
  RunSeconds(2);
  EXPECT_EQ(ran, "soon");
}

TEST_F(UtilitiesTest, ResourceArrivesOrIsEmpty) {
  Resources::AddTemplate("Etc/Thing", [](Node&) {});
  std::vector<bool> found;
  for (const char* path : {"Etc/Thing", "Etc/Nothing"}) {
    host.StartRoutine(ResourceLoader::LoadResourceAsync<Template>(
        path, [&](const Template& loaded) { found.push_back(bool(loaded)); }));
  }
  // No frame was run, so both answers came while the routines were being started.
  EXPECT_THAT(found, ElementsAre(true, false));
}

TEST_F(UtilitiesTest, SceneTasksEndWithTheirSceneOrItsError) {
  Scenes::Register("Stage_1", [](Node&) {});
  const RoutineHandle loading = host.StartTask(SceneLoader::LoadSceneAsync("Stage_1"));
  EXPECT_TRUE(loading.IsRunning());
  RunFrames();
  EXPECT_TRUE(!loading.IsRunning() && Scenes::IsOpen("Stage_1"));
  host.StartTask(SceneLoader::UnLoadSceneAsync("Stage_1"));
  // Stage_9 was not registered. Its task ends with an error, which must not keep the unloading
  // started just before it from finishing.
  host.StartTask(SceneLoader::LoadSceneAsync("Stage_9"));
  RunFrames();
  EXPECT_FALSE(Scenes::IsOpen("Stage_1"));
  EXPECT_THAT(failures.Take(), testing::Contains(HasSubstr("Stage_9")));
}

struct TimeService : HttpTransport {
  explicit TimeService(HttpResponse response) : response(std::move(response)) {}
  void Start(const HttpRequest& request, Completion done) override {
    EXPECT_EQ(request.url, "http://time.example/api/timezone/Europe/London");
    // Replies from within Start, the earliest moment possible, which is what makes the first check
    // in Ask meaningful.
    done(response);
  }
  HttpResponse response;
};

class WorldTimeTest : public UtilitiesTest {
 protected:
  std::string Ask() {
    std::string outcome;
    DateTimeNict::Now(
        &host, [&](DateTime now) { outcome += FormatDateTime(now, "%F %T"); }, [&](auto&) { outcome += "failed"; });
    // Neither callback may run inside Now itself, even if the response is already there; callers
    // get their answer in a later frame.
    EXPECT_EQ(outcome, "");
    RunFrames();
    return outcome;
  }
};

TEST_F(WorldTimeTest, ComesFromTheServiceInUtc) {
  Settings::Apply({.worldTimeHost = "time.example"});
  // The first time is one hour ahead of UTC, so half past midnight on July 1 becomes 23:30 on June
  // 30. The others cover a bad date, a number, a wrong JSON shape, text that is not JSON and a
  // failed request.
  const std::pair<HttpResponse, const char*> cases[] = {
      {{true, R"({"datetime":"2024-07-01T00:30:00.123456+01:00"})"}, "2024-06-30 23:30:00"},
      {{true, R"({"datetime":"soon"})"}, "failed"},
      {{true, R"({"datetime":7})"}, "failed"},
      {{true, "[]"}, "failed"},
      {{true, "<html>"}, "failed"},
      {{false, "timed out"}, "failed"}};
  for (const auto& [response, outcome] : cases) {
    Platform::Get().http = std::make_unique<TimeService>(response);
    EXPECT_EQ(Ask(), outcome) << response.text;
  }
  EXPECT_EQ(DateTimeNict::UnixTimeToDateTime(61.5), DateTime(61'500ms));
}

TEST_F(WorldTimeTest, ComesFromTheDeviceOnlyInAGameWithoutAWebApi) {
  WallClock::Fix(FromCivil({2024, 7, 15, 8}));
  EXPECT_EQ(Ask(), "2024-07-15 08:00:00");
  // With a web API configured but no time host, the device's clock is not used as a substitute and
  // the request fails.
  Settings::Apply({.apiHost = "api.example"});
  EXPECT_EQ(Ask(), "failed");
}

TEST_F(UtilitiesTest, OnlyAFarRoomServerNeedsTheNetwork) {
  Platform::Get().device.hasNetwork = [] { return false; };
  // The device reports no network throughout. An empty host and the loopback address still count
  // as reachable, since neither needs one.
  for (const auto& [roomHost, reachable] : {std::pair{"", true}, {"127.0.0.1", true}, {"rooms.example", false}}) {
    Settings::Apply({.roomHost = roomHost});
    EXPECT_EQ(IsNetworkReachable(), reachable) << roomHost;
  }
}

}  // namespace
}  // namespace qb
