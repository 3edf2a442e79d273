#pragma once

#include <string>

#include "engine/base/date.h"
#include "engine/base/math.h"
#include "game/core/data/progress_records.h"
#include "game/core/data/table.h"

// The master records of what the game tells the player: help, news and events.
namespace qb {

// A text laid over a page of help.
struct ImageScrollerTextParamater {
  enum class ImageScrollerType { none, howToPlay, gacha, rank, roomMatch, gear, ev };
  enum class Alignment {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight,
  };

  ImageScrollerType type{};
  int orderNumber = 0;  // The page, from 0.
  Vec2 position{};      // Centre of the text's box, from the centre of the page.
  Vec2 rectSize{};
  std::string textColorCode;
  std::string text;  // A key of the interface sheet.
  Alignment anchor = Alignment::middleCenter;
};

// A release note. With a zero start date it is always listed.
struct UpdateParamater {
  std::string title;
  std::string version;
  std::string url;  // On the release-note host; see UpdateDatas::AddressOf.
  DateTime startDate{};
  DateTime endDate{};
};

// An event banner, for the billboards of the stages or for the home screen.
struct KanbanScheduleParamter {
  std::string fileName;
  DateTime startDate{};
  DateTime endDate{};
  int priority = 0;
  bool isAtlas = false;
  Table<std::string> atlasFileNames{};
  std::string eventUrl{};
};

// A collaboration event with a partner game.
struct CollaboScheduleParamter {
  int gameId = 0;
  DateTime startDate{};
  DateTime endDate{};        // The challenges close.
  DateTime bannerEndDate{};  // The last moment to claim rewards.
  int priority = 0;          // The highest of the active events is shown.
};

// What an achievement in the partner game earns here. The three lists run in parallel.
struct CollaboRewardParamter {
  int achievementId = 0;
  int gameId = 0;
  Table<ChallengeParamater::ChallengeBonusType> bonusTypes;
  Table<int> rewardIds;  // The title, for a title reward.
  Table<int> count;      // The amount, for coins and stones.
};

}  // namespace qb
