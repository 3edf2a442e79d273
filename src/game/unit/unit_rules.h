#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/lists.h"
#include "game/core/data/kinds.h"
#include "game/core/define.h"

// Rules that hold for every unit, whoever steers it, and that need no unit to state.
namespace qb {

class CapsuleCollider;

// ---- Families of buffs

// The plain super modes. Berserk, the treasure super mode and the giant's have steps of their own.
constexpr bool IsSuperKind(ItemBuffType kind) {
  using enum ItemBuffType;
  return IsAnyOf(kind, superMode, cheatSuperMode, offensiveSuperMode, superModeShort, superModeMiddle, superModeMili);
}

constexpr bool IsStunKind(ItemBuffType kind) {
  using enum ItemBuffType;
  return IsAnyOf(kind, stun, stunShort, stunMili, stunLong);
}

constexpr bool IsDownKind(ItemBuffType kind) { return IsAnyOf(kind, ItemBuffType::down, ItemBuffType::downShort); }
constexpr bool IsSlowKind(ItemBuffType kind) { return IsAnyOf(kind, ItemBuffType::slow, ItemBuffType::longSlow); }

// Those that make the unit look like a thing on the stage, and not like another unit.
constexpr bool IsObjectDisguise(ItemBuffType kind) {
  using enum ItemBuffType;
  return IsAnyOf(kind, change, changeBanana, changeNotSlow, changeByChangeAttack);
}

// ---- Bodies

struct CapsuleSize {
  void ApplyTo(CapsuleCollider& collider) const;

  float radius;
  float height;
  Vec3 center;
};

inline const CapsuleSize SURVIVOR_CAPSULE{Define::HUMAN_CHARACTER_COLLIDER_RADIUS,
                                          Define::HUMAN_CHARACTER_COLLIDER_HEIGHT,
                                          {0, Define::HUMAN_CHARACTER_COLLIDER_CENTER_Y, 0.1f}};
inline const CapsuleSize SHIELD_CAPSULE{
    Define::GOD_SHIELD_RADIUS, Define::GOD_SHIELD_HEIGHT, {0, Define::GOD_SHIELD_CENTER_Y, 0}};

// ---- Skills

// The number in a skill's row. Throws for a kind without a row, or a grade that the row lacks.
float SkillValue(GrowthType kind, GrowthGrade grade = GrowthGrade::low);
// The same for a skill whose number is a range: squared, as distances are compared.
float SquaredSkillRange(GrowthType kind, GrowthGrade grade);

// The factor on a hunter's base speed at `distance` from the survivor, for levels 1 to 3: slowest when close.
float DistanceSpeedRate(int level, int distance);

// The speed factor of the treasure super mode; nothing once all five are free.
std::optional<float> TreasureSuperModeRate(int releasedCount);
// The factor on its bearer's radius: the number of freed treasures, as the speed factor tells it.
constexpr float TreasureSuperModeWidening(float rate) { return (rate - 1) * 10; }

// What each treasure stands for in the treasure skills, by its id.
namespace treasure {
enum Power { SIZE, DASH, SPEED, REACH, SENSE };
}

// White for anything but 0 to 4.
Color TreasureColor(int treasureId);

// Whether `ScaleUpCityOrLab` enlarges the hunter there.
constexpr bool IsGiantStage(int stageId) { return stageId >= 1 && stageId <= 3; }

}  // namespace qb
