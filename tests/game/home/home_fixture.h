#pragma once

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/world/scenes.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/services.h"
#include "game/home/top/moxtar_scroll_view.h"
#include "game/home/top/top_panel_manager.h"
#include "support/game_driver.h"

namespace qb {

// The game of a player who has a name. Change the profile, then `Enter`. The match is an empty scene.
class HomeDriver : public GameDriver {
 public:
  explicit HomeDriver(Options options = {}) : GameDriver(std::move(options)) {
    Scenes::Register("InGame", [](Node&) {});
    home::Profile().AddUserName("Ada");
  }

  void Enter() {
    Open("OutGame");
    RunSeconds(0.1f);
  }

  static TopPanelManager& Top() { return *OutGameUIManager::Instance()->topPanel; }

  static void Earn(int coins, int stones) {
    home::Profile().IncrementCoin(coins);
    home::Profile().IncrementStone(stones);
  }
  static std::pair<int, int> Purse() { return {home::Profile().GetHoldCoin(), home::Profile().GetHoldStone()}; }

  // Brings a place of the carousel to the centre, and opens its unit's info panel.
  void Inspect(int place) {
    Top().CloseFlaverTextPanel();
    Top().scrollView->JumpTo(place);
    Tap("UnitName/Info");
  }

  bool IsUsable(std::string_view button) const { return dynamic_cast<ui::Button&>(Widget(button)).IsInteractable(); }

  // The common pop-up's text; empty while it is closed.
  std::string Notice() const { return IsShown("CommonPopUp") ? TextOf("CommonPopUp/Message") : ""; }

  void AwaitMatch() {
    RunUntil([] { return Scenes::IsOpen("InGame"); });
  }
};

// A language and a shape of screen in which to look at every page.
struct Viewer {
  GameDriver::Options Options() const {
    GameDriver::Options options;
    options.device.language = language;
    options.screenSize = screen;
    return options;
  }

  const char* name;
  SystemLanguage language;
  Vec2 screen;
};

inline const Viewer VIEWERS[] = {{"en", SystemLanguage::English, {1280, 720}},
                                 {"jp", SystemLanguage::Japanese, {1400, 630}},
                                 {"ko", SystemLanguage::Korean, {1024, 768}}};

inline void PrintTo(const Viewer& viewer, std::ostream* out) { *out << viewer.name; }

}  // namespace qb
