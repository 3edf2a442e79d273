#pragma once

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qb {

// One hunter's bar in the records screen's graph.
class MoxtarUsedCountCellController : public Component {
 public:
  // `rate` is the count's share of the largest.
  void Init(int count, float rate, std::shared_ptr<Sprite> icon, std::string name) {
    usedCount->SetText(std::to_string(count));
    progressBar->SetFillAmount(rate);
    moxtarIcon->SetSprite(std::move(icon));
    moxtarName->SetText(std::move(name));
  }

  Ref<ui::Image> moxtarIcon, progressBar;
  Ref<ui::Label> moxtarName, usedCount;
};

}  // namespace qb
