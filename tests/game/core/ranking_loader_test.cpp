/*
 * Sends scores and loads rankings against a store kept in memory. The store posts its replies to
 * the platform's mailbox instead of calling back at once, so calls made before the next RunFrames
 * overlap as they would on a network. The fixture collects the result of each send in outcomes and
 * the first entry of each reported ranking in loads. The id of a saved record is kept in the
 * preferences under "objectId" plus the class name, which is how a later send finds its record
 * again.
 */
#include "game/core/ranking_loader.h"

#include "engine/platform/platform.h"
#include "support/log_watch.h"
#include "support/world_test.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

// Keeps "class/name" by object id, and refuses an id that it does not know.
struct FakeStore : ObjectStore {
  // An empty id creates a record under the next number and a known id overwrites its record. An
  // unknown id, or a store that is down, is answered with an empty optional.
  void Save(const StoredRecord& record, Saved done) override {
    std::optional<std::string> id;
    if (!isDown && (record.objectId.empty() || records.contains(record.objectId))) {
      id = record.objectId.empty() ? std::to_string(++created) : record.objectId;
      records[*id] = record.className + "/" + record.Text("name");
    }
    Platform::Get().mailbox.Post(std::bind_front(done, id));
  }
  void Find(const RecordQuery& query, Found done) override {
    queries.push_back(fmt::format("{} {} {} {}", query.className, query.orderBy, query.descending, query.limit));
    // Binds a copy of answer, so a change made after the query does not alter a reply already
    // posted.
    Platform::Get().mailbox.Post(std::bind_front(done, answer));
  }

  bool isDown = false;
  int created = 0;
  std::map<std::string, std::string> records;
  std::vector<std::string> queries;
  // Empty means that the search failed, which is how a test starts.
  std::optional<std::vector<StoredRecord>> answer;
};

class RankingLoaderTest : public WorldTest {
 protected:
  // Hands the fake over to the platform, which owns it from here; store remains a plain reference.
  RankingLoaderTest() { Platform::Get().objectStore.reset(&store); }

  void Send(const std::string& text, const std::string& className) {
    loader.SendScore(text, 0, className, [this](bool saved) { outcomes.push_back(saved); });
  }
  RoutineHandle Load() {
    const auto note = [this](const RankingLoader::Ranking& ranking) {
      loads.push_back(ranking.empty() ? "empty" : fmt::format("{} {}", ranking[0].name, ranking[0].score));
    };
    return loader.StartRoutine(loader.LoadRanking(note, "Board"));
  }

  LogWatch log;
  FakeStore& store = *new FakeStore;
  RankingLoader& loader = Node::Create("Sender").Add<RankingLoader>();
  std::vector<bool> outcomes;
  std::vector<std::string> loads;
};

TEST_F(RankingLoaderTest, KeepsOneRecordForEachClassEvenWhenSendsOverlap) {
  Send("too hard", "GameReport");
  Send("AVATAR", "RankingDataJump");
  RunFrames(5);
  // The class already has id 1 by now, so this overwrites "too hard" instead of adding a third
  // record.
  Send("too easy", "GameReport");
  RunFrames(5);
  EXPECT_THAT(store.records, ElementsAre(Pair("1", "GameReport/too easy"), Pair("2", "RankingDataJump/AVATAR")));
  EXPECT_EQ(Prefs().GetString("objectIdRankingDataJump"), "2");
  EXPECT_THAT(outcomes, ElementsAre(true, true, true));
}

// The store does not know the id "deleted", so the first save is refused and a second, without an
// id, creates record 1. With the store down both attempts fail: the caller hears false once and
// the stored id is dropped.
TEST_F(RankingLoaderTest, RefusedSaveIsTriedAsANewRecord) {
  Prefs().SetString("objectIdGameReport", "deleted");
  Send("first", "GameReport");
  RunFrames(5);
  EXPECT_EQ(Prefs().GetString("objectIdGameReport"), "1");
  store.isDown = true;
  Send("second", "GameReport");
  RunFrames(5);
  EXPECT_FALSE(Prefs().HasKey("objectIdGameReport"));
  EXPECT_THAT(outcomes, ElementsAre(true, false));
}

TEST_F(RankingLoaderTest, LoadsOneAtATimeAndRemembersEvenAFailure) {
  Load();
  // Made while the first load is waiting, so it neither queries nor reports.
  Load();
  RunFrames(2);
  store.answer = {{{"Board", "1", {{"name", "Ann"}, {"hiscore", "2.5"}}}}};
  // Still reports empty although the store could answer now, because the failed result is
  // remembered until ClearRankingData.
  Load();
  loader.ClearRankingData();
  Load();
  RunFrames(2);
  EXPECT_THAT(loads, ElementsAre("empty", "empty", "Ann 2.5"));
  EXPECT_THAT(store.queries, ElementsAre("Board hiscore true 50", "Board hiscore true 50"));
}

TEST_F(RankingLoaderTest, LoadThatIsStoppedOrFailsDoesNotBlockTheNext) {
  // The record has no hiscore, so the load that reads it fails. The stopped load before it adds no
  // failure, hence exactly one.
  store.answer = {{{"Board", "1", {{"name", "Ann"}}}}};
  Load().Stop();
  Load();
  RunFrames(2);
  EXPECT_EQ(failures.Take().size(), 1u);
  store.answer.reset();
  Load();
  RunFrames(2);
  EXPECT_THAT(loads, ElementsAre("empty"));
}

TEST_F(RankingLoaderTest, BuildsScoresOfTheSettingsKind) {
  loader.setting.CustomFormat = ".1f";
  EXPECT_EQ(loader.BuildScore("12.34")->TextForDisplay(), "12.3");
  EXPECT_THROW(loader.SendScoreAndShowRanking(TimeScore::Ticks(1s)), std::invalid_argument);
  EXPECT_FALSE(loader.Score);
  loader.setting = {.Type = ScoreType::Time, .CustomFormat = "%M:%S"};
  // Ticks are 100 nanoseconds long: 615000000 of them are 61.5 seconds, shown as 01:01. "1.5" is
  // not a whole number of ticks, so it gives no score and a line in the log.
  EXPECT_EQ(loader.BuildScore("615000000")->TextForDisplay(), "01:01");
  EXPECT_FALSE(loader.BuildScore("1.5"));
  EXPECT_THAT(log.Lines(), ElementsAre("不正なデータが渡されました。[1.5]"));
}

}  // namespace
}  // namespace qb
