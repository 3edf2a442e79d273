#pragma once

#include <string>

#include "engine/base/math.h"
#include "game/core/data/kinds.h"
#include "game/core/data/table.h"

// The master records of a match and its result. Names are keys of the interface sheet.
namespace qb {

struct GameStageParamter {
  int id = 0;  // A Define::StageType; the scene is "Stage_" + id.
  std::string name;
  std::string bgmName;
  std::string description;              // The text itself, not a key.
  Table<int> breakableObjectIds;        // The sets of breakable objects that a match draws from.
  Table<Vec2> miniMapTresurePositions;  // Where the five treasure icons sit on the minimap.
  Vec2 mapImageSize{};
  bool isSquare = false;          // The minimap is square instead of round.
  bool isCustomGameOnly = false;  // Never drawn for a random match.
};

struct TrapParamater {
  TrapType trapType{};
  int particleTypeId = 0;    // The effect of a hit, "Particles/TrapEffect_" + id; 0 is none.
  bool isRandomSet = false;  // A trail of random traps may hold this kind.
};

// One line of the result screen's pay-out.
struct ResultBonusParamter {
  enum class ResultBonusType {
    moxtarWin,
    humanWin,
    humanGetter,
    myHomerun,
    saveTreasure,
    niceAssist,
    stampMaster,
    skillmaster,
    humanTechnicalWin,
    getTreasure,
    moxtarStun,
    breaker1,
    breaker2,
    breaker3,
    smashBonus,
    homerun,
    useItem,
    humanTechnicalWinMetal,
    humanTechnicalWinGold,
    humanEscapeTime,
    goldenFist,
    godhunter,
    releaseFuin,
    fullReleaseFuin,
  };

  int id = 0;         // Its ResultBonusType.
  std::string name;   // The text's {0} takes the count.
  int bonusCoin = 0;  // Paid for each count.
  int bonusStone = 0;
  int countBorder = 0;  // The stamps, skills or broken objects that it takes to earn the bonus; else 0.
};

struct BattleRankParamter {
  enum class RankType { level, rate };
  enum class RatePoint { moxtarWin = 1, humanWin = 1, humanTechnicalWin = 8, moxtarLose = -4, humanLose = -4 };

  int id = 0;  // From 1.
  std::string rankName;
  int section = 0;  // How many sections the rank has; they count from 1.
  RankType type{};
  int baseSectionPoint = 0;
  int sectionPoint = 0;

  // The rank points that lead from a section to the next.
  int PointsToPass(int atSection) const { return baseSectionPoint + atSection * sectionPoint; }
};

}  // namespace qb
