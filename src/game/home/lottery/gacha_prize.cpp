// GachaAnimePanelManager: putting the prize on the stage, and taking it off again.
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/home/lottery/gacha_anime_panel_manager.h"
#include "game/home/out_game_manager.h"
#include "game/match/hud/item_icon_controller.h"
#include "game/unit/view/moxtar_animation_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

const Vec3 HUMAN_POSITION{0, 0, 0.1f};
constexpr float HUMAN_SCALE = 0.7f;

// The parent has to be set first, because the pose that follows is relative to it.
void Place(Node& model, Node* parent, Vec3 position, Quat rotation, Vec3 scale) {
  model.SetParent(parent, Keep::LocalPose);
  model.SetLocalPosition(position);
  model.SetLocalRotation(rotation);
  model.SetLocalScale(scale);
}

}  // namespace

// The pool is keyed by survivor, not by skin, so a pooled model may be wearing something else and
// the caller has to dress it. A new model belongs to the caller, who must destroy it.
Node& GachaAnimePanelManager::GetHumanObject(int itemId) {
  const SurvivorSkinParamater& skin = GameDatas::SurvivorSkinDatas[itemId];
  const OutGameManager::ModelPool& pool = OutGameManager::Instance()->survivorObjectPool;
  if (pool.contains(skin.survivorId)) return *pool.at(skin.survivorId);
  return Node::Instantiate(Resources::LoadTemplate("Survivor/survivor_" + skin.avatarId));
}

// Hunters have no fallback like that of survivors: `at` throws when the pool lacks the id. Borrow
// must run first, since it sets the controller used on the next line.
void GachaAnimePanelManager::ShowMoxtar(int moxtarId) {
  Borrow(*OutGameManager::Instance()->moxtarObjectPool.at(moxtarId), true, Vec3(0), 1);
  moxtarObjectController->moxtarAnimationController->StopRunAnimation();
}

void GachaAnimePanelManager::ShowHumanSkin(int skinId) {
  const SurvivorSkinParamater& skin = GameDatas::SurvivorSkinDatas[skinId];
  const bool isPooled = OutGameManager::Instance()->survivorObjectPool.contains(skin.survivorId);
  Borrow(GetHumanObject(skinId), isPooled, HUMAN_POSITION, HUMAN_SCALE);
  // Must stand between its neighbours: Borrow resets the loan and would wipe the skin, and
  // SetUpSurvivorSkin replaces the one that has to be remembered.
  loan.skin = moxtarObjectController->WornSkin();
  moxtarObjectController->SetUpSurvivorSkin(skin);
  moxtarObjectController->moxtarAnimationController->PlayWinAnimation();
}

void GachaAnimePanelManager::ShowItem(int itemId) {
  itemIconController =
      Node::Instantiate(ItemIconPrefab, gachaAnimationItemIconContainer.Get()).Get<ItemIconController>();
  itemIconController->SetIcon(GameDatas::ItemDatas[itemId]);
  itemIconController->OpenSilhouette();
}

// There is room for one loan. Borrowing again before ClearModelContainer would lose the first
// model's parent and pose.
void GachaAnimePanelManager::Borrow(Node& model, bool isPooled, Vec3 position, float scale) {
  modelDefaultParent = model.Parent();
  // The pose is read before Place overwrites it.
  loan = {isPooled, model.LocalPosition(), model.LocalRotation(), model.LocalScale(), nullptr};
  Place(model, modelContainer.Get(), position, Quat(1, 0, 0, 0), Vec3(scale));
  moxtarObjectController = model.Get<UnitCommonController>();
  moxtarObjectController->OpenSilhouette();
  moxtarObjectController->SetUIRenderSetting();
  // Comes last, so that the model appears already in place and as a silhouette.
  model.SetActive(true);
}

// Emptying the controller first makes a repeated call, or one after an item prize, return at once.
void GachaAnimePanelManager::ClearModelContainer() {
  const Ref<UnitCommonController> view = std::exchange(moxtarObjectController, nullptr);
  if (!view) return;
  Node& model = view->GetNode();
  model.SetActive(false);
  // A model made for this reveal has no pool to return to, so it ends here.
  if (!loan.isPooled) return model.Destroy();
  // Null for a hunter, whose look was not changed.
  if (loan.skin) view->Wear(loan.skin);
  Place(model, modelDefaultParent.Get(), loan.position, loan.rotation, loan.scale);
}

// Goes by the icon and not by its container, so it works whether the icon is still in the
// animation's container or has been moved to the other.
void GachaAnimePanelManager::ClearItemContainer() {
  if (const Ref<ItemIconController> icon = std::exchange(itemIconController, nullptr)) icon->GetNode().Destroy();
}

}  // namespace qb
