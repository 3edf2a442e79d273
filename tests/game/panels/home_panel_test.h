#pragma once

#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/ui/ui.h"
#include "game/profile/player_data_manager.h"
#include "support/room_peer.h"

namespace qb {

// A returning player, about to enter the home screen, with the web API at hand.
class HomePanelTest : public testing::Test {
 protected:
  HomePanelTest() {
    Profile().SetNotFirstPlay(true);
    Profile().SetRefundMoxtarLevel();
    Profile().SetLastPlayVersion();
    Profile().SetReceivedPresent(WallClock::Now());
    Profile().AddUserName("Pip");
  }

  static PlayerDataManager& Profile() { return *PlayerDataManager::Instance(); }

  void EnterHome() {
    game.Open("OutGame");
    game.RunSeconds(1);
  }

  // The rows that a list shows, from the top.
  std::vector<Ref<ui::Box>> Rows(const std::string& list) const {
    std::vector<Ref<ui::Box>> rows;
    for (const Node* row : game.Widget(list + "/Content").GetNode().Children()) {
      if (row->IsActive()) rows.push_back(row->Get<ui::Box>());
    }
    return rows;
  }

  static ui::Box& Part(const Ref<ui::Box>& row, std::string_view name) {
    return *row->GetNode().FindDescendant(name)->Get<ui::Box>();
  }

  // What each row of a list says, its labels joined by "|".
  std::vector<std::string> Read(const std::string& list) const {
    std::vector<std::string> lines;
    for (const auto& row : Rows(list)) {
      std::vector<std::string> texts;
      for (const auto& label : row->GetNode().GetAllInChildren<ui::Label>()) {
        if (label->IsLive()) texts.push_back(label->Text());
      }
      lines.push_back(text::Join(texts, "|"));
    }
    return lines;
  }

  // Gives the message.
  std::string DismissPopUp() {
    game.WaitFor("CommonPopUp/Ok");
    const std::string message = game.TextOf("CommonPopUp/Message");
    game.Tap("CommonPopUp/Ok");
    return message;
  }

  RoomPeer peer;
  GameDriver game{peer.Attach()};
};

}  // namespace qb
