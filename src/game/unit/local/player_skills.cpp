// Everything that the local unit can fire: a hunter's skill, an item, and what the survivor's gauge sets off.

#include "engine/base/random.h"
#include "game/unit/local/player_parts.h"

namespace qb {

using enum GrowthType;

namespace {

using namespace Define;

constexpr float THROW_DISTANCE = 20;
constexpr float THROW_SECONDS = 1;

// The skills that lay one trap where the unit stands.
constexpr std::pair<GrowthType, TrapType> TRAP_SKILLS[] = {
    {trapSlow, TrapType::slow},        {trapSlowAuto, TrapType::slow},        {trapStun, TrapType::stun},
    {trapStunAuto, TrapType::stun},    {trapSmell, TrapType::smell},          {randomWarpTrap, TrapType::randomWarp},
    {trapWall, TrapType::forwardWall}, {trapWallAuto, TrapType::forwardWall}, {trapWallSG, TrapType::forwardWall_SG},
    {trapBurning, TrapType::fire},     {trapBurningAuto, TrapType::fire},     {trapBlind, TrapType::blind},
    {trapBlindAuto, TrapType::blind},
};

// Those that only start a buff.
constexpr std::pair<GrowthType, ItemBuffType> BUFF_SKILLS[] = {
    {selfInvisible, ItemBuffType::invisible},
    {selfInvisibleSlow, ItemBuffType::invisibleSlow},
    {changeObject, ItemBuffType::change},
    {changeObjectNotSlow_gear, ItemBuffType::changeNotSlow},
    {changeObjectBanana, ItemBuffType::changeBanana},
    {changeObjectBanana_gear, ItemBuffType::changeBanana},
    {changeObjectEnemyMoxtar, ItemBuffType::changeObjectEnemyMoxtar},
    {superScaleUpSelf, ItemBuffType::superScaleUp},
    {berserk, ItemBuffType::berserk},
    {berserkNotStun_gear, ItemBuffType::berserkOnce},
    {cunningMap, ItemBuffType::cunnningMap},
    {cunningMapEye, ItemBuffType::cunningMapEye},
};

// Those that leave a trail of traps.
struct Trail {
  std::optional<TrapType> trap;  // drawn afresh each time when there is none
  int intervalMilliSecond;
  int count;
};

constexpr std::pair<GrowthType, Trail> TRAIL_SKILLS[] = {
    {trapSlowContinuous,
     {TrapType::slow, SLOW_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC, SLOW_TRAP_CONTINUOUS_INTERVAL_COUNT}},
    {trapStunContinuous,
     {TrapType::stun, STUN_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC, STUN_TRAP_CONTINUOUS_INTERVAL_COUNT}},
    {trapWallContinuous,
     {TrapType::forwardWall, WALL_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC, WALL_TRAP_CONTINUOUS_INTERVAL_COUNT}},
    {trapBlindContinuous,
     {TrapType::blind, BLIND_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC, BLIND_TRAP_CONTINUOUS_INTERVAL_COUNT}},
    {trapRandomContinuous, {{}, RANDOM_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC, RANDOM_TRAP_CONTINUOUS_INTERVAL_COUNT}},
};

template <class Effect, size_t N>
const Effect* EffectOf(GrowthType skill, const std::pair<GrowthType, Effect> (&table)[N]) {
  const auto* row = FindIf(table, [skill](const auto& entry) { return entry.first == skill; });
  return row ? &row->second : nullptr;
}

TrapType DrawTrap() {
  if (Random::Range(0, 100) <= SET_WARP_TRAP_RATE_ON_RANDOM_TRAP) return TrapType::randomWarp;
  const auto traps = GameDatas::TrapData.Where([](const TrapParamater& row) { return row.isRandomSet; });
  return At(traps, Random::Range(0, Count(traps)))->trapType;
}

}  // namespace

void PlayerCubeController::ActiveSkillEffect(GrowthType growthType) {
  if (RunListedSkill(growthType) || RunWarpSkill(growthType) || RunCopySkill(growthType)) return;

  switch (growthType) {
    case spawnBush:
    case spawnWall:
    case spawnWallSG:
    case spawnGoldenBanana: CreateObject(growthType); break;
    case throwSlow:
      After(THROW_SECONDS,
            [this, target = Position() + GetNode().Forward() * THROW_DISTANCE] { LayTrap(TrapType::slow, target); });
      break;
    case allMoxtarPowerUp: ActiveSecretItemBuff(ItemBuffType::superMode); [[fallthrough]];
    case allPartyPowerUp: BuffAllHunters(ItemBuffType::superMode, /*includesCopies=*/true); break;
    case cunningMapAll:
      ActiveSecretItemBuff(ItemBuffType::cunnningMap);
      roomSocketController->SendItemBuffTypeMoxtars(ItemBuffType::cunnningMap);
      break;
    case getThreeBananas: GetBanana(ITEM_GET_BANANA_COUNT * (isMoxtar ? 1 : BANANA_INCREMENT_VALUE)); break;
    case scaleUpSelf:
      if (GetUnitBodyScale().x <= 1) ActiveSecretItemBuff(ItemBuffType::scaleUp);
      break;
    case changeAttack: ChangeAttack(); break;
    default: break;  // passive
  }
}

bool PlayerCubeController::RunListedSkill(GrowthType growthType) {
  if (const TrapType* trap = EffectOf(growthType, TRAP_SKILLS)) {
    LayTrap(*trap, Position());
  } else if (const ItemBuffType* buff = EffectOf(growthType, BUFF_SKILLS)) {
    ActiveSecretItemBuff(*buff);
  } else if (const Trail* trail = EffectOf(growthType, TRAIL_SKILLS)) {
    StartTask(IntervalAction(trail->intervalMilliSecond, trail->count,
                             [this, trail] { LayTrap(trail->trap ? *trail->trap : DrawTrap(), Position()); }));
  } else {
    return false;
  }
  return true;
}

// Runs `act` at once and then at intervals, until the count is reached, the match is over or the unit is stunned.
Routine PlayerCubeController::IntervalAction(int intervalMilliSecond, int count, Action act) {
  for (int done = 0; done < count && Match().isStartGame && !Match().isTechnicalWin && !isStun; ++done) {
    act();
    co_await Seconds(static_cast<float>(intervalMilliSecond) / 1000);
  }
}

// The players get it from the room, and the computer hunters from their commander.
void PlayerCubeController::BuffAllHunters(ItemBuffType kind, bool includesCopies) {
  if (Match().isEnemyAICommander) {
    for (const Seat& seat : Match().playerDatas.Values()) {
      const Ref<EnemyCubeController> unit = seat->enemyCubeController;
      if (unit && unit->isMoxtar && unit->isAI && (includesCopies || !unit->isSpawnAI))
        unit->ActiveSecretItemBuff(kind);
    }
  }
  roomSocketController->SendItemBuffTypeMoxtars(kind);
}

// A hunter stands still for it, and a survivor runs on.
void PlayerCubeController::CreateObject(GrowthType objectKind) {
  if (!isSuperMode) EndBuffUnlessKnocked();
  if (isMoxtar) isStop = true;
  Animate(charaAniParamIsCreateObj, true);
  PlaceAhead(objectKind, SPAWN_WALL_SKILL_DISTANCE * std::max(GetUnitBodyScale().x, 1.0f));
  DisableButtons(ATTACK | SKILL | ITEM);
}

void PlayerCubeController::CreateObjStart() { Animate(charaAniParamIsCreateObj, false); }

// A warp or a revival that cuts the gesture short keeps its own hold on the unit.
void PlayerCubeController::CreateObjEnd() {
  if (!isJumping && !isReviving) isStop = false;
  EnableButtons(ATTACK | SKILL | ITEM);
}

void PlayerCubeController::EndBuffUnlessKnocked() {
  if (!isStun && !isDown && currentSecretItemBuffType != ItemBuffType::normal) EndBuffOrDebuff();
}

}  // namespace qb
