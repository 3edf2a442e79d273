#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date.h"
#include "engine/base/event.h"
#include "game/core/data/unit_records.h"
#include "game/home/home_panel.h"
#include "game/home/purse.h"
#include "game/home/top/moxtar_cell_dto.h"

namespace qb {

class ClipPlayer;
class CommonScrollPopUpController;
class FlaverTextController;
class MoxtarScrollView;
class RankDetailController;
class RankEmblemController;
class StateMachine;
struct Sprite;

// The panel on which the game opens: a carousel of the player's units, the ways into a match, and the pop-ups that
// name the player and unlock, equip and dress the units. Each subject below has its own source file.
//
// A hunter that is hidden has no place in the carousel, so an `index` (a place) is not always an `id`.
class TopPanelManager : public HomePanel {
 public:
  enum class SelectType { moxtar, survivor };

  static constexpr int KING_MOXTAR_ID = 33;

  // --- The small buttons, and what all pop-ups share (top_panel_manager.cpp).
  void OnClickInputSubmitButton();
  void OnClickCanselInputPopup();  // Closes whichever pop-up is open.
  // What lies on top closes, as its own cross or cancel would close it; with nothing open, the player is asked whether
  // to quit.
  void OnBackKey();
  void ClosePopUpBase() { popupPanelBase->SetActive(false); }
  void OnClickRankButton();
  void OnClickRankDescription();
  void OnClickRoomMatchRewardDescription();
  void SetCandidacySurvivorButton();
  void OnClickCandidacySurvivorButton();
  bool OnClickItemSaleButton(int holdItemId);  // A place in the list of held items. Gives whether it was sold.

  // --- The carousel's lists (top_panel_carousel.cpp).
  void LoadMoxtarList(int scrollMoxtarId);
  void LoadSurvivorList(bool isScrollEquip);
  void RefleshMoxtarList(int scrollMoxtarId);  // Also leaves survivor mode.
  void RefleshSurvivorList() { LoadSurvivorList(false); }
  void OnClickChangeSelectMode();
  bool IsSurvivorMode() const { return selectType == SelectType::survivor; }

  // --- The unit in the centre (top_panel_selection.cpp).
  int GetCurrentUnitId() const;
  // A pop-up or a match is under way. It is about the unit in the centre, which must then stay there.
  bool IsUnitPinned() const;
  bool IsHoldMoxtar(int index) const;
  bool IsHoldSurvivor(int survivorId) const;
  void SetMoxtarName(int moxtarListIndex);
  void SetMoxtarRality(int moxtarListIndex);
  void FormatMoxtarName();
  void FormatMoxtarRality();
  void OpenLockPanel(int index);  // Or hides it, for a unit that is held.
  void CloseLockPanel() { lockPanel->SetActive(false); }
  void EnablePlayButton() { SetPlayable(true); }
  void DisablePlayButton() { SetPlayable(false); }
  void EnableRoomMatchButton();  // In hunter mode only.
  void DisableRoomMatchButton();
  void OnClickMoxtarInfoButton();
  void OpenFlaverTextPanel(int unitId);  // Closes it when it is open.
  void UpdateFlaverTextPanel(int unitId);
  void CloseFlaverTextPanel();
  void OnClickFavoriteToggle(ui::Toggle& toggle);  // Sees the toggle as it was before the press.

  // --- Into a match (top_panel_rooms.cpp). The waiting room does the connecting.
  void OnClickPlayButton();
  void StartGame();
  void OnClickPlayButtonOffline();
  void OnClickTeamGameButton();
  void OpenTeamGameModePanel();
  void OnClickCreateRoomButtton();
  void OnClickCreateTeamButton() { OfferRoom(false); }
  void OnClickCreateCustomGameButton() { OfferRoom(true); }
  void CreateTeamRoom(bool isCustomGame);
  void OpenInputRoomPassPanel();
  void JoinTeamRoom();

  // --- The player's name and the daily bonus (top_panel_player.cpp).
  void OpenInputNamePanel();
  void OnClickUserNamePanel();
  void InputNameSubmit();
  void DailyBonus();
  void ShowAdsIcon(int prizeCoin, int prizeStone);
  void OnClickAdsIcon() { EndShowAds(); }
  void EndShowAds();

  // --- Unlocking units (top_panel_unlock.cpp).
  void OnClickPurchaseButton();
  static bool CheckUnlockKingMoxtar();
  void OnClickPurchaseSubmitButton();
  void OnPurchaseFailed();
  void CloseUnlockPopUp();
  // Levels are no longer sold: the info panel keeps the buttons that lead here hidden.
  void OpenLevelUpPopUp(const MoxtarParamater& moxtarParam, int level);
  void OnClickLevelUpSubmitButton();

  // --- Gear and skins (top_panel_outfit.cpp).
  void OnClickGearButton();
  void OpenGearUnlockPopUp(int gearId);
  void GearUnlockSubmit(int gearId);
  void CloseGearUnlockPopUp();
  void OnClickChangeSurvivorSkinButton();
  void ChangeSurvivorSkin(const SurvivorSkinParamater& skinData);

  // --- Wired by the scene: the player.
  Ref<ui::Label> userName;
  Ref<ui::Label> titleName;
  Ref<RankEmblemController> rankEmblemController;
  Ref<ClipPlayer> rankIconAnimation;
  Ref<Node> AdsIcon;  // The daily bonus.
  Ref<ClipPlayer> AdsIconAnimation;

  // The carousel.
  Ref<MoxtarScrollView> scrollView;
  std::shared_ptr<const StateMachine> topAnimationController;
  std::shared_ptr<const StateMachine> topHumanAnimationController;
  Ref<ui::Label> moxtarName;
  std::vector<Ref<Node>> rarityStarImages;  // Four stars, then the secret one.
  Ref<Node> lockPanel;
  Ref<Node> flaverTextPanel;
  Ref<FlaverTextController> flaverTextController;
  Ref<ui::Button> purchaseButton;
  Ref<ui::Toggle> favoriteToggle;

  // The buttons. In Japanese the play button's words are pictures.
  Ref<ui::Button> playButton;
  Ref<ui::Label> playButtonIconPlay, playButtonIconSet;
  Ref<ui::Image> playButtonIconPlayJp, playButtonIconSetJp;
  Ref<ui::Button> roomMatchButton;
  Ref<Node> GachaButton;
  Ref<Node> collaboBanner;
  Ref<ui::Image> candidacySurvivorButtonImage;
  Ref<ui::Image> selectModeChangeButtonImage;
  Ref<ui::Label> selectModeChangeButtonText;
  std::shared_ptr<Sprite> selectModeChangeButtonSpriteMoxtar, selectModeChangeButtonSpriteHuman;

  // The pop-ups: each is a child of `popupPanelBase`, and one shows at a time. Likewise the pages of `inputPanel`.
  Ref<Node> popupPanelBase;
  Ref<Node> inputPanel;
  Ref<Node> InputNamePopupPanel;  // Asks for a name or for a room id.
  Ref<ui::Label> inputPanelTitle;
  Ref<ui::InputField> inputName;
  Ref<Node> TeamGameSelectPanel;      // Create, join or play offline.
  Ref<Node> TeamGameModeSelectPanel;  // A team room or a custom room.
  Ref<Node> unlockPopup;
  Ref<ui::Label> unlockTitle, unlockDescriptionText, unlockPriceCoin, unlockPriceStone;
  Ref<ui::Button> unlockSubmitButton;
  Ref<Node> purchasResultPopup;
  Ref<ui::Label> purchasResultPopupText;
  Ref<Node> candidacySurvivorPopUp;
  Ref<RankDetailController> RankDetailPopup;
  Ref<CommonScrollPopUpController> commonScrollPopUpPanel;
  Ref<ui::Label> commonScrollPopUpTitle;

 protected:
  // top_panel_start.cpp
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  using Cells = std::vector<MoxtarCellDto>;

  void ShowPopUp(Node& popUp);
  void CloseShownPopUp();
  void ShowInputPage(Node& page);
  void AskForText(std::string_view titleKey, const std::string& text, Action submit);
  // The common pop-up outlives this panel; its answers are dropped when the panel is gone.
  void Ask(const std::string& question, Action ok, Action cancel = {});

  void ShowName();
  void ShowTitle();
  void AbolishedLevelRefund();
  void CheckLastSeason();

  void OnMoxtarLoadComplate(int scrollMoxtarId);
  void OnSurvivorLoadComplate(bool isScrollEquip);
  void ShowSelectMode();
  const Cells& ShownCells() const { return IsSurvivorMode() ? survivorListOnTopScroll : moxtarListOnTopScroll; }
  void SetPlayable(bool isPlayable);

  static void ClearRoomKind();
  void ChooseUnits() const;
  void OfferRoom(bool isCustomGame);
  void EnterRoom(bool& roomKind) const;

  void SetToday(DateTime now);
  void OfferBonus();

  void OfferSurvivor(const SurvivorParamater& survivor);
  void OfferMoxtar(const MoxtarParamater& moxtar);
  void Refuse(std::string_view reasonKey, int unitId);
  void OpenUnitUnlockPopUp(const std::string& nameKey, std::string_view questionKey, home::Money price);
  void OpenUnlockPopUp(std::string title, std::string_view questionKey, home::Money price, Action submit);
  void HideUnlockPopUp();
  void OnPurchaseComplete();
  void ShowPurchaseResult(std::string text);

  void ShowList(std::string_view titleKey);

  SelectType selectType = SelectType::moxtar;
  Cells moxtarList;  // Every row of the table, by id.
  Cells survivorList;
  Cells moxtarListOnTopScroll;  // What the carousel shows, by place.
  Cells survivorListOnTopScroll;
  std::vector<SurvivorSkinParamater> holdSurvivorSkins;

  Action inputAction;
  bool isOpenedGearUnlockPanel = false;

  std::optional<DateTime> dateTimeTmp;  // Today, according to the network.
  int adsPrizeCoin = 0;
  int adsPrizeStone = 0;
};

}  // namespace qb
