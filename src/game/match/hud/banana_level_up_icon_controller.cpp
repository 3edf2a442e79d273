/*
 * Shows or hides a banana, and plays its particles when it turns from off to on.
 */
#include "game/match/hud/banana_level_up_icon_controller.h"

#include "engine/anim/particle_emitter.h"
#include "engine/ui/image.h"

namespace qb {

void BananaLevelUpIconController::changeToggle(bool isNowOn) {
  if (isNowOn && !isOn) particle->Play();
  bananaIcon->SetActive(isNowOn);
  isOn = isNowOn;
}

}  // namespace qb
