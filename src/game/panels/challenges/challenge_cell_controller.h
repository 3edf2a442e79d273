#pragma once

#include <string>

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"
#include "game/core/data/progress_records.h"

namespace qb {

// A row of either list of challenges: the goal, the way there, and the reward.
class ChallengeRow : public Component {
 public:
  // For developers: raises the counter that the row measures, and shows the new count.
  void IncrementCharengeScore();

  Ref<ui::Label> challengeText, challengeProgressText, rewardText;
  Ref<ui::Image> progressBar, clearedImage;

 protected:
  ChallengeParamater challengeData;
};

// A challenge of the records screen, whose reward the player takes here.
class ChallengeCellController : public ChallengeRow {
 public:
  void Init(bool isComplete, bool isReceived, const ChallengeParamater& challengeParamater,
            const std::string& rewardDetailText, const std::string& progressText);
  void OnClickReceiveButton() { GrantReword(challengeData); }
  void OnClickDebugButton() {}  // For a developer's button; no row has one.

  Ref<Node> receiveButton;
  Ref<ui::Label> receivedText;

 private:
  void GrantReword(const ChallengeParamater& charangeParamater);
  void ShowState(bool isComplete, bool isReceived);
};

// A challenge of a collaboration, whose reward the partner game gives.
class CollaboChallengeCellController : public ChallengeRow {
 public:
  void Init(bool isComplete, const ChallengeParamater& challengeParamater, const std::string& rewardDetailText,
            const std::string& progressText);
};

}  // namespace qb
