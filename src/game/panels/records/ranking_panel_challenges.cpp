// The records screen's list of challenges.
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/data/challenge_datas.h"
#include "game/core/text/localize.h"
#include "game/panels/challenges/challenge_cell_controller.h"
#include "game/panels/challenges/challenge_rules.h"
#include "game/panels/records/ranking_panel_manager.h"
#include "game/panels/row_pool.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using enum ChallengeParamater::CharangeClearType;

// The table's other rows are the rewards for battle ranks and leaderboards.
bool IsListable(const ChallengeParamater& challenge) { return !IsAnyOf(challenge.charangeClearType, rank, ranking); }

// The challenges about one hunter or survivor stay hidden until the player holds that unit.
Challenges WithoutUnheldUnits(Challenges challenges) {
  const IdList hunters = PlayerDataManager::Instance()->GetHoltAvatarId();
  const IdList survivors = PlayerDataManager::Instance()->GetHoldSurvivorId();
  std::erase_if(challenges, [&](const ChallengeParamater* challenge) {
    const ChallengeSubject subject = SubjectOf(*challenge);
    return (subject == ChallengeSubject::Hunter && !Contains(hunters, challenge->commonParam2)) ||
           (subject == ChallengeSubject::Survivor && !Contains(survivors, challenge->commonParam2));
  });
  return challenges;
}

void Show(ChallengeCellController& cell, const ChallengeParamater& challenge, bool isReceived, int percentage) {
  const auto type = challenge.charangeClearType;
  const ChallengeProgress progress = MeasureChallenge(challenge, percentage).value();
  // The tallies of results are judged by themselves even after the reward has been taken.
  const bool isTally = type >= winMoxtarCount && type <= consecutiveWin;
  const bool isComplete = progress.IsReached() || (isReceived && !isTally);

  ChallengeProgress shown = progress;
  if (type != challengeProgress) shown.count = std::min(progress.count, progress.target);
  if (isReceived && type != holdMoxtarAndSurvivorCount) shown.count = progress.target;

  cell.Init(isComplete, isReceived, challenge, DescribeBonus(challenge.rewardType, challenge.rewardId), shown.Text());
  cell.progressBar->SetFillAmount(shown.Share());
  if (isComplete && !isReceived) cell.GetNode().SetSiblingIndex(0);
}

}  // namespace

void RankingPanelManager::OpneChallengePanel() {
  OpenPopUp(*challengePanel);
  const Challenges listable = ChallengeDatas::CharangeDataList.Where(IsListable);
  const Challenges shown = WithoutUnheldUnits(listable);
  const ReceivedChallenges received;
  // The hidden challenges count towards the whole, so it takes every unit to reach 100.
  const int percentage = PercentageCleared(shown, received.ids, Count(listable));

  for (int i = 0; i < Count(shown); ++i) {
    auto& cell = PooledRow(challengeCellList, i, challengeCellPrefab, *challengeScrollContent);
    Show(cell, *shown[i], received.Has(*shown[i]), percentage);
  }
  percentageText->SetText(fmt::format("{} {}%", Localized("PROGRESS"), percentage));
  percentageBar->SetFillAmount(ChallengeProgress{percentage, 100}.Share());
}

}  // namespace qb
