#pragma once

// The vocabulary of skills, traps, pick-ups and buffs. The numbers travel in room messages: never renumber one.
namespace qb {

// A hunter's skill, an item's effect, or what a gear puts into a skill slot.
enum class GrowthType {
  normal = 0,
  speed = 1,
  attackDistance = 2,
  attackStunTime = 3,
  sensDistance = 4,
  vanishMap = 5,
  jammingMap = 6,
  scaleUp = 7,
  trapSlow = 8,
  trapStun = 9,
  trapSmell = 10,
  throwSlow = 11,
  spawnAICopy = 12,
  attackCoolDown = 13,
  skillCoolDown = 14,
  spawnAttackAICopy = 15,
  spawnBush = 16,
  selfInvisible = 17,
  spawnWall = 18,
  allMoxtarPowerUp = 19,
  randomWarp = 20,
  nearWarp = 21,
  changeObject = 22,
  getThreeBananas = 23,
  scaleDown = 24,
  spawnWallSG = 25,
  trapSlowContinuous = 26,
  trapStunContinuous = 27,
  scaleUpSelf = 28,
  pointWarpSet = 29,
  pointWarp = 30,
  goldenFist = 31,
  distanceSpeed = 32,
  randomPowerUp = 33,
  speedFish = 34,
  spawnSmallAI = 35,
  cunningMap = 36,
  superScaleUpSelf = 37,
  changeObjectBanana = 38,
  cheatAttack = 39,
  cheatSuperMode = 40,
  changeObjectEnemyMoxtar = 41,
  burning = 42,
  randomWarpTrap = 43,
  randomWarpUfo = 44,
  bananaDash = 45,
  spawnAICopyBurning = 46,
  garbage = 47,
  changeObjectEnemyMoxtarAndspawnAICopy = 48,
  invalidTrap = 49,
  treasureJumpNear = 50,
  treasureJumpFar = 51,
  trapBanana = 52,
  treasurePower = 53,
  treasurePowerRev = 54,
  berserk = 55,
  sensDistanceDetail_gear = 56,
  punchAssist_gear = 57,
  changeObjectNotSlow_gear = 58,
  changeObjectBanana_gear = 59,
  trapWallSG = 60,
  spawnAICopyTwice = 61,
  trapperEye = 62,
  destractDash = 63,
  trapDash = 64,
  jammingMapDash_gear = 65,
  jammingMapInvalidItem_gear = 66,
  burningInvalidItem_gear = 67,
  berserkNotStun_gear = 68,
  distanceSpeedPeaky_gear = 69,
  pointWarpSetAndBerserk_gear = 70,
  pointWarpAndBerserk_gear = 71,
  cunningMapAll = 72,
  cunningMapEye = 73,
  randomAvator_gear = 74,
  offAttachParticle = 75,
  superGoldenFist = 76,
  spawnUnbreakableWall = 77,
  trapWall = 78,
  trapBurning = 79,
  changeMatchingIcon = 80,
  allMoxtarBerserk = 81,
  spawnAIAndChangeObject = 82,
  nearWarpWide_gear = 83,
  treasureJumpNearWide_gear = 84,
  pointWarpWide_gear = 85,
  pointWarpSetWide_gear = 86,
  addPassiveEffect_0 = 87,
  burningSpeedUp_gear = 88,
  ScaleUpCityOrLab = 89,
  allPartyPowerUp = 90,
  selfInvisibleSlow = 91,
  spawnGoldenBanana = 92,
  spawnAIAndChangeObject2 = 93,
  burningWide_gear = 94,
  trapBlind = 95,
  changeAttack = 96,
  trapBlindAuto = 97,
  trapSlowAuto = 98,
  trapStunAuto = 99,
  trapWallAuto = 100,
  trapBurningAuto = 101,
  trapRandomContinuous = 102,
  trapWallContinuous = 103,
  trapBlindContinuous = 104,
  spawnWallOnTrap = 105,
  spawnWallSGOnTrap = 106,
};

// The strength of a skill, for the kinds that come in more than one.
enum class GrowthGrade { low, middle, hight };

enum class TrapType {
  slow = 8,
  stun = 9,
  smell = 10,
  point = 11,  // The mark that a hunter warps back to; it hits nobody.
  longSlow = 12,
  randomWarp = 13,
  banana = 14,
  forwardWall = 15,
  forwardWall_SG = 16,
  fire = 17,
  blind = 18,
};

// What lies on the stage to be picked up.
enum class ItemType { banana, secret, goldenBanana };

// The one timed buff or debuff that a unit can carry; `normal` is none.
enum class ItemBuffType {
  normal = 0,
  superMode = 1,
  change = 2,
  invisible = 3,
  slow = 4,
  stun = 5,
  confusion = 6,
  smell = 7,
  down = 8,
  speedUp = 9,
  scaleUp = 10,
  scaleDown = 11,
  longSlow = 12,
  cunnningMap = 13,
  changeBanana = 14,
  superScaleUp = 15,
  cheatSuperMode = 16,
  offensiveSuperMode = 17,
  changeObjectEnemyMoxtar = 18,
  treasureSuperMode = 19,
  changeSurvivor = 20,
  superModeShort = 21,
  stunShort = 22,
  superModeMiddle = 23,
  downShort = 24,
  berserk = 25,
  changeNotSlow = 26,
  berserkOnce = 27,
  cunningMapEye = 28,
  stunMili = 29,
  superModeMili = 30,
  invisibleSlow = 31,
  stunLong = 32,
  changeByChangeAttack = 33,
};
constexpr int ITEM_BUFF_TYPE_COUNT = 34;

// The disguises and invisibilities, numbered as in ItemBuffType. Attacking or using a skill gives them away.
enum class CanceledBuffType {
  change = 2,
  invisible = 3,
  changeBanana = 14,
  changeObjectEnemyMoxtar = 18,
  changeNotSlow = 26,
  invisibleSlow = 31,
  changeByChangeAttack = 33,
};

constexpr bool IsCanceledBuff(ItemBuffType buff) {
  using enum CanceledBuffType;
  switch (static_cast<CanceledBuffType>(buff)) {
    case change:
    case invisible:
    case changeBanana:
    case changeObjectEnemyMoxtar:
    case changeNotSlow:
    case invisibleSlow:
    case changeByChangeAttack: return true;
  }
  return false;
}

}  // namespace qb
