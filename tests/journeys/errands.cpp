/*
 * Prepares a profile, lists the controls within a finger's reach and leads a game back to its home
 * screen. FindWayHome repeats one round until Play can be reached: it shortens a running match,
 * taps one exit and lets the game run. The exits come from ReachableControls, so it uses nothing
 * that a player could not.
 */
#include "errands.h"

#include <fmt/ranges.h>

#include "engine/base/lists.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/world/scenes.h"
#include "game/match/in_game_manager.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

// The names of the buttons that lead out of somewhere, the most harmless first.
constexpr std::string_view EXITS[] = {"Close", "Ok", "Skip", "Collect", "Home", "Back", "Next", "Submit"};
constexpr float PAUSE_BETWEEN_TRIES = 0.5f;
// At half a second each, the game gets 60 seconds to let the player out.
constexpr int MOST_TRIES = 120;

void TakeAnExit(GameDriver& game) {
  const std::vector<Ref<ui::Box>> controls = ReachableControls();
  for (const std::string_view name : EXITS) {
    // The order of EXITS decides, not that of the screen: with Close and Next both in reach, Close
    // is tapped.
    const auto* exit = FindIf(controls, [&](const Ref<ui::Box>& control) { return control->GetNode().Name() == name; });
    if (exit) return game.Tap(**exit);
  }
}

void CutMatchShort() {
  const Ref<InGameManager> match = InGameManager::Registered();
  // The clock is never turned back. With a gameTime of 150, a count of 20 becomes 149, and one of
  // 149.5 stays.
  if (match && match->IsStartGameTracker()) match->countTime = std::max(match->countTime, match->gameTime - 1);
}

}  // namespace

void BecomeARegular() {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  profile.AddUserName("Ada");
  profile.SetNotFirstPlay(true);
  profile.SetShowCandidacySurvivorPopUp();
}

std::vector<Ref<ui::Box>> ReachableControls() {
  std::vector<Ref<ui::Box>> controls;
  for (const Node* root : Scenes::Roots()) {
    for (const Ref<ui::Box>& box : root->GetAllInChildren<ui::Box>()) {
      const bool listens =
          dynamic_cast<ui::Button*>(&*box) || dynamic_cast<ui::Slider*>(&*box) || dynamic_cast<ui::InputField*>(&*box);
      if (listens && GameDriver::CanReach(*box)) controls.push_back(box);
    }
  }
  return controls;
}

bool IsAtHome() { return GameDriver::CanReach("TopPanel/Play"); }

void FindWayHome(GameDriver& game) {
  for (int tries = 0; !IsAtHome(); ++tries) {
    if (tries == MOST_TRIES) {
      game.Screenshot("trapped");
      throw std::runtime_error(fmt::format("there is no way home from {}", game.ShownTexts()));
    }
    CutMatchShort();
    TakeAnExit(game);
    game.RunSeconds(PAUSE_BETWEEN_TRIES);
  }
}

}  // namespace qb
