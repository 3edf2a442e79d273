/*
 * Fills one leaderboard row with rank, name, score and shortened id; rows are reused for other
 * entries, so each call sets every label, colour, medal and mark afresh.
 */
#include "game/panels/records/ranking_item_controller.h"

#include "engine/base/lists.h"
#include "engine/ui/label.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

constexpr int SHORT_ID_LENGTH = 8;
constexpr Color OWN_COLOR{0, 0, 1, 1};
constexpr Color OTHER_COLOR{0, 0, 0, 1};

}  // namespace

void RankingItemController::Initilalize(int rank, const std::string& name, const std::string& score,
                                        const std::string& guid, const std::string& tani, bool isMe) {
  rankText->SetText(std::to_string(rank) + Localized("KURAI"));
  if (isMe || !PlayerDataManager::Instance()->isNameFilter) {
    const auto show = [this](const std::string& checkedName) { userNameText->SetText(checkedName); };
    // The same callback goes in both places, so whichever one is called, the name it is given ends
    // up on the label.
    GeneralDataManager::Instance()->NGwordCheck(name, show, show);
  } else {
    userNameText->SetText(Localized("MOXTAR_NAME"));
  }
  scoreText->SetText(score + tani);
  guidText->SetText(text::Length(guid) >= SHORT_ID_LENGTH ? text::Cut(guid, 0, SHORT_ID_LENGTH) : "");

  for (const auto& label : {rankText, userNameText, scoreText}) label->SetColor(isMe ? OWN_COLOR : OTHER_COLOR);
  // Index i stands for rank i + 1: rank 1 lights medals[0], and a rank beyond the list lights
  // none.
  for (int i = 0; i < Count(medals); ++i) medals[i]->SetActive(rank == i + 1);
  ownMark->SetActive(isMe);
}

}  // namespace qb
