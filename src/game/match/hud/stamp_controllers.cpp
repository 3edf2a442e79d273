/*
 * Loads stamp pictures and drives the two widgets that show them. A button holds a colour stamp
 * and a greeting, and a click passes on the id chosen by the last ChangeStampMode, which needs
 * SetUp to have loaded the sprites. An icon is filled in, switched off and on, and sent moving;
 * switching it on runs OnEnable, which starts the timed fade.
 */
#include "game/match/hud/stamp_controllers.h"

#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/resources.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/widgets/ui_object_fader.h"
#include "game/core/widgets/ui_object_move_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/panels/waiting/matching_icon_controller.h"

namespace qb {
namespace {

constexpr int GRUNT_COUNT = 4;

void Mirror(Node& node) {
  const Vec3 scale = node.LocalScale();
  // Taking x from y instead of negating x makes repeated calls harmless: (1, 1, 1) becomes (-1, 1,
  // 1) and stays so. Icons are reused, and a plain negation would turn the second stamp back.
  node.SetLocalScale({-scale.y, scale.y, scale.z});
}

}  // namespace

std::shared_ptr<Sprite> StampSprite(int stampId) {
  return Resources::Load<SpriteAtlas>("Sprites/Stamps/Stamps")->GetSprite("stamp_" + std::to_string(stampId));
}

void StampButtonController::SetUp(int colorStampId, int greetingId) {
  stampIds = {colorStampId, greetingId};
  sprites = {StampSprite(colorStampId), StampSprite(greetingId)};
}

void StampButtonController::ChangeStampMode(Define::StampGroupType stampGroupType) {
  currentStampGroupType = stampGroupType;
  // Every group type other than color selects the greeting, gameStart included.
  const int entry = currentStampGroupType == Define::StampGroupType::color ? 0 : 1;
  stampImage->SetSprite(sprites[entry]);
  currentStampId = stampIds[entry];
}

void StampButtonController::OnClickStampButton() const {
  InGameUIManager::Instance()->OnClickStampButton(currentStampId);
}

void StampIconController::PopUpStamp(const std::string& userName, int stampId, bool isMyStamp, int moxtarId) {
  if (!isMyStamp) {
    // The layout is mirrored, and what must be read is mirrored back.
    for (Node* node : {&GetNode(), &userNameText->GetNode(), &moxtarIcon->GetNode(), &stampImage->GetNode()}) {
      Mirror(*node);
    }
    // The upper bound is exclusive, so the suffix runs from 0 to 3.
    AudioManager::Instance()->PlaySE("MONSTER_Ugh_" + std::to_string(Random::Range(0, GRUNT_COUNT)));
  }
  stampImage->SetSprite(StampSprite(stampId));
  userNameText->SetText(userName);
  // An icon serves one sender, so the portrait from the first stamp is kept.
  if (!moxtarIcon->GetSprite()) moxtarIcon->SetSprite(MoxtarPortrait(moxtarId));

  GetNode().SetActive(false);  // ends the wait or the fade of an earlier stamp
  GetNode().SetActive(true);
  // Back to the origin first, or a reused icon would start from where its last move left it.
  uIObjectMoveController->GetNode().Get<ui::Box>()->SetPosition({0, 0});
  uIObjectMoveController->StartMove({0, moveDistance});
}

void StampIconController::OnEnable() { StartRoutine(Close()); }

Routine StampIconController::Close() {
  co_await Seconds(Define::STAMP_LIFE_TIME);
  uIObjectFader->FadeOut();
}

}  // namespace qb
