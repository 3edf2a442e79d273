/*
 * Builds the model for a pickup's type and animates it. SetItemType swaps the model under itemObj
 * and sets what the pickup adds to a survivor's gauge; for a golden banana the model starts at
 * size zero, and once the effect's load calls back, OnStep grows it to full size.
 */
#include "game/match/stage/power_up_item_controller.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/resource_loader.h"

namespace qb {
namespace {

constexpr float BANANA_GAUGE_SHARE = 0.08f;
constexpr float SPIN = 4;       // degrees a step
constexpr float GROWTH = 0.1f;  // of its full size, a step
constexpr float GOLDEN_HEIGHT = 0.6f;
constexpr float GOLDEN_SIZE = 1.5f;

}  // namespace

void PowerUpItemController::SetItemType(ItemType setItemType) {
  // The exchange empties currentObj, so the cases below build a new model, while a repeat of the
  // same type keeps the one it has.
  if (setItemType != itemType) qb::Destroy(std::exchange(currentObj, nullptr));
  itemType = setItemType;
  switch (itemType) {
    case ItemType::banana:
      if (!currentObj) currentObj = Node::Instantiate(bananaTemplate, itemObj.Get());
      itemIndicatorValue = BANANA_GAUGE_SHARE;
      break;
    case ItemType::secret: itemIndicatorValue = 1; break;
    case ItemType::goldenBanana:
      if (!currentObj) BuildGoldenBanana();
      break;
  }
}

void PowerUpItemController::BuildGoldenBanana() {
  const Vec3 place = itemObj->LocalPosition();
  itemObj->SetLocalPosition({place.x, GOLDEN_HEIGHT, place.z});
  itemObj->SetLocalScale(0);
  currentObj = Node::Instantiate(bananaTemplate, itemObj.Get());
  currentObj->GetInChildren<MeshRenderer>()->SetMaterial(goldenMat);
  GetNode().SetLocalScale(GetNode().LocalScale() * GOLDEN_SIZE);

  const auto shine = [this](const Template& effect) {
    // Growth starts even when the effect is empty, since the model would otherwise stay at size
    // zero.
    if (effect) Node::Instantiate(effect, &GetNode());
    isPlayScaleAnim = true;
  };
  StartRoutine(ResourceLoader::LoadResourceAsync<Template>("Particles/GoldenBananaEffect", shine));
}

void PowerUpItemController::OnStep() {
  itemObj->SetLocalRotation(glm::normalize(itemObj->LocalRotation() * AngleAxis(SPIN, UP)));
  if (!isPlayScaleAnim) return;
  scaleTemp = std::min(scaleTemp + GROWTH, 1.0f);
  // The flag drops on the step that reaches full size, about the tenth, and that step still sets
  // the scale.
  isPlayScaleAnim = scaleTemp < 1;
  itemObj->SetLocalScale(scaleTemp);
}

}  // namespace qb
