#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/ui/ui_fwd.h"
#include "game/home/home_panel.h"
#include "game/profile/holdings.h"

namespace qb {

class GachaAnimePanelManager;
class ParticleEmitter;

// The lottery panel. A draw writes its prize into the profile at once, and then makes way for the reveal.
class GachaPanelManager : public HomePanel {
 public:
  enum class GachaType {
    normal,     // For coins: mostly items, sometimes a hunter.
    ads,        // The special lottery: always a hunter, for stones, and free after every five normal draws.
    humanSkin,  // For stones: a survivor's skin.
  };

  void Open() override;   // A beginner's first visit also opens the tutorial.
  void Close() override;  // The help pages go with the panel.
  void OnClickReturnTopButton();

  // --- Drawing. The buttons take the price, or say that it cannot be paid.
  void OnClickGachaButton();
  void OnClickAdsGachaButton();
  void OnClickHumanSkinGachaButton();
  // Draws and credits the prize. Its reveal waits until the draw has been saved.
  void Gacha(GachaType gachaType);
  void OnClickCloseGachaAnimePanel();
  void CheckBonusCounter();  // Shows whether the special lottery is free.

  // --- Explanations.
  void OpenGachaRatePopup();
  void CloseGachaRatePopup();
  void OnClickGachaTutorialButton();

  // --- Enough taps on both of two invisible buttons switch the profile's debug mode.
  void OnClickHidden1Button() { CountHiddenTap(debugCounter1); }
  void OnClickHidden2Button() { CountHiddenTap(debugCounter2); }
  void GetAllMoxtar();

  // --- Wired by the scene.
  Ref<GachaAnimePanelManager> gachaAnimePanelManager;
  Ref<ui::Label> gachaPriceText;
  Ref<ui::Label> specialGachaPriceText;
  Ref<ui::Button> specialGachaButton;  // Has a ClipPlayer, which runs while the draw is free.
  Ref<Node> specialGachaLock;
  Ref<Node> specialGachaOpen;
  Ref<ui::Label> specialGachaCounter;
  Ref<ParticleEmitter> unlockSpecialGachaParticle;
  Ref<Node> ratePopup;
  std::array<Ref<ui::Label>, 4> normalGachaRateTexts;     // An item, then grades 1 to 3.
  std::array<Ref<ui::Label>, 4> specialGachaRateTexts;    // Grades 1 to 4.
  std::array<Ref<ui::Label>, 4> humanSkinGachaRateTexts;  // Likewise.

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnBackKey();

  IdList& MoxtarPool(int grade);
  IdList& HumanSkinPool(int grade);
  void FillPools();
  void RevealAndHide();
  void WinMoxtar(int grade);
  void WinHumanSkin(int grade);
  void WinItem();
  void Settle(bool isMoxtar, bool isHumanSkin, bool isDuplication, bool isItemStockFull, int itemId,
              const std::string& itemName, int rarity);
  void CountHiddenTap(int& counter);

  // The ids that can be won, by grade.
  IdList moxtarIdList, rareMoxtarIdList, superRareMoxtarIdList, ultraRareMoxtarIdList;
  IdList humanSkinIdList, rareHumanSkinIdList, superRareHumanSkinIdList, ultraRareHumanSkinIdList;
  IdList itemIdList;

  int debugCounter1 = 0;
  int debugCounter2 = 0;
  Action reveal;  // of the prize drawn last, until it is shown
};

}  // namespace qb
