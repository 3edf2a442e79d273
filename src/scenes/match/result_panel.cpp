/*
 * Builds the result screen: banners and name plates for the winners, the replay and the rank on
 * the left, the bonuses and the buttons to leave on the right, and a pop-up for the coins.
 * BuildResultPanel makes a hidden panel with a ResultPanelManager, and the builders then add their
 * parts and store them in it. Most parts start hidden, so the manager decides what appears and
 * when. The replay has a manager of its own, and bonus lines are made later from a template. The
 * podium stands in the scene, not on the canvas.
 */
#include "scenes/match/result_panel.h"

#include "engine/anim/effect.h"
#include "game/match/replay/replay_manager.h"
#include "game/match/result/podium.h"
#include "game/match/result/result_panel_manager.h"
#include "game/match/result/result_widgets.h"
#include "game/match/stage/game_stage_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/match/podium_set.h"
#include "scenes/panels/rank_emblem.h"

namespace qb {
namespace {

// Three columns: the replay and the rank, the winners, the bonuses and the ways out.
constexpr float LEFT_WIDTH = 500;
// Taken from the manager, so that its code and this layout agree on where the winners' column is.
constexpr float WINNERS_X = ResultPanelManager::RESULT_HUMAN_WIN_NAME_GROUP_POS_X;
constexpr float TEAM_MATE_SCALE = 0.74f;  // Any smaller, and the titles on their plates are hard to read.
constexpr float RIGHT_WIDTH = 680;

constexpr float MAP_SCALE = 0.9f;
constexpr float REPLAY_SPEED = 4;

// ---- The winners

Node& BuildBanner(ui::Box& parent, const std::string& name, const std::string& picture, bool hasConfetti) {
  auto& group = Group(parent, name).Hidden();
  // Hangs on the group, not on the place, so it shows and hides with the banner but does not pop
  // or pulse.
  if (hasConfetti) AddEffect(group.GetNode(), "Particles/Interface/Confetti");
  // The pop works on this box and the pulse on the picture inside, which keeps the two scalings
  // apart.
  auto& place = Area(group, "Place", {760, 228}).At({WINNERS_X, 490}).With(PopIn(0.1f));
  Picture(place, "Picture", "Sprites/Banners/" + picture).Fill().With(Pulse(0.02f, 1.6f));
  return group.GetNode();
}

Node& BuildWinPanel(ui::Box& parent, const std::string& name, const std::string& key, Color color) {
  // Waits longer than the banner's 0.1 s, so that the badge follows it in.
  auto& badge = Badge(parent, name, key, color).At({WINNERS_X, 362}).With(PopIn(0.25f)).Hidden();
  BadgeLabel(badge).FontSize(42);
  return badge.GetNode();
}

// Returns the references by value, and the caller keeps them in the manager. The plate starts
// hidden, and its texts stay empty until a winner is known.
NameGroup BuildNameGroup(ui::Box& parent, const std::string& name, Vec2 position, float scale) {
  NameGroup names;
  auto& plate = Card(parent, name, palette::CREAM).Sized({600, 140}).At(position).Scaled(scale).Hidden();
  names.group = plate.With(SlideIn({0, -120}, 0.3f));
  // Overhangs the plate by 22 units and ends at 164 - 22 = 142, short of the texts, which start at
  // 150.
  RankEmblem(plate, "Emblem", names.rankEmblemController, 164).At(Anchor::Left, {-22, 8});
  // Of the plate's 140 units the title gets 44 and the name below it 70, with their margins
  // overlapping nowhere: the title ends at 56 less its own slack, so check both when changing
  // either.
  names.titleName = Text(plate, "Title", "", styles::NOTE).Rich().Fill({150, 12, 30, 84});
  names.playerName = Text(plate, "Name", "", styles::STRONG).Fill({150, 50, 30, 20});
  return names;
}

void BuildWinners(ui::Box& panel, ResultPanelManager& result) {
  result.winBanner = BuildBanner(panel, "Win", "win", true);
  result.perfectBanner = BuildBanner(panel, "Perfect", "perfect", true);
  result.loseBanner = BuildBanner(panel, "Lose", "lose", false);
  result.MoxtarWinPanel = BuildWinPanel(panel, "MoxtarWinPanel", "RESULT_MOXTAR_WIN", palette::CORAL);
  result.HumanWinPanel = BuildWinPanel(panel, "HumanWinPanel", "RESULT_HUMAN_WIN", palette::TEAL);
  result.nameGroup1 = BuildNameGroup(panel, "NameGroup1", {WINNERS_X, -430}, 1);
  // At 0.74 the plates are 444 wide. Centres 470 units apart leave a gap of 26, of which the right
  // plate's emblem takes about 16. Change the scale and these offsets together.
  result.nameGroup2 = BuildNameGroup(panel, "NameGroup2", {WINNERS_X - 222, -558}, TEAM_MATE_SCALE);
  result.nameGroup3 = BuildNameGroup(panel, "NameGroup3", {WINNERS_X + 248, -558}, TEAM_MATE_SCALE);
}

// ---- The replay and the rank

void BuildMap(ui::Box& parent, ResultPanelManager& result) {
  auto& map = Area(parent, "Map", Vec2(MINIMAP_VIEW_SIZE)).At({0, 62}).Scaled(MAP_SCALE);
  result.miniMapBase = Disc(map, "Base", MINIMAP_VIEW_SIZE, palette::CREAM);
  // Smaller than the cream disc by GAP, which leaves a ring of 12 units around the map. Ground and
  // icons are its children, so both are cut to the circle.
  auto& mask = Disc(map, "Mask", MINIMAP_VIEW_SIZE - GAP, palette::NIGHT).Masking();
  result.miniMapMask = mask;
  result.miniMapBg = Picture(mask, "Ground", "");
  result.miniMap = Picture(mask, "Icons", "").Sized(Vec2(MINIMAP_VIEW_SIZE));

  // Covers the map, so that a tap anywhere on it asks for the replay again. Shade and icon are its
  // children and show only with it.
  auto& again = TouchArea(map, "Again").OnClick(result, &ResultPanelManager::OnClickGameReplayButton).Hidden();
  result.replayButton = again.With(FadeIn());
  result.replayReplayButtonImage = Disc(again, "Shade", MINIMAP_VIEW_SIZE - GAP, palette::NIGHT.WithAlpha(0.45f));
  Icon(again, "Icon", "replay", 170).With(Pulse());
}

void BuildReplay(ui::Box& panel, ResultPanelManager& result, Replay::ReplayManager& replay) {
  replay.playSpeedRate = REPLAY_SPEED;

  auto& plate = Plate(panel, "Replay").Sized({LEFT_WIDTH, 760}).At(Anchor::Left, {SCREEN_MARGIN, 100});
  plate.With(SlideIn({-300, 0}, 0.2f));
  Text(plate, "Title", "RESULT_REPLAY", styles::HEADING).FontSize(48).Dock(Anchor::Top, 64, {GAP, 16});
  BuildMap(plate, result);

  // A 112-unit button and the 336-unit slider need 448 units; the column offers 500 - 2 × 24 =
  // 452.
  auto& controls = plate.Add("Controls").Dock(Anchor::Bottom, 170, {GAP, 16}).Hidden();
  replay.replayCanvas = controls;
  replay.play = IconButton(controls, "Play", "play", Hue::Leaf, 112).At(Anchor::Left);
  // Play, pause and rewind share one spot. Play alone starts visible, and whoever shows another
  // has to hide the one before.
  replay.pause = IconButton(controls, "Pause", "pause", Hue::Sky, 112).At(Anchor::Left).Hidden();
  replay.replay = IconButton(controls, "Rewind", "replay", Hue::Orange, 112).At(Anchor::Left).Hidden();
  replay.slide = SliderBar(controls, "Slider", 336, palette::BANANA).At(Anchor::TopRight, {0, -8});
  replay.timestamp = Text(controls, "Timer", "", styles::CAPTION).Sized({336, 52}).At(Anchor::BottomRight, {0, 14});
}

void BuildRank(ui::Box& panel, ResultPanelManager& result) {
  auto& plate = Plate(panel, "Rank").Sized({LEFT_WIDTH, 176}).At(Anchor::Left, {SCREEN_MARGIN, -392});
  plate.With(SlideIn({-300, 0}, 0.3f));
  RankEmblem(plate, "Emblem", result.myRankEmblemController, 168).At(Anchor::Left, {2, 0});
  result.battleRankName = Text(plate, "Name", "", styles::CAPTION).Fill({172, 18, GAP, 100});
  // The width is what remains of 500 after the margin of 24 and the 172 that the emblem takes:
  // 304. The bar thus starts right below the name.
  auto& gauge = Gauge(plate, "Bar", result.battleRankPointBar, {304, 64}).At(Anchor::BottomRight, {-GAP, 26});
  result.battleRankText = Text(gauge, "Points", "", styles::CAPTION).Fill({GAP, 4});
  // Centred 132 units below the middle of a plate that is 176 tall, so the news hangs under its
  // lower edge.
  auto& news = Text(plate, "RankUp", "", styles::NUMBER).FontSize(76).At({0, -132}).Turned(4).With(Pulse(0.08f, 0.4f));
  result.battleRankChangeText = news.Hidden();
}

// ---- The bonuses

Node& BuildGain(ui::Box& parent, const std::string& name, const std::string& icon, float width,
                Ref<ui::Label>& amount) {
  // Icon and amount share a group, so a caller can hide a gain as a whole through the node
  // returned. The label comes back through `amount`.
  auto& group = Area(parent, name, {width, 56});
  Icon(group, "Icon", icon, 50).At(Anchor::Left);
  amount = Text(group, "Amount", "", styles::NUMBER).FontSize(38).Align(Anchor::Left).Fill({54, 0, 0, 0});
  return group.GetNode();
}

// Template for one line of the list. The manager makes a line from it and fills it in through
// ResultCoinDescriptionController.
void BuildBonusLine(Node& root) {
  root.SetName("Line");
  auto& row = ui::Box::On(root).Sized({RIGHT_WIDTH, 68}).With(SlideIn({260, 0}));
  auto& line = row.Attach<ResultCoinDescriptionController>();
  Pill(row, "Back", palette::NIGHT.WithAlpha(0.8f)).Fill();
  // The right margin keeps the name off the gains: stones take 8 to 116 units from the right edge,
  // coins 116 to 292, and the name stops at 296.
  line.bonusName = Text(row, "Name", "", styles::CAPTION).FontSize(34).Align(Anchor::Left).Fill({28, 4, 296, 4});
  line.coinGroup = BuildGain(row, "Coin", "coin", 176, line.coin);
  line.stoneGroup = BuildGain(row, "Stone", "stone", 108, line.stone);
  line.coinGroup->Get<ui::Box>()->At(Anchor::Right, {-116, 0});
  line.stoneGroup->Get<ui::Box>()->At(Anchor::Right, {-8, 0});
  // Overrides the banana of the number style, so that stones and coins can be told apart.
  line.stone->SetColor(colors::WHITE);
}

void BuildBonusList(ui::Box& panel, ResultPanelManager& result) {
  auto& list = Column(panel, "Bonuses", Anchor::Right, {-SCREEN_MARGIN, 410}).Gap(6);
  // The pivot holds the top right corner still, so the list grows downwards as lines are added.
  result.resultCoinDescriptionContainer = list.Pivot(Anchor::TopRight);
  result.resultCoinDescriptionTemplate = BuildBonusLine;
}

void BuildEndButtons(ui::Box& panel, ResultPanelManager& result) {
  constexpr float HEIGHT = 156;
  auto& row = Row(panel, "Buttons", Anchor::BottomRight, {-SCREEN_MARGIN, SCREEN_MARGIN});
  auto& home = IconButton(row, "Home", "home", Hue::Sky, HEIGHT).With(PopIn()).Hidden();
  result.ReturnTopButton = home.OnClick(result, &ResultPanelManager::OnClickReturnTopButton);
  // Makes the two versions of the main button, which differ in words and icon but call the same
  // method. With a width of 680 - 156 - 24 = 500 one of them fills the column beside the home
  // button, so there is room for one at a time.
  const auto again = [&](const char* name, const char* icon, const char* key) -> ui::Box& {
    auto& button = IconTextButton(row, name, icon, key, Hue::Banana, {RIGHT_WIDTH - HEIGHT - GAP, HEIGHT});
    return button.OnClick(result, &ResultPanelManager::OnClickRestartButton).With(PopIn(0.08f)).Hidden();
  };
  result.RestartButton = again("Restart", "play", "RESULT_RESTART");
  result.ReturnRoomButton = again("ReturnRoom", "people", "RESULT_RETURN_ROOM");
}

// ---- The coin pop-up

void BuildSums(ui::Box& parent, const std::string& name, float x, Ref<ui::Label>& coins, Ref<ui::Label>& stones) {
  // Both labels go back through the references, so this has to run before anything colours or
  // fills them.
  auto& sums = Column(parent, name, Anchor::Top, {x, -120}).Gap(18);
  PriceTag(sums, "Coins", "coin", coins, {290, 80});
  PriceTag(sums, "Stones", "stone", stones, {290, 80});
}

void BuildOffer(ui::Box& window, ResultPopUpBonusController& popUp) {
  // Half the distance between the two sides. Buttons 370 wide reach from 37 to 407 on either side
  // of the middle, inside the window's half width of 460.
  constexpr float SIDE = 222;
  const Vec2 buttonSize{370, 132};
  auto& offer = Group(window, "Offer");
  popUp.bonusPanel = offer;
  BuildSums(offer, "Single", -SIDE, popUp.coinText, popUp.stoneText);
  BuildSums(offer, "Doubled", SIDE, popUp.coinText2, popUp.stoneText2);
  popUp.coinText2->SetColor(palette::BANANA);
  popUp.stoneText2->SetColor(palette::BANANA);
  // Price tags 290 wide leave 154 units free between the columns, enough for the factor and the
  // 84-unit arrow beneath it.
  PlainText(offer, "Factor", "×2", styles::NUMBER).At(Anchor::Top, {-6, -122}).With(Pulse(0.1f));
  Icon(offer, "Arrow", "arrow_right", 84).At(Anchor::Top, {-6, -200});

  auto& collect =
      TextButton(offer, "Collect", "RESULT_COLLECT", Hue::Cream, buttonSize).At(Anchor::Bottom, {-SIDE, 52});
  // Taking the single sum is the same as closing the pop-up; the other button goes through a
  // method of its own.
  collect.OnClick(popUp, &ResultPopUpBonusController::OnClickCloseButton);
  auto& twice = TextButton(offer, "Double", "RESULT_DOUBLE_UP", Hue::Banana, buttonSize).At(Anchor::Bottom, {SIDE, 52});
  twice.OnClick(popUp, &ResultPopUpBonusController::OnClickSubmitAdsButton).With(Pulse(0.03f));
}

// It sits low, over the name plates, so that the winners and the list stay in sight.
void BuildCoinPopUp(ui::Box& panel, ResultPanelManager& result) {
  auto& dimmer = Dimmer(panel, "CoinPopUp").Hidden();
  dimmer.SetAlpha(0.2f);
  // Attached to the dimmer, so the controller sits on the node that covers the panel and not on
  // the window inside it.
  auto& popUp = dimmer.Attach<ResultPopUpBonusController>();
  result.resultPopUpBonus = popUp;
  auto& window = Window(dimmer, "Window", {920, 510}).At({WINNERS_X + 45, -350});
  popUp.popupTitle = TitleRibbon(window, "", 760);
  BuildOffer(window, popUp);

  // Shares the window with the offer. The controller has a reference to each panel, so it can show
  // the one that applies.
  auto& plain = Group(window, "Plain");
  popUp.normalPanel = plain;
  PriceTag(plain, "Coins", "coin", popUp.normalCoinText, {420, 116}).At(Anchor::Top, {0, -150});
  auto& collect = TextButton(plain, "Collect", "RESULT_COLLECT").At(Anchor::Bottom, {0, 52});
  collect.OnClick(popUp, &ResultPopUpBonusController::OnClickCloseButton);
}

}  // namespace

ResultPanelManager& BuildResultPanel(ui::Box& parent, Node& sceneRoot) {
  auto& panel = Group(parent, "ResultPanel").Hidden();
  auto& result = panel.Attach<ResultPanelManager>();
  // Goes under the scene root because it consists of models, not widgets. The offset lines it up
  // with the banners and plates, which use the same x.
  result.podium = BuildPodium(sceneRoot);
  result.podium->screenOffset = {WINNERS_X, -20};
  BuildWinners(panel, result);
  BuildReplay(panel, result, sceneRoot.AddChild("ReplayManager").Add<Replay::ReplayManager>());
  BuildRank(panel, result);
  BuildBonusList(panel, result);
  BuildEndButtons(panel, result);
  // Comes last, so that its dimmer lies over all other parts of the panel.
  BuildCoinPopUp(panel, result);
  return result;
}

}  // namespace qb
