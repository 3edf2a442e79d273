// What sets one survivor apart from another: passive skills, the gauge's skill and the treasure skill.

#include "engine/base/random.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/local/player_parts.h"

namespace qb {

using Define::PersistenceBuffType;

namespace {

constexpr float TOO_LARGE_FOR_A_BANANA = 1.1f;

// Takes the first row whose growthType matches, so later rows with the same type are passed over.
// The result is dereferenced at once, so a type passed here must have a row in the table.
const ItemParamater& ItemThatGives(GrowthType growthType) {
  return *At(
      GameDatas::ItemDatas.Where([growthType](const ItemParamater& row) { return row.growthType == growthType; }), 0);
}

// Only rows marked isGacha can be drawn, and at least one row must carry that mark.
const ItemParamater& RandomItem() {
  const auto items = GameDatas::ItemDatas.Where([](const ItemParamater& row) { return row.isGacha; });
  return *At(items, Random::Range(0, Count(items)));
}

}  // namespace

void PlayerCubeController::SurvivorPassiveSkillEffect(PassiveSkillType skill) {
  using namespace Define;
  using enum SurvivorParamater::SurvivorPassiveSkillType;
  switch (skill) {
    case dontViewMap: Hud().CloseMinimap(); break;
    case shortDistanceBananaPowerUp:
      for (const Seat& seat : Match().playerDatas.Values()) {
        // The range is stored squared, so a range of 3 would be kept as 9. Keep it so for code
        // that compares it with a squared distance.
        constexpr float RANGE = SURVIVOR_BANANA_POWERUP_SHORT_DISTANCE;
        // Seats without an enemyCubeController are skipped, since there is nothing to set on them.
        if (seat->enemyCubeController) seat->enemyCubeController->bananaPowerUpDistance = RANGE * RANGE;
      }
      break;
    // The body is enlarged directly, and not through ActiveSecretItemBuff. The announcement
    // therefore carries whatever buff type is current, which this case leaves as it was.
    case alwaysScaleUp:
      EnlargeSurvivorBody();
      AnnounceBuff(currentSecretItemBuffType);
      break;
    case definitelyGoldenFinish: isDefinitelyGoldenFinish = true; break;
    // The gauge's effect, its idle drain and its gain from a banana change together, because the
    // drain and the gain are tuned for this effect.
    case speedChangeBanana:
      bananaGaugeEffectType = BananaGaugeEffectType::speedChange;
      bananaIndicatorDecremenetValue = BANANA_INDICATOR_DECREMENT_VALUE_BANANA_SPEED;
      bananaIndicatorIncrementValueRate = BANANA_INDICATOR_INCREMENT_VALUE_GET_BANANA_BANANA_SPEED;
      break;
    case bananaTrap: bananaGetEffectType = BananaGetEffectType::bananaTrap; break;
    case normal:
    case passingInvisible: break;
  }
}

// A skill acts in one of several ways: it starts a timed or a lasting buff, runs an effect at
// once, or puts an item into the second slot for the player to use later.
void PlayerCubeController::SurvivorActiveSkillEffect(ActiveSkillType skill) {
  using enum SurvivorParamater::SurvivorActiveSkillType;
  // Pairs the skill's particle with the gift. Cases that call GiveSecondItem directly, such as
  // getRandomItem, play no particle here.
  const auto present = [&](GrowthType item) {
    particleSetController->PlayParticle(skill);
    GiveSecondItem(ItemThatGives(item));
  };
  switch (skill) {
    case superMode: ActiveSecretItemBuff(ItemBuffType::superMode); break;
    case offensiveSuperMode: ActiveSecretItemBuff(ItemBuffType::offensiveSuperMode); break;
    case treasureSuperMode: ActiveSecretItemBuff(ItemBuffType::treasureSuperMode); break;
    case godShield: ActivePersistenceBuff(PersistenceBuffType::Shield); break;
    case growthUp: GrowSurvivor(); break;
    case scaleChangeAndStunTrap: SwapSizeAndLayTraps(); break;
    case getStockItem: ReturnStockItem(skill); break;
    case getRandomItem: GiveSecondItem(RandomItem()); break;
    case superScaleUp: GiveSecondItem(ItemThatGives(GrowthType::superScaleUpSelf)); break;
    case getForceRundomJumpTrap: present(GrowthType::randomWarpTrap); break;
    case getChangeAllMoxtarSurvivorAndSpawnAI: present(GrowthType::changeObjectEnemyMoxtarAndspawnAICopy); break;
    // This has the same growth type as the case above, but it runs at once instead of waiting in
    // the second item slot.
    case spawnAIAndChangeEnemyMoxtar: ActiveSkillEffect(GrowthType::changeObjectEnemyMoxtarAndspawnAICopy); break;
    case spawnAIAndInvisible:
      ActiveSkillEffect(GrowthType::spawnAICopy);
      ActiveSkillEffect(GrowthType::selfInvisible);
      break;
    case changeAllMoxtarSurvivorAndSpawnAI:
      BuffAllHunters(ItemBuffType::changeSurvivor, /*includesCopies=*/false);
      ActiveSkillEffect(GrowthType::spawnAICopy);
      break;
    case changeBanana:
      // At a scale of 1.1 or more the unit gets super mode instead, while at 1 it turns into a
      // banana.
      ActiveSecretItemBuff(GetUnitBodyScale().x >= TOO_LARGE_FOR_A_BANANA ? ItemBuffType::superMode
                                                                          : ItemBuffType::changeBanana);
      break;
    case normal: break;
  }
}

void PlayerCubeController::GrowSurvivor() {
  // The counter goes up on every call, so the first three calls give speed, the map and size in
  // that order. From the fourth call on, each one gives super mode and returns before the growth
  // particle.
  const int step = survivorGrowthUpCounter++;
  switch (step) {
    case 0: SetBaseSpeed(Define::MOVE_SPEED_HUMAN * Define::SURVIVOR_GROWTH_UP_MOVE_SPEED); break;
    case 1: Hud().OpenMinimapWithAnimation(); break;
    case 2: ActivePersistenceBuff(PersistenceBuffType::ScaleUp); break;
    default: ActiveSecretItemBuff(ItemBuffType::superMode); return;
  }
  particleSetController->PlayParticle(ActiveSkillType::growthUp);
}

// Large it is faster, but has no map.
void PlayerCubeController::SwapSizeAndLayTraps() {
  // The timed buff ends before the scale is read, so the choice below rests on the size that
  // remains without it.
  EndBuffOrDebuff();
  // A scale of exactly 1 counts as small and grows, and anything above 1 goes back to normal.
  const bool grows = GetUnitBodyScale().x <= 1;
  // The opposite lasting buff is ended before its counterpart starts, so that the two sizes are
  // not held together.
  EndPersistenceBuff(grows ? PersistenceBuffType::ScaleNormal : PersistenceBuffType::ScaleUp, /*isRemote=*/false);
  ActivePersistenceBuff(grows ? PersistenceBuffType::ScaleUp : PersistenceBuffType::ScaleNormal);
  grows ? Hud().CloseMinimapWithAnimation() : Hud().OpenMinimapWithAnimation();
  ActiveSkillEffect(GrowthType::trapRandomContinuous);
  // The speed is worked out from the constants and not from the current speed, so repeated swaps
  // do not compound it.
  SetBaseSpeed(Define::MOVE_SPEED_HUMAN * survivorParamater->moveSpeedRate *
               (grows ? Define::TREX_SCLAE_UP_MOVE_SPEED_RATE : 1));
}

// Once the item that it brought is used, the next in stock takes its place.
void PlayerCubeController::ReturnStockItem(ActiveSkillType effect) {
  // Nothing changes while the first item is still unused or when the stock is empty. The particle,
  // too, plays only if an item really arrives.
  if (!isUsedItem) return;
  const auto stock = PlayerDataManager::Instance()->GetHoldItemIds();
  if (stock.empty()) return;

  const ItemParamater& item = GameDatas::ItemDatas[stock.front()];
  particleSetController->PlayParticle(effect);
  Match().currentHoldItemId = item.id;
  Match().currentHoldItemGrowthType = item.growthType;
  Hud().SetHoldItem(&item);
  // EnableButtons gives back only what may be used now, so the new item and this flag are set
  // before it is called.
  isUsedItem = false;
  EnableButtons(ITEM);
}

void PlayerCubeController::GiveSecondItem(const ItemParamater& item) {
  // Only the address is kept, so the item must outlive its stay in the slot. An item that was
  // still there is replaced.
  Match().currentHoldItem2 = &item;
  Hud().SetItemButton2(&item);
}

// `param` is the number of freed treasures at which it acts.
void PlayerCubeController::SurvivorTreasureSkillEffect(TreasureSkillType skill, float param) {
  // The count must match exactly. With a `param` of 3, the call made at three freed treasures
  // acts, and those made at two or four do nothing.
  if (static_cast<float>(ReleasedTreasureCount()) != param) return;
  if (skill == TreasureSkillType::rerays) ActivePersistenceBuff(PersistenceBuffType::Rerays);
  // The skill passed here only selects the particle to play. It is not run.
  if (skill == TreasureSkillType::getStockItem) ReturnStockItem(ActiveSkillType::spawnAIAndChangeEnemyMoxtar);
}

void PlayerCubeController::ActiveRagdoll() {
  // A unit that is already limp is left alone, so its flight is not begun again.
  if (isRagdoll) return;
  BeginFlight();
  EndBuffOrDebuff();
  GoLimp();
}

}  // namespace qb
