#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "game/core/common_panel_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/player_data_manager.h"
#include "support/full_disk.h"
#include "support/game_driver.h"

namespace qb {
namespace {

std::string Notice(const GameDriver& game) {
  return game.IsShown("CommonPopUp") ? game.TextOf("CommonPopUp/Message") : "";
}

// A full disk refuses every save; the player hears of it at most once a minute, and never over another pop-up.
TEST(ProfileNotices, TellOfRefusedSavesAtMostOnceAMinute) {
  GameDriver game;
  game.Open("OutGame");
  const auto refusedSave = [&] {
    const FullDisk fullDisk;
    EXPECT_THROW(PlayerDataManager::Instance()->AddBGMVolume(0.1f), PreferencesError);
    game.RunFrames(2);
  };
  CommonPanelManager::Instance()->OpenCommonPopUp("another");
  refusedSave();
  EXPECT_EQ(Notice(game), "another");
  game.Tap("CommonPopUp/Ok");
  game.RunFrames(2);
  EXPECT_EQ(Notice(game), Localized("SAVE_FAILED_NO_ROOM"));
  game.Tap("CommonPopUp/Ok");

  game.RunSeconds(50);
  refusedSave();
  EXPECT_EQ(Notice(game), "");
  game.RunSeconds(11);
  refusedSave();
  EXPECT_EQ(Notice(game), Localized("SAVE_FAILED_NO_ROOM"));
}

}  // namespace
}  // namespace qb
