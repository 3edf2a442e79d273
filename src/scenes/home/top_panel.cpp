/*
 * Builds the home screen's top panel on one canvas, from the meadow at the back to the pop-ups in
 * front. Each builder adds its boxes to the screen and stores the references through which they
 * are changed later in the TopPanelManager or the switcher; clicks go back to the managers or to
 * small controllers beside them. Buttons that lead to another panel close this one first.
 */
#include "scenes/home/top_panel.h"

#include "engine/anim/clip_player.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/schedule.h"
#include "game/core/define.h"
#include "game/core/text/localize.h"
#include "game/home/hidden_restore_controller.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/top/hold_item_controller.h"
#include "game/home/top/top_panel_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/rank_emblem.h"

namespace qb {
namespace {

using Top = TopPanelManager;

constexpr float TILE_SIZE = 180;
constexpr float TILE_GAP = 18;
constexpr float ITEM_SIZE = 108;
constexpr float SIDE_BUTTON_TOP = -226;  // Below the player's plate.

// One beat and a pause: up to 1.14 and back within 0.7 s, then still until 1.1 s, when it loops.
ClipPlayer& AddThrob(ui::Box& box) {
  return box.Attach<ClipPlayer>(Clip().Scale("", {{0, 1}, {0.35f, 1.14f}, {0.7f, 1}, {1.1f, 1}}).Loop());
}

void BuildPlayerPlate(ui::Box& screen, Top& top) {
  auto& plate = CardButton(screen, "Player", {600, 144}, palette::CREAM).At(Anchor::TopLeft, {130, -32});
  plate.OnClick(top, &Top::OnClickUserNamePanel);
  // The left inset makes room for the rank button, which reaches to 24 + 200 = 224 on the screen;
  // with the plate at 130 the text starts at 234.
  top.titleName = PlainText(plate, "Title", "", styles::NOTE).FontSize(32).Align(Anchor::Left).Fill({104, 14, 30, 86});
  top.titleName->Rich();  // A custom title brings its colour.
  top.userName = PlainText(plate, "Name", Localized("MOXTAR_NAME"), styles::STRONG);
  top.userName->Align(Anchor::Left).Fill({104, 52, 100, 22});
  Icon(plate, "Edit", "pencil", 60).At(Anchor::BottomRight, {-28, 28});

  // Added after the plate, so it lies on top and takes the taps where the two overlap.
  auto& rank = screen.Add<ui::Button>("Rank").Sized({200, 200}).At(Anchor::TopLeft, {24, -8});
  rank.OnClick(top, &Top::OnClickRankButton);
  top.rankIconAnimation = AddThrob(RankEmblem(rank, "Emblem", top.rankEmblemController));
}

void BuildHeldItems(ui::Box& screen, Top& top, OutGameUIManager& switcher) {
  auto& row = Row(screen, "Items", Anchor::TopLeft, {764, -44}).Gap(14);
  // One button and one note for each slot, both hidden. The note hangs on the screen and not in
  // the row, which would otherwise make room for it; the notes share one place.
  for (int i = 0; i < Define::MAX_HOLD_ITEM_COUNT; ++i) {
    auto& button = row.Add<ui::Button>(fmt::format("Item{}", i)).Sized(Vec2(ITEM_SIZE)).With(PopIn()).Hidden();
    auto& item = button.Attach<HoldItemController>();
    button.OnClick(item, &HoldItemController::OnClickIcon);
    auto& note = Card(screen, fmt::format("ItemNote{}", i), palette::CREAM).Sized({740, 200}).With(PopIn()).Hidden();
    note.At(Anchor::TopLeft, {420, -186});  // Below the icons, and clear of the daily bonus.
    item.itemFlavorText = Paragraph(note, "Text", "").FontSize(40).Fill({36, 22, 36, 32});
    item.itemFlavorTextPanel = note;
    item.itemIcon = button;
    item.topPanelManager = top;
    item.outGameUIManager = switcher;
    switcher.holdItemIcons.push_back(item);
  }
}

// AdsIcon is the whole area, so that the rays come and go with the button. Only the button throbs.
void BuildDailyBonus(ui::Box& screen, Top& top) {
  auto& bonus = Area(screen, "DailyBonus", Vec2(TILE_SIZE)).At(Anchor::TopRight, {-836, -40}).Hidden();
  Sunburst(bonus, "Rays", 340);
  auto& button = MenuButton(bonus, "Take", "coin", "HOME_BONUS", Hue::Coral).OnClick(top, &Top::OnClickAdsIcon);
  AlertDot(button, "Alert");
  top.AdsIcon = bonus;
  top.AdsIconAnimation = AddThrob(button);
}

// The action keeps the switcher by reference, so the switcher must outlive the buttons. `open` is
// copied, being a mere pointer to a method.
Action Leaving(OutGameUIManager& switcher, void (OutGameUIManager::*open)()) {
  return [&switcher, open] {
    switcher.CloseTopPanel();
    (switcher.*open)();
  };
}

void BuildMenu(ui::Box& screen, Top& top, OutGameUIManager& switcher) {
  using Switcher = OutGameUIManager;
  auto& menu = Row(screen, "Menu", Anchor::BottomLeft, {SCREEN_MARGIN, 32}).Gap(TILE_GAP).With(SlideIn({0, -240}));
  MenuButton(menu, "Settings", "gear", "HOME_SETTINGS", Hue::Sky)
      .OnClick(Leaving(switcher, &Switcher::OpenConfigPanel));
  MenuButton(menu, "Records", "trophy", "HOME_RECORDS", Hue::Grape)
      .OnClick(Leaving(switcher, &Switcher::OpenRankingPanel));
  top.GachaButton = MenuButton(menu, "Lottery", "gift", "HOME_LOTTERY", Hue::Orange)
                        .OnClick(Leaving(switcher, &Switcher::OpenGachaPanel));

  // Starts with the human's picture and no text. The icon, the label and both pictures go to the
  // manager, so that it can change the tile when the mode changes.
  auto& mode =
      MenuButton(menu, "Mode", "Sprites/Home/human", "", Hue::Teal).OnClick(top, &Top::OnClickChangeSelectMode);
  Icon(mode, "Swap", "swap", 64).At(Anchor::TopRight, {14, 16});
  top.selectModeChangeButtonImage = mode.icon;
  top.selectModeChangeButtonText = mode.label;
  top.selectModeChangeButtonSpriteHuman = LoadSprite("Sprites/Home/human");
  top.selectModeChangeButtonSpriteMoxtar = LoadSprite("Sprites/Home/moxtar");

  auto& event = MenuButton(screen, "Event", "sparkle", "HOME_EVENT", Hue::Coral).With(Wiggle());
  event.At(Anchor::TopLeft, {SCREEN_MARGIN, SIDE_BUTTON_TOP}).OnClick(Leaving(switcher, &Switcher::OpenCollaboPanel));
  // Asked once, while the panel is built, so the schedule must be loaded by then. With no event
  // running the button starts inactive.
  event.SetActive(RunningEvent(GameDatas::CollaboScheduleData, &CollaboScheduleParamter::bannerEndDate) != nullptr);
  top.collaboBanner = event;
}

void BuildPlayButtons(ui::Box& screen, Top& top) {
  // Aligned by the foot, so that the play button, 210 tall, may rise above its neighbours.
  auto& row = Row(screen, "Start", Anchor::BottomRight, {-SCREEN_MARGIN, 32}).Gap(TILE_GAP).Align(Anchor::Bottom);
  row.With(SlideIn({0, -240}));
  auto& candidacy = Glazed(MenuButton(row, "Candidacy", "person", "HOME_CANDIDACY", Hue::Cream), Hue::Cream);
  top.candidacySurvivorButtonImage = candidacy.OnClick(top, &Top::OnClickCandidacySurvivorButton);
  top.roomMatchButton =
      MenuButton(row, "Room", "people", "HOME_ROOM", Hue::Sky).OnClick(top, &Top::OnClickTeamGameButton);

  auto& play =
      Glazed(BlankButton(row, "Play", Hue::Banana, {420, 210}), Hue::Banana).OnClick(top, &Top::OnClickPlayButton);
  // The face pulses and not the button, so the area for taps keeps its size. The lip is added to
  // the bottom inset to centre the face on the part above it.
  auto& face = Group(play, "Face").Fill({30, 14, 30, 14 + BUTTON_LIP}).With(Pulse(0.035f, 1.4f));
  top.playButton = play;
  top.playButtonIconPlay = Text(face, "PlayWord", "HOME_PLAY", styles::TITLE).FontSize(112).Fill();
  // Only the play word is visible at first. The four faces share one place, so no more than one of
  // them should be active at a time.
  top.playButtonIconSet = Text(face, "SetWord", "HOME_SET", styles::TITLE).FontSize(96).Fill().Hidden();
  top.playButtonIconPlayJp = Picture(face, "PlayPicture", "Sprites/Home/play_jp").Hidden();
  top.playButtonIconSetJp = Picture(face, "SetPicture", "Sprites/Home/set_jp").Hidden();
}

// In the sky, halfway up each side of the screen.
void BuildHiddenRestore(ui::Box& screen) {
  using Restore = HiddenRestoreController;
  auto& restore = screen.Attach<Restore>();
  TouchArea(Area(screen, "Restore1", {120, 120}).At(Anchor::Left, {0, 130}), "Area")
      .OnClick(restore, &Restore::OnClickHiddenSaveDataReviceButton1);
  TouchArea(Area(screen, "Restore2", {120, 120}).At(Anchor::Right, {0, 130}), "Area")
      .OnClick(restore, &Restore::OnClickHiddenSaveDataReviceButton2);
}

}  // namespace

TopPanelManager& BuildTopPanel(ui::Box& screen, OutGameUIManager& switcher) {
  auto& top = screen.Attach<TopPanelManager>();
  top.canvas = screen.FindCanvas();
  // The order of building is the order of drawing: the meadow lies behind the rest, and the
  // pop-ups, built last, cover it.
  BuildMeadow(screen);
  BuildCarousel(screen, top, switcher);
  BuildHiddenRestore(screen);
  BuildPlayerPlate(screen, top);
  BuildDailyBonus(screen, top);
  BuildMenu(screen, top, switcher);
  BuildPlayButtons(screen, top);
  BuildUnitInfo(screen, top);
  BuildHeldItems(screen, top, switcher);
  BuildTopPopUps(screen, top);
  return top;
}

}  // namespace qb
