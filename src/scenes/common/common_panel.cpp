/*
 * Builds the shared canvas and hands its manager a reference to each part that is shown, filled or
 * hidden later. The currency displays keep their labels and effects in a component of their own,
 * while the pop-ups store theirs straight in the manager and send their clicks to its methods.
 * Every part starts hidden. The three message windows share one dimmer and one cancel button, so
 * showing a window means showing the dimmer too.
 */
#include "scenes/common/common_panel.h"

#include "engine/anim/effect.h"
#include "game/core/common_panel/currency_displays.h"
#include "game/core/common_panel_manager.h"
#include "scenes/common/help_viewer.h"
#include "scenes/kit/kit.h"

namespace qb {
namespace {

constexpr int SORTING_ORDER = 1000;
// Used for the windows and also for the area that carries the cancel button, so the button stays
// on the windows' corner when this changes.
const Vec2 POP_UP_SIZE{1440, 840};
const Vec2 CURRENCY_SIZE{330, 80};

// References to the fields of a currency's component, so that one builder can fill either the
// coins' or the stones'. The order is balance, burst, gain.
struct CurrencyWidgets {
  Ref<ui::Label>& balance;
  Ref<ParticleEmitter>& burst;
  Ref<ui::Label>& gain;
};

void BuildCurrency(ui::Box& display, const std::string& icon, const std::string& effect, CurrencyWidgets widgets) {
  PriceTag(display, "Balance", icon, widgets.balance, CURRENCY_SIZE);
  // An area without size gives the effect a node of its own, 36 units in from the display's left
  // edge, so it can be moved without moving the display.
  widgets.burst = AddEffect(Area(display, "Burst", {0, 0}).At(Anchor::Left, {36, 0}).GetNode(), effect);
  // Anchored 84 units below the top of a display that is 80 high, so the gain appears under the
  // balance and does not cover it.
  widgets.gain = PlainText(display, "Gain", "", styles::NUMBER).At(Anchor::TopRight, {-28, -84}).With(PopIn()).Hidden();
}

void BuildCurrencies(ui::Box& screen, CommonPanelManager& common) {
  // The stones take the corner. 380 units further in, less their width of 330, leaves a gap of 50
  // between the two displays.
  auto& coins = Area(screen, "Coins", CURRENCY_SIZE).At(Anchor::TopRight, {-SCREEN_MARGIN - 380, -32}).Hidden();
  auto& coin = coins.Attach<CoinManager>();
  BuildCurrency(coins, "coin", "Particles/Interface/CoinGain", {coin.coinText, coin.coinGetParticle, coin.getCoinText});
  common.coinManager = coin;

  auto& stones = Area(screen, "Stones", CURRENCY_SIZE).At(Anchor::TopRight, {-SCREEN_MARGIN, -32}).Hidden();
  auto& stone = stones.Attach<StoneManager>();
  BuildCurrency(stones, "stone", "Particles/Interface/StoneGain",
                {stone.stoneText, stone.stoneGetParticle, stone.getStoneText});
  common.stoneManager = stone;
}

ui::Image& BuildLoadingPanel(ui::Box& screen) {
  auto& panel = Backdrop(screen, "LoadingPanel", Color::Hex(0x5B3FA8)).Hidden();
  auto& bananas = Row(panel, "Bananas", Anchor::Center, {0, 70});
  // The staggered delays make the three bananas bob one after another as a wave.
  for (const float delay : {0.f, 0.14f, 0.28f}) Icon(bananas, "Banana", "banana", 170).With(Bob(34, 0.8f, delay));
  Text(panel, "Caption", "COMMON_LOADING", styles::TITLE).At({0, -130});
  return panel;
}

// A window with a message above a row of buttons. Gives the row.
ui::Stack& MessageWindow(ui::Box& dimmer, std::string name, std::string key, Ref<Node>& window,
                         Ref<ui::Label>& message) {
  auto& frame = Window(dimmer, std::move(name), POP_UP_SIZE).Hidden();
  window = frame;
  // The crest is raised 84 units to stand out over the frame's top edge. Its position is set in
  // the call that adds the gloss.
  auto& crest = Picture(frame, "Crest", "Kit/round_button").Sized({190, 190}).Tint(palette::TEAL);
  Picture(crest.At(Anchor::Top, {0, 84}), "Gloss", "Kit/round_gloss").Fill();
  Icon(crest, "Icon", "banana", 116).At({0, 8}).With(Wiggle());
  // The lower inset of 240 keeps the text clear of the buttons: the row starts 72 units up, and a
  // button 144 high ends at 216.
  message = Paragraph(frame, "Message", std::move(key), styles::STRONG).Fill({90, 120, 90, 240});
  return Row(frame, "Buttons", Anchor::Bottom, {0, 72}).Gap(48);
}

void BuildPopUps(ui::Box& screen, CommonPanelManager& common) {
  using Common = CommonPanelManager;
  auto& dimmer = Dimmer(screen, "PopUps").Hidden();
  common.commonPopUpPanel = dimmer;

  auto& review = MessageWindow(dimmer, "ReviewPopUp", "", common.requestReviewPopUp, common.requestReviewPopUpText);
  IconTextButton(review, "Bad", "mail", "COMMON_REVIEW_BAD", Hue::Sky, {520, 144})
      .OnClick(common, &Common::OnClickReviewBad);
  IconTextButton(review, "Good", "star", "COMMON_REVIEW_GOOD", Hue::Leaf, {520, 144})
      .OnClick(common, &Common::OnClickReviewGood);

  auto& tracking = MessageWindow(dimmer, "TrackingPopUp", "REQUEST_ATT_POPUP", common.requestAppTrackingPopUp,
                                 common.requestAppTrackingPopUpText);
  TextButton(tracking, "Ok", "COMMON_OK").OnClick(common, &Common::OnClickOpenRequestAppTracking);

  auto& answers = MessageWindow(dimmer, "CommonPopUp", "", common.commonPopUp, common.commonPopUpPanelText);
  // Both answers close the pop-up through the same method, and the flag tells them apart: true for
  // the ad, false for OK. The ad button starts hidden, so a plain message offers only OK.
  common.commonPopUpAdsButton = IconTextButton(answers, "Ads", "video", "COMMON_WATCH_AD", Hue::Banana, {560, 144})
                                    .OnClick(common, &Common::CloseCommonPopUp, true)
                                    .Hidden();
  common.commonPopUpSubmitButton =
      TextButton(answers, "Ok", "COMMON_OK").OnClick(common, &Common::CloseCommonPopUp, false);

  // One cancel button serves whichever window is open.
  common.commonPopUpCanselButton = CloseButton(Area(dimmer, "Corner", POP_UP_SIZE))
                                       .With(PopIn(0.12f))
                                       .OnClick(common, &Common::OnClickCancelButtonCommonPopUp);
}

}  // namespace

void BuildCommonPanel(Node& root) {
  root.SetName("CommonPanel");
  ui::Canvas& canvas = ui::Canvas::OnScreen(root, SORTING_ORDER);
  canvas.isOnTop = true;
  ui::Box& screen = canvas.Root();
  // The manager must exist before the builders run, since they store references in it. Their order
  // is also the stacking order, so a part moved up in this list ends up behind the others.
  auto& common = root.Add<CommonPanelManager>();
  BuildCurrencies(screen, common);
  common.imageScrollerPopup = BuildHelpViewer(screen);
  common.loadingPanel = BuildLoadingPanel(screen);
  BuildPopUps(screen, common);
}

}  // namespace qb
