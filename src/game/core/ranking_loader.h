#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "game/core/score.h"
#include "game/core/service_order.h"

namespace qb {

struct RankingData {
  std::string name;
  double score = 0;
};

// Writes records to the backend's object store: players' reports, and the keys of damaged profile values. Each class
// has one record for each device, which every send replaces. It lives for the whole process, on a node of its own.
class RankingLoader : public Component {
 public:
  using Ranking = std::vector<RankingData>;

  // Logs an error and is empty when there is none.
  static Ref<RankingLoader> Instance();

  // Returns at once. `done` may be empty; it learns in a later frame whether the store took the record.
  void SendScore(std::string userName, double hiscore, std::string rankingName,
                 std::function<void(bool saved)> done = {});

  // Gives `act` up to 50 records in the setting's order, or none when the store fails; either answer is remembered.
  // While another load runs, this one ends without calling `act`. The caller starts the routine.
  Routine LoadRanking(std::function<void(const Ranking&)> act, std::string rankingName);
  void ClearRankingData() { rankingDataDic.clear(); }

  // The score that a saved text stands for; null, with a warning, when it is no number.
  std::unique_ptr<IScore> BuildScore(const std::string& scoreText) const;
  // These set Score and open the board. They throw when the setting is for the other kind of score.
  void SendScoreAndShowRanking(double score);
  void SendScoreAndShowRanking(TimeScore::Ticks time);
  void LoadRankingScene();

  ScoreTypeSetting setting;
  std::unique_ptr<IScore> Score;

 protected:
  void OnCreate() override;
  int HookOrder() const override { return ServiceOrder::RECORD_SENDER; }

 private:
  Routine Save(std::string userName, double hiscore, std::string rankingName, std::function<void(bool)> done);
  void Show(ScoreType type, std::unique_ptr<IScore> score);

  static inline Ref<RankingLoader> rankingLoaderInstance;

  std::map<std::string, Ranking> rankingDataDic;
  // Held by the load that is running, so it clears however that ends.
  std::weak_ptr<void> isRunning;
};

}  // namespace qb
