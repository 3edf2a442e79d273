/*
 * Builds the popup for a custom room's rules, one row for each rule. A constant table pairs a
 * row's icon and heading with two pointers to members of the room panel: the label that shows the
 * value and the handler that changes it. BuildRoomSettings walks the table and SettingRow applies
 * the pointers to the given room, so a new rule needs a table entry and the two members it names.
 */
#include "game/panels/waiting/matching_info_panel_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/match/waiting_room.h"

namespace qb {
namespace {

using Room = MatchingInfoPanelManager;

struct Setting {
  const char* name;
  const char* icon;
  const char* key;
  // Points to a member and not to a label, so the table can be constexpr and serve whichever room
  // SettingRow is given.
  Ref<ui::Label> Room::*value;
  void (Room::*step)(bool isRight);
};

constexpr Setting SETTINGS[] = {
    {"Stage", "globe", "ROOM_RULE_STAGE", &Room::stageSelectText, &Room::OnClickStageSelectButton},
    {"Survivor", "person", "MATCHING_SURVIVOR", &Room::humanSelectText, &Room::OnClickHumanSelectButton},
    {"Time", "clock", "ROOM_RULE_TIME", &Room::gameTimeSelectText, &Room::OnClickTimerSelectButton},
    {"Items", "gift", "ROOM_RULE_ITEMS", &Room::itemUsableSelectText, &Room::OnClickItemUsableSelectButton},
    {"Treasures", "Sprites/Gems/gem_3", "ROOM_RULE_TREASURES", &Room::treasureSelectText,
     &Room::OnClickTreasureSelectButton},
    {"Computers", "people", "ROOM_RULE_COMPUTERS", &Room::NPCSelectText, &Room::OnClickNPCSelectButton},
};

void SettingRow(ui::Box& list, const Setting& setting, Room& room) {
  auto& row = Well(list, setting.name).Sized({1340, 120});
  Icon(row, "Icon", setting.icon, 80).At(Anchor::Left, {24, 0});
  Text(row, "Heading", setting.key).Align(Anchor::Left).Fill({124, 10, 760, 10});

  auto& picker = Area(row, "Picker", {730, 104}).At(Anchor::Right, {-12, 0});
  IconButton(picker, "Left", "arrow_left", Hue::Sky, 104).At(Anchor::Left).OnClick(room, setting.step, false);
  IconButton(picker, "Right", "arrow_right", Hue::Sky, 104).At(Anchor::Right).OnClick(room, setting.step, true);
  // The value starts empty and its label goes to the room. The inset of 116 clears the arrows, 104
  // wide, by 12 on both sides.
  room.*setting.value = Text(picker, "Value", "", styles::STRONG).FontSize(52).Fill({116, 4});
}

}  // namespace

void BuildRoomSettings(ui::Box& panel, MatchingInfoPanelManager& room) {
  auto& dimmer = Dimmer(panel, "RoomRules").Hidden();
  room.roomSettingPopUp = dimmer;
  auto& window = Window(dimmer, "Window", {1468, 980}, "ROOM_RULES").At({0, -24});
  CloseButton(window).OnClick(room, &Room::CloseRoomSettingPopUp);
  auto& list = Column(window, "Settings", Anchor::Top, {0, -2 * WINDOW_MARGIN}).Gap(12);
  for (const Setting& setting : SETTINGS) SettingRow(list, setting, room);
}

}  // namespace qb
