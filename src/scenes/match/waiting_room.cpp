/*
 * Builds the waiting room as one panel with its controller attached, and stores in that controller
 * the labels, buttons and boxes it works on. BuildWaitingRoom adds the header, the tips, the room
 * bar, the seats and the settings popup in turn, and binds clicks to the controller's methods.
 * Several parts start hidden. The audio source has to be set before the seats are built, because
 * their selection clip takes it from the controller.
 */
#include "scenes/match/waiting_room.h"

#include "engine/audio/audio_source.h"
#include "game/core/text/localize.h"
#include "game/core/widgets/ui_object_fader.h"
#include "game/match/hud/number_display_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/match/number_display.h"

namespace qb {
namespace {

using Room = MatchingInfoPanelManager;

void BuildHeader(ui::Box& panel, Room& room) {
  // The title is a node that Panel makes, so this path has to match the names used there.
  const Ref<ui::Label> title = panel.GetNode().Find("Header/Title")->Get<ui::Label>();
  title->SetText(Localized("MATCHING"));
  room.matchingText = title;
  // The selection clip of the seats shows this label by its name, so the two names must stay the
  // same.
  Text(*title->ParentBox(), "Question", "MATCHING_WHO_SURVIVES", styles::TITLE)
      .Align(Anchor::Left)
      .Fill({256, 10, 780, 40})
      .Hidden()
      .With(SlideIn({-80, 0}));
  room.returnButton = BackButton(panel).Hidden().With(PopIn()).OnClick(room, &Room::OnClickReturnTopButton);
}

void BuildTips(ui::Box& foot, Room& room) {
  auto& tips = Plate(foot, "Tips").Fill();
  room.tips = tips;
  Badge(tips, "Heading", "MATCHING_TIP", palette::ORANGE).At(Anchor::TopLeft, {32, 26});
  Icon(tips, "Next", "arrow_right", 60).At(Anchor::Right, {-28, 0}).With(Pulse(0.12f));
  // The right inset of 110 keeps the tip clear of the arrow, which takes up 28 + 60 = 88 on that
  // side.
  room.tipsText = Paragraph(tips, "Tip", "", styles::CAPTION).FontSize(46).Fill({56, 26, 110, 18});
  room.tipsTextFader = room.tipsText->Attach<UIObjectFader>();
  room.tipsTextFader->duration = 0.15f;
}

// In place of the tips, in a room that has a pass.
void BuildRoomBar(ui::Box& foot, Room& room) {
  auto& plate = Card(foot, "RoomId", palette::CREAM).Sized({720, 164}).At(Anchor::Left).Hidden();
  room.roomPassBase = plate;
  Badge(plate, "Heading", "MATCHING_ROOM_ID", palette::TEAL).At(Anchor::TopLeft, {32, 26});
  room.roomPass = Text(plate, "Pass", "", styles::STRONG).FontSize(96).Fill({36, 24, 168, 20});
  IconButton(plate, "Share", "share", Hue::Sky, 116)
      .At(Anchor::Right, {-26, 2})
      .OnClick(room, &Room::OnClickRoomIdShareButton);

  auto& clock = NumberDisplay(foot, "Seconds", room.numberDisplay, 120).At(Anchor::Left, {780, 0}).Hidden();
  // Created after the digits, so it has to move to the first place among its siblings to lie
  // behind them.
  Pill(clock.Padded({144, 12, 40, 12}), "Back").Fill().Loose().GetNode().SetSiblingIndex(0);
  Icon(clock, "Icon", "clock", 108).At(Anchor::Left, {22, 0}).Loose();

  auto& buttons = Row(foot, "Master", Anchor::Right);
  room.roomSettingButton = MenuButton(buttons, "Rules", "gear", "ROOM_RULES", Hue::Teal, 164)
                               .Hidden()
                               .With(PopIn())
                               .OnClick(room, &Room::OnClickRoomSettingButton);
  room.forceStartButton = IconTextButton(buttons, "Start", "play", "", Hue::Banana, {560, 164})
                              .Hidden()
                              .With(Pulse(0.025f))
                              .OnClick(room, &Room::OnClickForceStartButton);
  // Reads the button stored just above, so the order of the two statements matters.
  room.forceStartButtonText = room.forceStartButton->label;
}

}  // namespace

MatchingInfoPanelManager& BuildWaitingRoom(ui::Box& screen) {
  auto& panel = Panel(screen, "WaitingRoom", "", palette::GRAPE);
  auto& room = panel.Attach<Room>();
  room.audioSource = panel.Attach<AudioSource>("Audio/Effects/SELECT_HUMAN");
  // Comes before the controls added below, so that they lie over it and get their own clicks.
  TouchArea(panel, "Background").OnClick(room, &Room::OnClickBG);
  BuildHeader(panel, room);

  auto& foot = Area(panel, "Foot", {2016, 176}).At({0, -480});
  BuildTips(foot, room);
  BuildRoomBar(foot, room);
  BuildWaitingSeats(panel, room);
  BuildRoomSettings(panel, room);
  return room;
}

}  // namespace qb
