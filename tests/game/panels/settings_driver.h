/*
 * Adds the longer routes through settings and migration to the home driver; CreateId and EnterId
 * expect the migration pop-up to be open, and return once loading is over.
 */
#pragma once

#include "game/home/home_fixture.h"

namespace qb {

class SettingsDriver : public HomeDriver {
 public:
  using HomeDriver::HomeDriver;

  void Visit() {
    Enter();
    Tap("TopPanel/Settings");
  }

  // Runs until the loading panel has gone.
  void AwaitAnswer() {
    RunUntil([] { return !home::Common().IsLoading(); });
  }

  void CreateId() {
    Tap("MigratePopUp/Create");
    Tap("CommonPopUp/Ok");
    AwaitAnswer();
  }

  void EnterId(const std::string& id) {
    Type("MigratePopUp/Input", id);
    Tap("MigratePopUp/Start");
    Tap("CommonPopUp/Ok");
    AwaitAnswer();
  }
};

}  // namespace qb
