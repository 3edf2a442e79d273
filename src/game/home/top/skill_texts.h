// How the home screen names, describes and pictures skills and gear.
#pragma once

#include <memory>
#include <string>

#include "game/core/data/unit_records.h"

namespace qb {

struct Sprite;

// Empty for a skill with one grade, and for the kinds of gear that have no skill row.
std::string GetSkillGradeText(GrowthType growthType, GrowthGrade grade);
// The name with the grade joined on; empty for a kind without a row.
std::string SkillName(GrowthType growthType, GrowthGrade grade);
// The description, or "None".
std::string GetSkillText(GrowthType growthType, GrowthGrade growthGrade);
std::shared_ptr<Sprite> SkillIcon(int iconId);

// "EX", or the gear's place in the unlock order, from 1.
std::string GearSlotText(const GearParamater& gear);
std::string GearExplanation(const GearParamater& gear);

}  // namespace qb
