// GachaAnimePanelManager: the course of a reveal, and what it pays.
#include "game/home/lottery/gacha_anime_panel_manager.h"

#include "engine/anim/particle_emitter.h"
#include "engine/base/lists.h"
#include "engine/platform/platform.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/button.h"
#include "game/core/data/game_datas.h"
#include "game/core/define.h"
#include "game/core/settings.h"
#include "game/home/lottery/gacha_panel_manager.h"
#include "game/home/services.h"
#include "game/home/top/top_panel_manager.h"
#include "game/match/hud/item_icon_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

using namespace home;

struct GradeRow {
  Color background;
  Color light;
  // For a duplicate: a hunter that has no gear left to unlock, or a skin.
  int moxtarCoins, moxtarStones;
  int skinStones;
};

// Indexed by rarity, 0 to 4. A duplicate hunter pays coins at rarity 1 and stones from 2 up, never
// both, which suits InWords, as it names a single currency.
constexpr GradeRow GRADES[] = {
    {Color::Hex(0x1D9300), Color::Hex(0x7BE06A), 0, 0, 0},
    {Color::Hex(0x006993), Color::Hex(0x58C8FF), Define::COIN_NUM_DUPLICATE_MOXTAR_RARITY_1, 0,
     Define::COIN_NUM_DUPLICATE_HUMAN_SKIN_RARITY_1},
    {Color::Hex(0x670093), Color::Hex(0xC77DFF), 0, Define::COIN_NUM_DUPLICATE_MOXTAR_RARITY_2,
     Define::COIN_NUM_DUPLICATE_HUMAN_SKIN_RARITY_2},
    {Color::Hex(0x934000), Color::Hex(0xFF9F1C), 0, Define::COIN_NUM_DUPLICATE_MOXTAR_RARITY_3,
     Define::COIN_NUM_DUPLICATE_HUMAN_SKIN_RARITY_3},
    {Color::Hex(0xCAB78C), Color::Hex(0xFFE566), 0, Define::COIN_NUM_DUPLICATE_MOXTAR_RARITY_4,
     Define::COIN_NUM_DUPLICATE_HUMAN_SKIN_RARITY_4},
};

constexpr char DUPLICATE_KEY[] = "GACHA_RESULT_DESCRIPTION_DUPLICATE_MOXTAR";

std::string Stressed(const std::string& words) { return Localized("GACHA_RESULT_DESCRIPTION_TAGS", words); }

// Of one currency. Japanese puts nothing between its name and the number.
std::string InWords(Money amount) {
  // Coins go first: 3 coins give "3 " and the coin's name. Without coins the stones are named,
  // with the number last, as in " ×5".
  if (amount.coins > 0) return fmt::format("{}{}{}", amount.coins, IsJapanese() ? "" : " ", Localized("COIN_NAME"));
  return fmt::format("{}{}{}", Localized("GSTONE_NAME"), IsJapanese() ? "" : " ×", amount.stones);
}

}  // namespace

void GachaAnimePanelManager::OnCreate() {
  // The result is brought up by this event, which is why OnClickSkipButton has only to stop the
  // timeline.
  timelinePlayer->onStopped.Add(*this, &GachaAnimePanelManager::OnTimelineStopped);
}

void GachaAnimePanelManager::OnEnable() {
  audioSource->volume = Profile().GetSEVolume();
  // OnTimelineStopped switches this node off, so it has to be on again before the next reveal
  // plays.
  timelinePlayer->GetNode().SetActive(true);
}

// SettleGachaPrize must run first for the same prize: it leaves the description used here and the
// compensation that OnTimelineStopped plays.
void GachaAnimePanelManager::StartGachaAnimation(bool isMoxtar, bool isHumanSkin, bool /*isDuplication*/,
                                                 bool isItemStockFull, int itemId, const std::string& itemName,
                                                 int rarity) {
  // Back skips the show for as long as it runs. The handler may outlast this panel, so it holds a
  // Ref and tests it.
  Common().SetBackButtonEvent([self = Ref(*this)] {
    if (self) self->OnClickSkipButton();
  });
  Common().CloseCoinPanel();
  Audio().StopBGM();

  currentRarity = rarity;
  // A human skin arrives with a name ready to show; for other prizes the name is a key to
  // localize.
  DressStage(isHumanSkin ? itemName : Localized(itemName), settledDescription);
  // Only an item that was kept can be sold. One that met a full stock has already been paid for in
  // coins.
  sellItemButton->SetActive(!isMoxtar && !isHumanSkin && !isItemStockFull);

  moxtarObjectController = nullptr;
  isMoxtar ? ShowMoxtar(itemId) : isHumanSkin ? ShowHumanSkin(itemId) : ShowItem(itemId);
  Open();
  timelinePlayer->Play();
  audioSource->Play();
}

// Works out what is paid on top of or instead of the prize, and the words for it, without showing
// anything. Amount and text are cleared first, so a new prize that pays nothing does not repeat
// the payout of the one before.
void GachaAnimePanelManager::SettleGachaPrize(bool isMoxtar, bool isHumanSkin, bool isDuplication, bool isItemStockFull,
                                              int itemId, int rarity) {
  currentRarity = rarity;
  compensation = {};
  settledDescription.clear();
  if (isDuplication && isMoxtar) {
    settledDescription = SettleDuplicateMoxtar(itemId);
  } else if (isDuplication && isHumanSkin) {
    settledDescription = Compensate(DUPLICATE_KEY, {.stones = At(GRADES, rarity).skinStones});
  } else if (isItemStockFull) {
    settledDescription =
        Compensate("GACHA_RESULT_DESCRIPTION_ITEM_STOCK_FULL", {.coins = Define::COIN_NUM_ITEM_STOCK_FULL});
  }
}

// A duplicate hunter unlocks its next gear, and pays out only when there is none left. With a gear
// unlocked, compensation stays at zero.
std::string GachaAnimePanelManager::SettleDuplicateMoxtar(int moxtarId) {
  const GearParamater* gear = GetNextUnlockGear(moxtarId);
  if (!gear) {
    const GradeRow& grade = At(GRADES, currentRarity);
    return Compensate(DUPLICATE_KEY, {grade.moxtarCoins, grade.moxtarStones});
  }
  UnlockGear(gear->id);
  // orderId counts from 0, so the player sees the first gear as number 1.
  return Localized(DUPLICATE_KEY) +
         Stressed(Localized("GACHA_RESULT_DESCRIPTION_DUPLICATE_MOXTAR_2", gear->orderId + 1));
}

// Gives the words for it. The profile is credited at once, so that leaving during the show forfeits nothing.
std::string GachaAnimePanelManager::Compensate(std::string_view reasonKey, Money amount) {
  compensation = amount;
  Profile().IncrementCoin(amount.coins);
  Profile().IncrementStone(amount.stones);
  return Localized(reasonKey) + Stressed(InWords(amount)) + Localized("GACHA_RESULT_DESCRIPTION_ITEM_STOCK_FULL_2");
}

// Looks one place past the highest unlocked gear that is not isEx. With places 0 and 2 unlocked it
// asks for 3, so a gap is not filled; with nothing unlocked it asks for 0. Null when the hunter
// has no fitting gear at that place.
const GearParamater* GachaAnimePanelManager::GetNextUnlockGear(int unitId) {
  int next = 0;
  for (const GearParamater* gear : Profile().GetGearUnlock(unitId)) {
    if (!gear->isEx) next = std::max(next, gear->orderId + 1);
  }
  return GameDatas::GearData.Find([=](const GearParamater& gear) {
    return gear.moxtarId == unitId && gear.orderId == next && (next == 0 || !gear.isEx);
  });
}

// Everything that the result will show is made ready, and hidden.
void GachaAnimePanelManager::DressStage(const std::string& prizeName, const std::string& description) {
  const GradeRow& grade = At(GRADES, currentRarity);
  gachaAnimeResultPanelBg->SetColor(grade.background);
  // Takes the grade's colour but keeps the alpha that each light has now.
  for (const Ref<ui::Image>& light : gradeLights) light->SetColor(grade.light.WithAlpha(light->GetColor().a));
  gradeBurst->SetStartColor(grade.light);

  resultMoxtarName->SetText(prizeName);
  // At rarity 3 the stars 0, 1 and 2 are lit.
  for (int star = 0; star < Count(rarityStars); ++star) rarityStars[star]->SetActive(star < currentRarity);
  resultDescriptionText1->SetText(description);
  resultDescriptionText->SetActive(!description.empty());

  skipButton->SetActive(true);
  for (const Ref<Node>& later : {shareButton, modelContainer, itemIconContainer, gachaAnimeResultPanel}) {
    later->SetActive(false);
  }
}

void GachaAnimePanelManager::OnClickSkipButton() { timelinePlayer->Stop(); }

void GachaAnimePanelManager::OnTimelineStopped(Timeline& aDirector) {
  // From here on Back closes the result instead of skipping. The lottery panel's reference is
  // captured rather than this object, so the handler does not depend on this panel still being
  // there.
  Common().SetBackButtonEvent([lottery = gachaPanelManager] {
    if (lottery) lottery->OnClickCloseGachaAnimePanel();
  });
  aDirector.GetNode().SetActive(false);
  Common().OpenCoinPanel();

  Audio().PlaySE("GACHA_GET_MOXTAR");
  gachaAnimeResultPanel->SetActive(true);
  skipButton->SetActive(false);
  // Only a prize with a moxtarObjectController can be shared. StartGachaAnimation clears the
  // reference, so that one from an earlier reveal does not bring up the button.
  if (moxtarObjectController) {
    moxtarObjectController->CloseSilhouette();
    shareButton->SetActive(true);
  }
  if (itemIconController) {
    itemIconController->GetNode().SetParent(itemIconContainer.Get(), Keep::LocalPose);
    itemIconController->CloseSilhouette();
  }

  // Compensate has already credited the profile. These calls get the same amounts, or 0 when
  // nothing was paid.
  Common().PlayCoin(compensation.coins);
  Common().PlayStone(compensation.stones);
}

void GachaAnimePanelManager::OnClickShareButton() {
  // The file name is fixed, so a new picture takes the place of the last one.
  const std::filesystem::path picture = Platform::Get().device.dataFolder / "ss.png";
  ScreenCapture::Request(picture);
  // The name is read from the label, where DressStage has put it in the player's language.
  const std::string boast =
      Localized("SHARE_GACHA_TEXT_COMMON") + resultMoxtarName->Text() + Localized("SHARE_GACHA_TEXT_1");
  Platform::Get().storefront->Share(boast + "\n" + Settings::Current().storePage, picture);
}

void GachaAnimePanelManager::OnClickItemSaleButton() {
  // Hidden first, so that a second click cannot sell another item.
  sellItemButton->SetActive(false);
  // Takes the prize to be the last of the held items: with 6 held, index 5 is sold. This relies on
  // a new item being added at the end.
  topPanelManager->OnClickItemSaleButton(Count(Profile().GetHoldItemIds()) - 1);
}

}  // namespace qb
