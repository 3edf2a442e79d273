/*
 * Sends records to the object store and reads ranked lists back, in routines that wait for the
 * store's answers. A send runs from SendScore through Save to SaveRecord, and the id that comes
 * back is kept in the preferences under the class name, so that the next send can reuse it. Lists
 * are cached by class name until ClearRankingData drops them. Show only keeps the score and opens
 * the scene; it sends nothing to the store.
 */
#include "game/core/ranking_loader.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/platform.h"
#include "engine/world/scenes.h"
#include "game/core/awaited.h"
#include "game/core/define.h"

namespace qb {
namespace {

// Followed by a class name, the preference that holds this device's record of that class.
const std::string OBJECT_ID = "objectId";
const std::string NAME_FIELD = "name";
const std::string SCORE_FIELD = "hiscore";

// Leaves the record with the id that the store gave it, or with none after a failure.
Routine SaveRecord(StoredRecord* record) {
  // The record is written to again after the wait, so it has to outlive it: Save keeps it in its
  // own routine and awaits this one.
  const Awaited<std::optional<std::string>> objectId;
  Platform::Get().objectStore->Save(*record, objectId.Setter());
  co_await objectId.Arrival();
  record->objectId = (*objectId).value_or("");
}

// One score that does not parse throws away the whole list, not just its own row.
RankingLoader::Ranking ToRanking(const std::vector<StoredRecord>& records) {
  RankingLoader::Ranking ranking;
  for (const StoredRecord& record : records) {
    const std::optional<double> score = text::ParseDouble(record.Text(SCORE_FIELD));
    if (!score) throw std::invalid_argument("the score of record " + record.objectId + " is no number");
    ranking.push_back({record.Text(NAME_FIELD), *score});
  }
  return ranking;
}

}  // namespace

Ref<RankingLoader> RankingLoader::Instance() {
  if (!rankingLoaderInstance) Log::Error("RankingLoader is nothing");
  return rankingLoaderInstance;
}

void RankingLoader::OnCreate() {
  // The first instance stays; a later one takes its whole node with it.
  if (rankingLoaderInstance) return GetNode().Destroy();
  rankingLoaderInstance = this;
  GetNode().MakePersistent();
}

void RankingLoader::SendScore(std::string userName, double hiscore, std::string rankingName,
                              std::function<void(bool)> done) {
  StartRoutine(Save(std::move(userName), hiscore, std::move(rankingName), std::move(done)));
}

Routine RankingLoader::Save(std::string userName, double hiscore, std::string rankingName,
                            std::function<void(bool)> done) {
  // For the class "Report" the key is "objectIdReport".
  const std::string idKey = OBJECT_ID + rankingName;
  StoredRecord record{rankingName, Prefs().GetString(idKey), {{NAME_FIELD, userName}, {SCORE_FIELD, hiscore}}};
  co_await SaveRecord(&record);
  // The kept id may name a record that is gone, so a refused save is tried once more, as a new record.
  if (record.objectId.empty()) co_await SaveRecord(&record);
  const bool saved = !record.objectId.empty();
  // After two refusals the kept id is forgotten, so the next send does not try it again.
  saved ? Prefs().SetString(idKey, record.objectId) : Prefs().DeleteKey(idKey);
  co_await NextFrame();
  Call(done, saved);
}

Routine RankingLoader::LoadRanking(std::function<void(const Ranking&)> act, std::string rankingName) {
  // This test comes before the look in the cache, so while a load waits for the store even a
  // cached list is not given out.
  if (!isRunning.expired()) co_return;
  // Lives as long as this routine's frame. The member only watches it, so a return or a throw ends
  // the running state with no line to reset it.
  const auto running = std::make_shared<bool>();
  if (!rankingDataDic.contains(rankingName)) {
    isRunning = running;
    const Awaited<std::optional<std::vector<StoredRecord>>> found;
    const bool descending = setting.Order == ScoreOrder::OrderByDescending;
    Platform::Get().objectStore->Find({rankingName, SCORE_FIELD, descending, Define::RANKING_LIMIT}, found.Setter());
    co_await found.Arrival();
    // The right side is evaluated before the map makes its entry, so a throw from ToRanking caches
    // nothing and a later call asks the store again.
    rankingDataDic[rankingName] = *found ? ToRanking(**found) : Ranking();
  }
  act(Ranking(rankingDataDic.at(rankingName)));  // a copy, since `act` may clear the cache
}

// The setting decides how the text is read: "12.5" is a number score, while for a time "600000000"
// is a count of ticks, ten million to the second, and so one minute.
std::unique_ptr<IScore> RankingLoader::BuildScore(const std::string& scoreText) const {
  if (setting.Type == ScoreType::Number) {
    if (const auto number = text::ParseDouble(scoreText)) {
      return std::make_unique<NumberScore>(*number, setting.CustomFormat);
    }
  } else if (const auto ticks = text::ParseInt64(scoreText)) {
    return std::make_unique<TimeScore>(TimeScore::Ticks(*ticks), setting.CustomFormat);
  }
  Log::Warning("不正なデータが渡されました。[{}]", scoreText);
  return nullptr;
}

void RankingLoader::SendScoreAndShowRanking(double score) {
  Show(ScoreType::Number, std::make_unique<NumberScore>(score, setting.CustomFormat));
}

void RankingLoader::SendScoreAndShowRanking(TimeScore::Ticks time) {
  Show(ScoreType::Time, std::make_unique<TimeScore>(time, setting.CustomFormat));
}

void RankingLoader::Show(ScoreType type, std::unique_ptr<IScore> score) {
  // Checked before Score is replaced, so a throw leaves the earlier score in place and no scene
  // opens.
  if (type != setting.Type) throw std::invalid_argument("スコアの型が違います。");
  Score = std::move(score);
  LoadRankingScene();
}

void RankingLoader::LoadRankingScene() { Scenes::LoadAdditive("Ranking"); }

}  // namespace qb
