/*
 * Runs the cut-scene in which a survivor becomes a Moxtar. PlayTechnicalFinish dresses the figure,
 * moves the unit and the gems under the scene's containers, and starts timeline and sound
 * together. While it plays, the timeline drives ShakeCamera and SetDusk. SetupShowResult ends it
 * and needs the seat that PlayTechnicalFinish has stored.
 */
#include "game/match/result/technical_finish_controller.h"

#include "engine/anim/effect.h"
#include "engine/anim/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/unit_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

constexpr float SPARKLE_SCALE = 0.2f;

constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_MAGNITUDE = 0.5f;
constexpr float SHAKE_SPEED = 45;

// The haze begins just behind the scene, as the follow camera sees it.
constexpr Color DUSK_ZENITH = Color::Hex(0x140E33);
constexpr Color DUSK_HORIZON = Color::Hex(0x33246B);
constexpr float DUSK_HAZE_START = 17;
constexpr float DUSK_HAZE_END = 30;

void Attach(Node& node, Node& anchor) {
  // The parent comes first, since the zero position is then measured from the anchor.
  node.SetParent(&anchor);
  node.SetLocalPosition(Vec3(0));
}

}  // namespace

void TechnicalFinishController::OnCreate() { audioSource->volume = PlayerDataManager::Instance()->GetSEVolume(); }

void TechnicalFinishController::PlayTechnicalFinish(const Seat& unit, Action onStoped, int rarity) {
  DressMoxtar(rarity);
  unitPlayer = unit;
  Attach(*unit->playerUnit, *humanBodyContainer);
  // The index serves as both container number and treasure id, so the containers must be wired in
  // id order.
  for (int id = 0; id < Count(treasureContainers); ++id) {
    Node& gem = InGameManager::Instance()->gameStageController->GetTreasureTransform(id);
    Attach(gem, *treasureContainers[id]);
    gem.SetActive(true);
  }
  // Added before Play, so that the listener is in place whenever the timeline stops.
  playableDirector->onStopped.Add([onStoped = std::move(onStoped)](Timeline&) { Call(onStoped); });
  playableDirector->Play();
  audioSource->Play();
}

void TechnicalFinishController::DressMoxtar(int rarity) {
  MeshRenderer& figure = *moxtarSkinnedMeshRenderer;
  // The grade indexes the materials directly. METAL and GOLD share the statue's model and differ
  // by material and sparkle, SEAL has a model of its own, and PLAIN keeps the template's.
  figure.materials.at(UnitCommonController::BODY_MATERIAL) = At(moxtarMaterials, rarity);
  if (rarity != PLAIN) ReplaceModel(figure, rarity == SEAL ? *fuinMoxtarMesh : *statueMesh);
  if (rarity == GOLD) AddEffect(figure.GetNode(), "Particles/SparkleYellow").GetNode().SetLocalScale(SPARKLE_SCALE);
}

void TechnicalFinishController::SetupShowResult() {
  playableDirector->Stop();
  // The unit hangs under this container, so showing and centring the container does the same for
  // the unit.
  humanBodyContainer->SetActive(true);
  humanBodyContainer->SetLocalPosition(Vec3(0));
  unitPlayer.Unit()->ActivePersistenceBuff(Define::PersistenceBuffType::ScaleNormal);
}

void TechnicalFinishController::ShakeCamera() {
  InGameManager::Instance()->playerFollowCamera->Shake(SHAKE_SECONDS, SHAKE_MAGNITUDE, SHAKE_SPEED);
}

void TechnicalFinishController::SetDusk(float share) {
  const InGameManager& match = *InGameManager::Instance();
  // Each call blends a fresh copy of the stage's sky, so `share` is absolute and does not build
  // up. A haze start of 40 at a share of 0.5 becomes 28.5, and the stage's own sky stays as it
  // was.
  Sky sky = match.gameStageController->atmosphere->sky;
  sky.zenith = Lerp(sky.zenith, DUSK_ZENITH, share);
  sky.horizon = Lerp(sky.horizon, DUSK_HORIZON, share);
  sky.hazeStart = Lerp(sky.hazeStart, DUSK_HAZE_START, share);
  sky.hazeEnd = Lerp(sky.hazeEnd, DUSK_HAZE_END, share);
  match.playerFollowCamera->GetCamera().ownSky = sky;
}

}  // namespace qb
