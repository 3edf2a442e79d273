#pragma once

#include <memory>

#include "engine/world/node.h"
#include "game/core/data/kinds.h"

namespace qb {

struct Material;

// A banana, a golden banana or a secret item. Whoever picks it up hides its node.
class PowerUpItemController : public Component {
 public:
  void SetItemId(int value) { itemId = value; }
  void SetItemType(ItemType setItemType);
  // A hunter counts bananas, and a survivor fills a share of the gauge.
  float GetItemIndicatorValue(bool isMoxtar) const { return isMoxtar ? 1 : itemIndicatorValue; }

  int itemId = 0;  // its place in the match's list
  ItemType itemType = ItemType::banana;
  float itemIndicatorValue = 0;
  Ref<Node> currentObj;  // the banana model; a secret item has none

  // Wired by the template.
  Ref<Node> itemObj;  // holds the model, and spins
  Template bananaTemplate;
  std::shared_ptr<Material> goldenMat;

 protected:
  void OnStep() override;

 private:
  void BuildGoldenBanana();

  bool isPlayScaleAnim = false;
  float scaleTemp = 0;
};

}  // namespace qb
