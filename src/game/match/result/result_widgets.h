#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb {

// One line of the bonus list.
class ResultCoinDescriptionController final : public Component {
 public:
  // `value` fills the name's "{0}". The coins count up; an amount below 1 is left out.
  void Init(const std::string& resultName, int value, int getCoin, int getStone);

  Ref<ui::Label> bonusName, coin, stone;
  Ref<Node> coinGroup, stoneGroup;

 private:
  Routine CountUp(int getCoin);
};

// The sum of the bonuses, plain or with the offer to double it.
class ResultPopUpBonusController final : public Component {
 public:
  // One of the two actions runs, once. With nothing to show, that is `onClose`, at once.
  void Open(int coin, int stone, Action onSubmit, Action onClose, bool isBonus);
  void OnClickSubmitAdsButton() { Answer(submitAction); }
  void OnClickCloseButton() { Answer(closeAction); }

  Ref<ui::Label> popupTitle;
  Ref<Node> bonusPanel, normalPanel;
  Ref<ui::Label> coinText, stoneText;
  Ref<ui::Label> coinText2, stoneText2;  // doubled
  Ref<ui::Label> normalCoinText;

 private:
  void Answer(Action chosen);

  Action submitAction, closeAction;
};

}  // namespace qb
