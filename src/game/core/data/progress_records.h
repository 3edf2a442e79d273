#pragma once

#include <string>

// The master records of goals and their rewards.
namespace qb {

// A challenge, a battle-rank reward, or the reward for a place on a leaderboard.
struct ChallengeParamater {
  enum class CharangeClearType {
    none,
    selectMoxtarCount,
    useItemCount,
    winMoxtarCount,
    winHumanCount,
    winHumanPerfectCount,
    loseMoxtarCount,
    loseHumanCount,
    finishMoxtarCount,
    homeRunCount,
    consecutiveWin,
    selectMoxtarFinishCount,
    rank,
    ranking,
    selectSurvivorCount,
    selectSurvivorPerfectFinishCount,
    holdMoxtarAndSurvivorCount,
    holdCoinCount,
    holdStoneCount,
    challengeProgress = 20,
    battleCount,
    unlockMoxtarCount,
    rankUpCollabo,
  };
  enum class ChallengeBonusType { none, coin, stone, title, emote, cutomEmoteOpen, surviverFreePass };

  int id = 0;  // Kept in profiles. It is not the row's position.
  CharangeClearType charangeClearType{};
  int commonParam1 = 0;  // The target count, the rank, the lowest place or the percentage.
  int commonParam2 = 0;  // The hunter, survivor or item counted, the rank's section, or the leaderboard.
  ChallengeBonusType rewardType{};
  int rewardId = 0;          // The amount or the title; for a collaboration, the partner game's id.
  std::string rewardText{};  // What the partner game gives.
};

// One word of a player's title, which reads: title, joint word, title.
struct TitleParamater {
  enum class TitleType { normal, joint };

  int id = 0;
  std::string name;  // A key of the title sheet; empty for the ids that are not in use.
};

}  // namespace qb
