/*
 * Turns skill and gear records into the localized texts and the icons that the home screen shows.
 * A skill's name and grade come from its game data, while its description is looked up in the
 * table below, which gives the numbers of a text key. Gear explanations are built on top of the
 * skill names. A kind without data gets an empty name, and one without a table row gets "None".
 */
#include "game/home/top/skill_texts.h"

#include <fmt/args.h>

#include <array>
#include <vector>

#include "engine/base/lists.h"
#include "engine/render/sprite.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/core/text/localize.h"

namespace qb {
namespace {

using enum GrowthType;

// The last number of a description's key, by grade.
using Variants = std::array<int, 3>;
// One text for all grades: the key ends in 0 whatever the grade.
constexpr Variants SINGLE{0, 0, 0};
// A text of its own for each grade.
constexpr Variants GRADED{1, 2, 3};

struct Description {
  int number;
  std::vector<GrowthType> kinds;
  Variants variants = SINGLE;
};

// Kinds that share a row share its text. The first row that contains a kind wins, so a kind
// belongs in one row only. The numbers are part of the text keys, not positions: 14, 23 and 30 do
// not occur, and moving a row changes no key. For attackCoolDown, the first two grades share
// SKILL_TEXT_12_1 and the third uses SKILL_TEXT_12_3.
const Description DESCRIPTIONS[] = {
    {1, {speed}, GRADED},
    {2, {attackDistance}, GRADED},
    {3, {attackStunTime}, GRADED},
    {4, {sensDistance, sensDistanceDetail_gear}, GRADED},
    {5, {vanishMap}},
    {6, {jammingMap, jammingMapDash_gear, jammingMapInvalidItem_gear}, GRADED},
    {7, {scaleUp}, {1, 0, 0}},
    {8, {trapSlow, trapSlowAuto}},
    {9, {trapStun, trapStunAuto}},
    {10, {trapSmell}},
    {11, {spawnAICopy, spawnAICopyTwice, spawnAIAndChangeObject}},
    {12, {attackCoolDown}, {1, 1, 3}},
    {13, {skillCoolDown}, GRADED},
    {15, {spawnBush}},
    {16, {selfInvisible, selfInvisibleSlow}},
    {17, {spawnWall, spawnWallSG}},
    {18, {allMoxtarPowerUp}},
    {19, {randomWarp}},
    {20, {nearWarp, nearWarpWide_gear}},
    {21, {changeObject, changeObjectNotSlow_gear, changeObjectBanana_gear, spawnAIAndChangeObject2}},
    {22, {scaleDown}, {1, 2, 0}},
    {24, {pointWarpSet, pointWarpSetAndBerserk_gear, pointWarpSetWide_gear}},
    {25, {goldenFist}},
    {26, {distanceSpeed, distanceSpeedPeaky_gear}},
    {27, {randomPowerUp}, {1, 0, 2}},
    {28, {speedFish}},
    {29, {cunningMap, cunningMapAll, cunningMapEye}},
    {31, {burning, burningInvalidItem_gear, burningWide_gear}},
    {32, {bananaDash}},
    {33, {spawnAICopyBurning}},
    {34, {invalidTrap}},
    {35, {treasureJumpFar}},
    {36, {treasureJumpNear, treasureJumpNearWide_gear}},
    {37, {trapBanana}},
    {38, {superGoldenFist}},
    {39, {trapBurning, trapBurningAuto}},
    {40, {trapWallSG, trapWall, trapWallAuto}},
    {41, {allPartyPowerUp}},
    {42, {berserk, berserkNotStun_gear}},
    {43, {destractDash}},
    {44, {spawnGoldenBanana}},
    {45, {treasurePower}},
    {46, {treasurePowerRev}},
    {47, {changeAttack}},
    {48, {trapBlind, trapBlindAuto}},
};

}  // namespace

// Of two grades, the upper one is shown as the top of three.
std::string GetSkillGradeText(GrowthType growthType, GrowthGrade grade) {
  const SkillParamater* skill = GameDatas::FindSkill(growthType);
  const int count = skill ? skill->gradeParam.Count() : 0, index = static_cast<int>(grade);
  // Skills with one grade, or more than three, show none. The second test catches a grade beyond
  // those the skill has.
  if (!IsAnyOf(count, 2, 3) || index >= count) return "";
  // Of three grades, indexes 0, 1 and 2 give 1, 2 and 3. Of two, index 0 gives 1 and index 1 gives
  // 3.
  return Localized(fmt::format("SKILL_LANGE_{}", index == count - 1 ? 3 : index + 1));
}

std::string SkillName(GrowthType growthType, GrowthGrade grade) {
  const SkillParamater* skill = GameDatas::FindSkill(growthType);
  return skill ? Localized(skill->name) + GetSkillGradeText(growthType, grade) : "";
}

std::string GetSkillText(GrowthType growthType, GrowthGrade growthGrade) {
  const auto* found = FindIf(DESCRIPTIONS, [&](const Description& row) { return Contains(row.kinds, growthType); });
  if (!found) return "None";
  return Localized(fmt::format("SKILL_TEXT_{}_{}", found->number, At(found->variants, static_cast<int>(growthGrade))));
}

// Item icons come from this atlas too, so skills and items share one range of icon numbers.
std::shared_ptr<Sprite> SkillIcon(int iconId) {
  return Resources::Load<SpriteAtlas>("Skill/SkillIcons")->GetSprite(fmt::format("skill_icon_{}", iconId));
}

// `orderId` counts from 0 and the player's slots from 1, so 0 is shown as "1".
std::string GearSlotText(const GearParamater& gear) { return gear.isEx ? "EX" : std::to_string(gear.orderId + 1); }

// Each exchange fills two placeholders: its slot, and the new skill.
std::string GearExplanation(const GearParamater& gear) {
  // The number of arguments is known only at run time, hence the dynamic store, which also keeps
  // its own copies of the temporary names.
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (int i = 0; i < gear.exchangeSkillType.Count(); ++i) {
    // Exchange 0 fills placeholders 0 and 1, exchange 1 fills 2 and 3. The slot and grade lists
    // must be at least as long as the list of types, which sets the count.
    arguments.push_back(gear.targetSkillSlotId[i]);
    arguments.push_back(SkillName(gear.exchangeSkillType[i], gear.exchangeSkillGrade[i]));
  }
  // A text that asks for more placeholders than were pushed makes this throw.
  return fmt::vformat(Localized(gear.explain), arguments);
}

}  // namespace qb
