#pragma once

// The enumerations that all of the game shares. They are stored and sent as integers: never renumber one.
namespace qb::Define {

// A stage id, which is also the number of its scene.
enum class StageType { Forest, City, Swamp, Labo, Ruins };

// The four leaderboards of a season.
enum class RankingType { MoxtarFinish, HomeRun, HumanPerfectWin, TotalPoint };

// How the room was formed: at random, as a team room, or as a custom room.
enum class MatchingMode { Normal, Room, Custom };

// Lasting effects, held beside a unit's one timed buff. Rerays is a second life.
enum class PersistenceBuffType { Normal, Rerays, ScaleUp, ScaleNormal, Shield };

// What a skill adds to the banana gauge, to eating, to breaking an object or a trap, and to a freed treasure.
enum class BananaGaugeEffectType { none, speedChange };
enum class BananaGetEffectType { none, bananaTrap, bananaDash };
enum class BreakObjectEffectType { none, destractDash };
enum class BreakTrapEffectType { none, trapDash };
enum class TreasureReleaseEffectType { none, treasurePowerRev, treasurePower };

// The light on the stage.
enum class StageModeType { sunny, night };

// One player's outcome. A finish is a win by one's own catch; a perfect win frees every treasure.
enum class GameResultType { MoxtarWin, MoxtarFinish, SurvivorWin, SurvivorPerfectWin, MoxtarLose, SurvivorLose };

// Effects that the affected player is not told about.
enum class HiddenBuffType { none, trapperEye };

// The stamps of a match: five landmarks, a surprise and five greetings.
enum class StampImageType {
  stamp_1,
  stamp_2,
  stamp_3,
  stamp_4,
  stamp_5,
  surprise,
  greeting_1,
  greeting_2,
  greeting_3,
  greeting_4,
  greeting_5
};

// Colour of a unit seen through walls.
enum class SilhouetteColorType { black, red, blue };

// Gifts other than currency.
enum class GrantItemType { none, survivorExchangeTicket };

// The set of stamps on offer.
enum class StampGroupType { color, gameStart, gameEnd };

}  // namespace qb::Define
