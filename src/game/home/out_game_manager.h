#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/define_enums.h"
#include "game/core/scene_singleton.h"

namespace qb {

class Camera;
struct RankingBoardData;

// What the panels of the home scene share: the units' models, a chain of notices, and last season's rewards.
class OutGameManager : public SceneSingleton<OutGameManager> {
 public:
  // One model for each unit id, made once for the life of the scene. The carousel fills the pools, and the lottery's
  // reveal borrows from them. A model that nothing shows is inactive.
  using ModelPool = std::map<int, Ref<Node>>;
  ModelPool moxtarObjectPool;
  ModelPool survivorObjectPool;

  // --- Notices, shown one after another for as long as the player answers OK, the last pushed first.
  void PushCainPopUp(std::string popupText);
  void StartChainPopUp();
  // There is only one common pop-up, so this waits until whatever it shows now has been answered.
  void StartChainPopUpWhenFree();
  void ChainPopUp(const std::string& popUpText);

  // --- Last season's leaderboards. Both push notices, and leave it to their caller to start the chain.
  // Grants the reward of each board that the player is on, then clears the season's send flag. Throws, and so keeps
  // the flag, for a reply that is no JSON object or has a malformed entry.
  void CheckWinningRanking(const std::optional<RankingBoardData>& beforeSeasonRankingData,
                           const std::string& beforeSeason);
  bool GrantRankingReward(Define::RankingType rankingType, int rank);  // True when a title was newly stored.
  bool IsHoldTitle(int titleId);

  Ref<Camera> outGameCanvasCamera;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine AwaitFreePopUp();
  bool GrantTitle(int titleId, const std::string& heading);

  std::vector<std::string> popUpTextStack;
  std::vector<int> holdTitleTemp;
};

}  // namespace qb
