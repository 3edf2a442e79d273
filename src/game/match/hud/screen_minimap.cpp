/*
 * Controls the small map: its background for a stage, its frame and camera, the jamming effect and
 * the treasure icons. Showing the map takes three parts: the frame, the camera that draws into a
 * texture and the image that displays it. Jamming swaps that image for a glitch picture and stops
 * the camera, but leaves the frame alone. The animated versions use the plain open and close, one
 * before the scaling and the other after it.
 */
#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/world/resources.h"
#include "game/core/audio_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/widgets/ui_object_move_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/treasure_displays.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/treasure_icon_controller.h"

namespace qb {
namespace {

bool IsSquareStage() { return GameDatas::GameStageDatas[InGameManager::Instance()->stageId].isSquare; }

}  // namespace

ui::Image& InGameUIManager::MapFrame() const { return *miniMapBase->GetNode().Get<ui::Image>(); }

void InGameUIManager::SetMinimapBGImage(int stageId) {
  // An unknown stage leaves the former background and icons in place.
  if (!GameDatas::GameStageDatas.Has(stageId)) return;
  const GameStageParamter& stage = GameDatas::GameStageDatas[stageId];
  miniMapBg->SetSize(stage.mapImageSize);
  MapFrame().SetAlpha(stage.isSquare ? 0 : 1);
  miniMapBg->SetSprite(Resources::Load<Sprite>("Sprites/MapBg/stage_" + std::to_string(stageId)));
  minimapTreasureIconsController->Init(stageId);
}

std::shared_ptr<Sprite> InGameUIManager::GetMiniMapSprite() const { return miniMapBg->GetSprite(); }

Vec2 InGameUIManager::GetMapBasePosition() const { return MapFrame().Position(); }

// There is no camera until a stage has loaded.
void InGameUIManager::EnableMinimapCamera(bool isEnabled) {
  if (!minimapCamera) return;
  minimapCamera->SetEnabled(isEnabled);
  // Handed over on each call, so the image follows the camera in use now.
  miniMap->SetTexture(minimapCamera->target);
}

void InGameUIManager::ShowMinimapBase(bool isShown) {
  MapFrame().SetActive(isShown);
  EnableMinimapCamera(isShown);
}

void InGameUIManager::OpenMinimap() {
  ShowMinimapBase(true);
  miniMap->SetActive(true);
}

void InGameUIManager::CloseMinimap() {
  ShowMinimapBase(false);
  miniMap->SetActive(false);
}

void InGameUIManager::OpenMinimapWithAnimation() {
  OpenMinimap();
  miniMapBase->GetNode().SetLocalScale(0);
  miniMapBase->StartScale({1, 1}, [] {});  // in place of the end of a closing that is still under way
}

void InGameUIManager::CloseMinimapWithAnimation() {
  // The map stays active until the shrinking ends; hiding it at once would leave no animation to
  // see.
  miniMapBase->StartScale({0, 0}, [this] { CloseMinimap(); });
}

void InGameUIManager::ShowJamming(bool isJammed) {
  EnableMinimapCamera(!isJammed);
  miniMap->SetActive(!isJammed);
  glitchImage->SetActive(isJammed);
}

void InGameUIManager::StartJammingMap() {
  if (InGameManager::Instance()->isEndGame) return;
  ShowJamming(true);
  if (IsSquareStage()) glitchMaskSquare->SetActive(true);
}

void InGameUIManager::EndJammingMap() {
  ShowJamming(false);
  if (IsSquareStage()) glitchMaskSquare->SetActive(false);
}

// Unlike EndJammingMap, this does not look up the stage, so it does not depend on which one is
// set.
void InGameUIManager::ResetJammingMap() { ShowJamming(false); }

void InGameUIManager::SetupTreasureIcons() {
  for (const Ref<TreasureIconController>& icon : treasureIcons) icon->Initialize();
}

void InGameUIManager::ChangeTreasureIcon(int treasureId) {
  // An id with no icon is ignored before it can index the list.
  if (!HasIndex(treasureIcons, treasureId)) return;
  treasureIcons[treasureId]->Release();
  minimapTreasureIconsController->Release(treasureId);
  // The icons are released for either side; the sound and the cut-in are kept from an escaper.
  if (InGameManager::Instance()->isEscaper) return;
  AudioManager::Instance()->PlaySE("STOLEN_TREASURE");
  lostTreasureCutIn->PlayCutIn(treasureId);
}

}  // namespace qb
