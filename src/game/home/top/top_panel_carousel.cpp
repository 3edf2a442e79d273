// TopPanelManager: the two lists of the carousel, their models, and the switch between them.
#include "engine/anim/animator.h"
#include "engine/base/guard.h"
#include "engine/base/lists.h"
#include "engine/ui/button.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/core/define.h"
#include "game/home/out_game_manager.h"
#include "game/home/services.h"
#include "game/home/top/moxtar_scroll_view.h"
#include "game/home/top/top_panel_manager.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

using namespace home;
using ModelPool = OutGameManager::ModelPool;

constexpr float SURVIVOR_LOADING_OPACITY = 0.3f;

// Fills the fields that hunters and survivors share; each caller then adds what differs: the
// rarity for a hunter, `isMoxtar` for a survivor. In debug mode a unit counts as held whatever
// `held` contains.
template <class Unit>
MoxtarCellDto CellOf(const Unit& unit, const IdList& held) {
  return {.id = unit.id,
          .avatarName = unit.name,
          .avatarId = unit.avatarId,
          .isHold = Profile().isDebugMode || Contains(held, unit.id),
          .flavorText = unit.flavorText};
}

void HideAll(const ModelPool& pool) {
  for (const auto& [id, model] : pool) model->SetActive(false);
}

// Models are small enough to load within the frame, so a pool is never left half filled.
Node& LoadModel(const std::string& path, const SharedMachine& machine) {
  // The root is switched off inside the setup callback, so the model comes back inactive and does
  // not appear merely because it was loaded.
  Node& model = Node::Instantiate([&](Node& root) {
    Resources::LoadTemplate(path)(root);
    root.SetActive(false);
  });
  model.Get<Animator>()->SetMachine(machine);
  return model;
}

// The profile keeps a worn skin as an order number for each survivor, not as a skin id, so the row
// is found by avatar and order together. Without a match the table's entry 0 stands in, and the
// caller has a skin to put on either way.
const SurvivorSkinParamater& WornSkin(const MoxtarCellDto& survivor, const IdMap& wornOrders) {
  const SurvivorSkinParamater* worn = GameDatas::SurvivorSkinDatas.Find([&](const SurvivorSkinParamater& skin) {
    return skin.avatarId == survivor.avatarId && skin.orderId == wornOrders.At(survivor.id);
  });
  return worn ? *worn : GameDatas::SurvivorSkinDatas[0];
}

}  // namespace

// The cells are rebuilt on each call, but a model is loaded only for an id that the pool lacks, so
// switching back to this list reuses the models. `scrollMoxtarId` is an id; OnMoxtarLoadComplate
// turns it into a place.
void TopPanelManager::LoadMoxtarList(int scrollMoxtarId) {
  OutGameManager& manager = *OutGameManager::Instance();
  scrollView->FormatImages();
  HideAll(manager.survivorObjectPool);

  const IdList held = Profile().GetHoltAvatarId();
  moxtarList.clear();
  for (const MoxtarParamater& moxtar : GameDatas::MoxtarDatas) {
    moxtarList.emplace_back(CellOf(moxtar, held)).rarity = moxtar.rarity;
    // The cell is added before this test, because a hunter whose model is pooled already still
    // needs its cell in the new list.
    if (manager.moxtarObjectPool.contains(moxtar.id)) continue;
    manager.moxtarObjectPool[moxtar.id] = LoadModel("Moxtar/moxtar_" + moxtar.avatarId, topAnimationController);
  }
  OnMoxtarLoadComplate(scrollMoxtarId);
}

// Leaves out hidden hunters that are not held, then finds the place to scroll to among those that
// remain. An id that is not shown leaves the target at place 0.
void TopPanelManager::OnMoxtarLoadComplate(int scrollMoxtarId) {
  moxtarListOnTopScroll.clear();
  int target = 0;
  for (const MoxtarCellDto& cell : moxtarList) {
    if (GameDatas::MoxtarDatas[cell.id].isHide && !cell.isHold) continue;
    // The count is taken before the cell is added, so it is the cell's own place. With ids 0 to 3
    // and id 1 left out, id 3 finds two cells before it and gets place 2.
    if (cell.id == scrollMoxtarId) target = Count(moxtarListOnTopScroll);
    moxtarListOnTopScroll.push_back(cell);
  }
  scrollView->UpdateData(moxtarListOnTopScroll);
  scrollView->JumpTo(target);
  // Set once the list is filled and scrolled; OnSurvivorLoadComplate does the same for the other
  // list.
  Common().isLoadSceneCompleted = true;
  General().InitAds();
  Common().RequestReview();
}

void TopPanelManager::LoadSurvivorList(bool isScrollEquip) {
  OutGameManager& manager = *OutGameManager::Instance();
  // OnClickChangeSurvivorSkinButton picks from this copy and does not read the profile again, so
  // it is refilled with each load.
  holdSurvivorSkins.clear();
  for (const int id : Profile().GetHoldSurvivorSkin()) {
    // An imported profile may hold a skin that is not in this version.
    if (GameDatas::SurvivorSkinDatas.Has(id)) holdSurvivorSkins.push_back(GameDatas::SurvivorSkinDatas[id]);
  }
  const IdMap wornOrders = Profile().GetSurvivorEquipSkinList();
  const IdList held = Profile().GetHoldSurvivorId();
  // OnSurvivorLoadComplate closes this panel, so an early return added between here and that call
  // would leave it open.
  Common().OpenLoadingPanel(SURVIVOR_LOADING_OPACITY);
  scrollView->FormatImages();
  HideAll(manager.moxtarObjectPool);

  survivorList.clear();
  for (const SurvivorParamater& survivor : GameDatas::SurvivorDatas) {
    // The reference holds for this pass alone: the next emplace_back may move the cells.
    MoxtarCellDto& cell = survivorList.emplace_back(CellOf(survivor, held));
    cell.isMoxtar = false;
    if (manager.survivorObjectPool.contains(cell.id)) continue;
    Node& model = LoadModel("Survivor/survivor_" + cell.avatarId, topHumanAnimationController);
    // A model is dressed here once, when it is first loaded. Later changes reach the pooled model
    // through ChangeSurvivorSkin.
    model.Get<UnitCommonController>()->SetUpSurvivorSkin(WornSkin(cell, wornOrders));
    manager.survivorObjectPool[cell.id] = model;
  }
  OnSurvivorLoadComplate(isScrollEquip);
}

void TopPanelManager::OnSurvivorLoadComplate(bool isScrollEquip) {
  survivorListOnTopScroll = survivorList;
  scrollView->UpdateData(survivorListOnTopScroll);
  // No survivor is left out of the list, so the id is passed as the place; this relies on the
  // table's ids following its order. RefleshSurvivorList passes false and so skips the jump.
  if (isScrollEquip) scrollView->JumpTo(Profile().GetEquipSurvivor());
  Common().isLoadSceneCompleted = true;
  Common().CloseLoadingPanel();
}

void TopPanelManager::RefleshMoxtarList(int scrollMoxtarId) {
  // The mode is set before anything else, since ShowSelectMode and ShownCells both read it.
  selectType = SelectType::moxtar;
  CloseFlaverTextPanel();
  ShowSelectMode();
  LoadMoxtarList(scrollMoxtarId);
}

// The selection that each list ends with enables the room button, and only on a hunter that is held.
void TopPanelManager::OnClickChangeSelectMode() {
  Guard([&] {
    Audio().PlaySE("CHANGE_PANEL");
    if (IsSurvivorMode()) return RefleshMoxtarList(Profile().GetFavoriteMoxtarOrSelected());
    selectType = SelectType::survivor;
    CloseFlaverTextPanel();
    ShowSelectMode();
    LoadSurvivorList(true);
    DisableRoomMatchButton();
  });
}

// The mode button shows the side that it leads to. On a survivor the play button only sets the choice.
void TopPanelManager::ShowSelectMode() {
  const bool isSet = IsSurvivorMode(), isJapanese = IsJapanese();
  selectModeChangeButtonImage->SetSprite(isSet ? selectModeChangeButtonSpriteMoxtar
                                               : selectModeChangeButtonSpriteHuman);
  selectModeChangeButtonText->SetText(Localized(isSet ? "HOME_MOXTARS" : "HOME_SURVIVORS"));
  // Of these four icons exactly one shows. Survivor mode in Japanese, for example, leaves just
  // `playButtonIconSetJp`.
  playButtonIconPlay->SetActive(!isSet && !isJapanese);
  playButtonIconSet->SetActive(isSet && !isJapanese);
  playButtonIconPlayJp->SetActive(!isSet && isJapanese);
  playButtonIconSetJp->SetActive(isSet && isJapanese);
  playButton->SetColor(*Color::Parse(isSet ? Define::PLAY_BUTTON_COLOR_SET : Define::PLAY_BUTTON_COLOR_DEFAULT));
  if (!isSet) GachaButton->SetActive(true);
}

}  // namespace qb
