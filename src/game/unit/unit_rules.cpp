/*
 * Turns levels, grades, counts and ids into the numbers and colours that units play by. The
 * functions keep no state: they read the skill table or the constants in Define, and numbers
 * outside a table get a fallback or an empty result.
 */
#include "game/unit/unit_rules.h"

#include "engine/physics/collider.h"
#include "game/core/data/game_datas.h"

namespace qb {

void CapsuleSize::ApplyTo(CapsuleCollider& collider) const {
  collider.SetRadius(radius);
  collider.SetHeight(height);
  collider.SetCenter(center);
}

float SkillValue(GrowthType kind, GrowthGrade grade) { return GameDatas::SkillOf(kind).gradeParam[grade]; }

float SquaredSkillRange(GrowthType kind, GrowthGrade grade) {
  const float range = SkillValue(kind, grade);
  return range * range;
}

float DistanceSpeedRate(int level, int distance) {
  using namespace Define;
  // Climbs in a straight line from bottom to top and stays there. With a bottom of 0.8, a top of 1
  // and a full distance of 10, distance 5 gives 0.9 and distance 20 gives 1.
  const auto rising = [distance](float bottom, float top) {
    return std::min(bottom + (top - bottom) / MAX_DISTANCE_SPEED_DISTANCE * static_cast<float>(distance), top);
  };
  switch (level) {
    case 2: return rising(MIN_DISTANCE_SPEED_SPEED_MIDDLE, MAX_DISTANCE_SPEED_SPEED_MIDDLE);
    case 3: return rising(MIN_DISTANCE_SPEED_SPEED_HIGHT, MAX_DISTANCE_SPEED_SPEED_HIGHT);
    // Level 1 lands here, and so does a level outside 1 to 3.
    default: return rising(MIN_DISTANCE_SPEED_SPEED_LOW, MAX_DISTANCE_SPEED_SPEED_LOW);
  }
}

std::optional<float> TreasureSuperModeRate(int releasedCount) {
  using namespace Define;
  constexpr float RATES[] = {MOVE_SPEED_RATE_POWER_UP_0, MOVE_SPEED_RATE_POWER_UP_1, MOVE_SPEED_RATE_POWER_UP_2,
                             MOVE_SPEED_RATE_POWER_UP_3, MOVE_SPEED_RATE_POWER_UP_4};
  if (!HasIndex(RATES, releasedCount)) return std::nullopt;
  return RATES[releasedCount];
}

Color TreasureColor(int treasureId) {
  using namespace Define;
  constexpr const char* COLORS[] = {TREASURE_COLOR_0, TREASURE_COLOR_1, TREASURE_COLOR_2, TREASURE_COLOR_3,
                                    TREASURE_COLOR_4};
  return HasIndex(COLORS, treasureId) ? Color::Parse(COLORS[treasureId]).value() : colors::WHITE;
}

}  // namespace qb
