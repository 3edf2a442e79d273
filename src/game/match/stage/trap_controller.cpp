/*
 * Dresses a trap by its type and passes hits on to the match. SetUpTrap looks the type up in a
 * table that names the model and the ring's colour, and stores the id by which the match knows the
 * trap. Removal is always requested from the match through that id; nothing here destroys the
 * node.
 */
#include "game/match/stage/trap_controller.h"

#include <optional>

#include "engine/anim/particle_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "game/match/in_game_manager.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/effects/particle_controller.h"

namespace qb {
namespace {

constexpr float PEEL_SPIN = 4;  // degrees a step

struct TrapLook {
  TrapType type;
  // A pointer to member, so that one constant table can serve every trap while each takes the
  // template from its own fields.
  Template TrapController::*model;
  std::optional<Color> circle;  // none keeps the template's
};

constexpr TrapLook TRAP_LOOKS[] = {
    {TrapType::slow, &TrapController::slowTemplate, colors::GREEN},
    {TrapType::stun, &TrapController::stunTemplate, colors::YELLOW},
    {TrapType::smell, &TrapController::sensTemplate, std::nullopt},
    {TrapType::point, &TrapController::pointTemplate, std::nullopt},
    {TrapType::randomWarp, &TrapController::randomWarpTemplate, colors::MAGENTA},
    {TrapType::banana, &TrapController::bananaTemplate, colors::YELLOW},
    {TrapType::forwardWall, &TrapController::fowardWallTemplate, colors::WHITE},
    {TrapType::forwardWall_SG, &TrapController::fowardWallTemplate, colors::WHITE},
    {TrapType::fire, &TrapController::fireTemplate, colors::RED},
    {TrapType::blind, &TrapController::blindTemplate, colors::WHITE},
};

}  // namespace

void TrapController::SetUpTrap(TrapType createTrapType, int trapCount, bool isMoxtar) {
  trapType = createTrapType;
  isMoxtarTrap = isMoxtar;
  trapId = trapCount;
  // Hidden rather than stopped: a ring that lived out its second would give the trap away.
  if (isMoxtarTrap == InGameManager::Instance()->isEscaper) circleParticle->GetNode().SetActive(false);
  // Set before the table is searched, so it holds whether or not a look is found.
  if (trapType == TrapType::point) isNotHit = true;

  const TrapLook* look = FindIf(TRAP_LOOKS, [this](const TrapLook& row) { return row.type == trapType; });
  // A type without a row keeps the ring as it is and gets no model, which is why OnStep tests
  // trapObj.
  if (!look) return;
  if (look->circle) circleParticle->SetStartColor(*look->circle);
  trapObj = Node::Instantiate(this->*look->model, &GetNode());
}

void TrapController::OnCreate() {
  // The setting is multiplied into the template's volume once, on creation; doing it again would
  // lower the sound twice.
  if (humanJumpFallSound) humanJumpFallSound->volume *= PlayerDataManager::Instance()->GetSEVolume();
}

void TrapController::OnStep() {
  // The turn is applied on the left, so the peel spins about the world's vertical even when its
  // model is tilted.
  if (trapType == TrapType::banana && trapObj) trapObj->SetRotation(AngleAxis(PEEL_SPIN, UP) * trapObj->Rotation());
}

void TrapController::HitPlayer(const Seat& hitPlayerData, bool isHomingEffect) {
  // Either flag is enough to ignore the hit: a landing marker has the first, a point trap the
  // second.
  if (!isNotTrap && !isNotHit) InGameManager::Instance()->RemoveTrap(trapId, hitPlayerData, isHomingEffect);
}

// Skips both flags, so it also discards a trap that ignores hits.
void TrapController::ForceRemoveTrap() { InGameManager::Instance()->DiscardTrap(trapId); }

void TrapController::PlayJumpFallEffect(bool isPlayHumanFallDownSe) {
  if (jumpFallEffect) jumpFallEffect->Play();
  if (isPlayHumanFallDownSe && humanJumpFallSound) humanJumpFallSound->Play();
}

}  // namespace qb
