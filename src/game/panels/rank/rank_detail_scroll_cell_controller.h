#pragma once

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"
#include "game/core/data/progress_records.h"

namespace qb {

// A row of the rank detail: one section of a rank, and what reaching it gives.
class RankDetailScrollCellController : public Component {
 public:
  // `reward` is a challenge of the type `rank`, which names its own rank and section.
  void Init(int currentRank, int currentSection, bool isReceived, const ChallengeParamater& reward);
  void OnClickReceiveChallengeReward() { GrantReword(challengeData); }

  Ref<ui::Label> RankSectionText, RewardText;
  Ref<ui::Image> rankColorBar, rewardIcon;
  Ref<Node> notCleared;  // Covers a section that still lies ahead.
  Ref<Node> receiveButton, receivedText;

 private:
  void GrantReword(const ChallengeParamater& charangeParamater);

  ChallengeParamater challengeData;
};

}  // namespace qb
