#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/timeline.h"
#include "engine/ui/ui_fwd.h"
#include "game/home/purse.h"

namespace qb {

class AudioSource;
class GachaPanelManager;
class ItemIconController;
class ParticleEmitter;
class TopPanelManager;
class UnitCommonController;
struct GearParamater;
struct Model;

// Shows its node when the reveal's timeline reaches it.
class GachaPanelModelContainerControllerOnTimeLine : public TimeControl {
 public:
  void OnControlStart() override { GetNode().SetActive(true); }
};

// The reveal after a draw: the prize as a silhouette, then in colour. It also settles what the player gets in place of
// a prize that they cannot keep. A model is borrowed from the home scene's pools, and goes back as it came.
class GachaAnimePanelManager : public Component {
 public:
  // Credits what the player gets in place of a prize that they cannot keep, before the draw is saved. `itemId` is a
  // hunter's, a skin's or an item's. `rarity` runs from 1 to 4, and is 0 for an item.
  void SettleGachaPrize(bool isMoxtar, bool isHumanSkin, bool isDuplication, bool isItemStockFull, int itemId,
                        int rarity);
  // Shows the prize that was settled last. `itemName` is a text key, but for a skin the text itself.
  void StartGachaAnimation(bool isMoxtar, bool isHumanSkin, bool isDuplication, bool isItemStockFull, int itemId,
                           const std::string& itemName, int rarity);
  // Shows the result and counts up any compensation, whether the timeline ran out or was skipped.
  void OnTimelineStopped(Timeline& aDirector);

  void OnClickSkipButton();
  void OnClickShareButton();
  void OnClickItemSaleButton();

  void Open() { GetNode().SetActive(true); }
  void Close() { GetNode().SetActive(false); }
  void ClearModelContainer();
  void ClearItemContainer();

  // What a duplicate of this hunter unlocks; null when all of its ordinary gear is unlocked.
  static const GearParamater* GetNextUnlockGear(int unitId);
  // The survivor who wears this skin: the pooled model, or else a new one.
  static Node& GetHumanObject(int itemId);

  // --- Wired by the scene.
  Ref<GachaPanelManager> gachaPanelManager;
  Ref<TopPanelManager> topPanelManager;
  Ref<Timeline> timelinePlayer;  // Its node is active only while it runs.
  Ref<AudioSource> audioSource;
  Ref<ui::Button> skipButton;
  std::vector<Ref<ui::Image>> gradeLights;  // These and the burst take the grade's colour.
  Ref<ParticleEmitter> gradeBurst;
  Ref<Node> modelContainer;
  Template ItemIconPrefab;
  Ref<Node> gachaAnimationItemIconContainer;  // Holds the icon during the timeline.
  Ref<Node> itemIconContainer;                // Holds it afterwards.
  Ref<Node> gachaAnimeResultPanel;
  Ref<ui::Image> gachaAnimeResultPanelBg;
  Ref<ui::Label> resultMoxtarName;
  std::vector<Ref<Node>> rarityStars;
  Ref<Node> resultDescriptionText;
  Ref<ui::Label> resultDescriptionText1;
  Ref<Node> shareButton;
  Ref<ui::Button> sellItemButton;

 private:
  // How a borrowed model was.
  struct Loan {
    bool isPooled = false;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::shared_ptr<const Model> skin;  // Only a survivor's.
  };

  void OnCreate() override;
  void OnEnable() override;

  std::string SettleDuplicateMoxtar(int moxtarId);
  std::string Compensate(std::string_view reasonKey, home::Money amount);
  void DressStage(const std::string& prizeName, const std::string& description);
  void ShowMoxtar(int moxtarId);
  void ShowHumanSkin(int skinId);
  void ShowItem(int itemId);
  void Borrow(Node& model, bool isPooled, Vec3 position, float scale);

  int currentRarity = 0;
  home::Money compensation;  // In the profile already, but not yet on the displays.
  std::string settledDescription;
  Ref<UnitCommonController> moxtarObjectController;
  Ref<Node> modelDefaultParent;
  Loan loan;
  Ref<ItemIconController> itemIconController;
};

}  // namespace qb
