/*
 * Registers the stages' scenes and builds them from their layouts. Loading a scene draws the
 * minimap picture and adds a StageSceneManager with one template. Running that template builds the
 * stage: terrain first, then the minimap camera, places, looks and disguises, which fill in the
 * fields of a single GameStageController. Layouts are looked up by stage id when something is
 * built, not at registration.
 */
#include "scenes/stage/stage_scenes.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "engine/world/resources.h"
#include "engine/world/scenes.h"
#include "game/core/layers.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/lightmap_template.h"
#include "game/match/stage/scenery_fader.h"
#include "game/match/stage/stage_scene_manager.h"
#include "game/match/stage/treasure_controller.h"
#include "game/unit/view/unit_common_controller.h"
#include "scenes/stage/breakables.h"
#include "scenes/stage/scenery.h"
#include "scenes/stage/stage_map.h"
#include "scenes/stage/stage_objects.h"
#include "scenes/stage/terrain.h"

namespace qb {
namespace {

constexpr const char* STAGE_FILES[] = {"forest", "city", "swamp", "laboratory", "ruins"};  // by Define::StageType

constexpr float MINIMAP_CAMERA_HEIGHT = 100;
constexpr int MINIMAP_PIXELS = 512;

// stageId must be an index into STAGE_FILES. A layout that does not load throws here, so it shows
// when a scene or a breakable set is built, not in RegisterStages.
const StageLayout& LayoutOf(int stageId) {
  const auto layout = Resources::Load<StageLayout>(STAGE_FILES[stageId]);
  if (!layout) throw std::runtime_error(fmt::format("There is no stages/{}.json", STAGE_FILES[stageId]));
  return *layout;
}

Node& AddPoints(Node& root, std::string name, const std::vector<Spot>& spots) {
  Node& anchor = root.AddChild(std::move(name));
  for (const Spot& spot : spots) spot.AddNode(anchor, "Point");
  return anchor;
}

void AddPlaces(Node& root, const StageLayout& layout, GameStageController& stage) {
  stage.stageCenter = root.AddChild("Center");
  stage.popMoxtarPosition = AddPoints(root, "HunterSpawns", layout.hunters);
  stage.popHumanPosition = AddPoints(root, "SurvivorSpawns", layout.survivors);
  stage.itemSpawnPosition = AddPoints(root, "Bananas", layout.bananas);
  stage.humanEscapePosition = AddPoints(root, "EscapePoints", layout.escapes);
  // Each spot adds one landmark and one treasure, so the two lists grow in step and an index into
  // one fits the other.
  for (const Spot& spot : layout.treasures) {
    stage.landMarkObjects.emplace_back(spot.AddNode(root, "Landmark"));
    Node& treasure = spot.AddNode(root, "Treasure");
    BuildTreasure(treasure);
    stage.treasures.push_back(treasure.Get<TreasureController>());
  }
}

Camera& AddMinimapCamera(Node& root, const StageLayout& layout) {
  Node& node = root.AddChild("MinimapCamera");
  node.SetPose(UP * MINIMAP_CAMERA_HEIGHT, Euler(90, 0, 0));
  auto& camera = node.Add<Camera>();
  // A larger mapScale narrows the view: at 2 the camera covers half the width that it covers at 1.
  camera.orthographicSize = MINIMAP_VIEW_SIZE / 2 / layout.mapScale;
  camera.cullingMask = LayerBit(layer::MINIMAP);
  camera.backdrop = Camera::Backdrop::Color;
  camera.target = Texture::Target(MINIMAP_PIXELS, MINIMAP_PIXELS);
  camera.order = -1;
  camera.SetEnabled(false);
  return camera;
}

Disguise UnitDisguise(const std::string& path, float scale) {
  // The path and scale are captured by value, so they outlive this call. The scale is set after
  // the template has run, so it replaces the one the template left on the root.
  return {path, [=](Node& root) {
            Resources::LoadTemplate(path)(root);
            root.SetLocalScale(scale);
          }};
}

void AddDisguises(const StageLayout& layout, GameStageController& stage) {
  stage.changeObjectsBySkill = {UnitDisguise("Moxtar/moxtar_001", Define::DEFAULT_MOXTAR_UNIT_SCALE),
                                UnitDisguise("Survivor/survivor_001", UnitCommonController::HUMAN_UNIT_SCALE),
                                {"NoneColliderBanana", BuildBananaDisguise}};
  for (const PropKind* kind : BreakableKinds(layout)) {
    // Captures the model and not the kind, so the template does not depend on the pointer into the
    // layout.
    const auto build = [model = kind->model](Node& root) { AddModel(root, *model).castsShadow = true; };
    stage.changeObjectsBreakableObj.push_back({kind->name, build});
  }
}

void AddLooks(Node& root, const StageLayout& layout, GameStageController& stage) {
  Node& node = root.AddChild("Scenery");
  const Scenery scenery = BuildScenery(node, layout);
  // Setup has to follow BuildScenery, so that the scenery is already under the node.
  node.Add<LightmapTemplate>().Setup();
  auto& fader = node.Add<SceneryFader>();
  for (const auto& obstacle : scenery.obstacles) fader.Watch(obstacle);
  stage.atmosphere = scenery.atmosphere;
  stage.kanbanList = scenery.signs;
  stage.changeColorMaterials = scenery.groundMaterials;
  stage.changeAlbedoMaterials = scenery.propMaterials;
}

void BuildStage(Node& root, const StageLayout& layout) {
  root.SetName("Stage");
  BuildTerrain(root, layout);
  auto& stage = root.Add<GameStageController>();
  stage.minimapCamera = AddMinimapCamera(root, layout);
  AddPlaces(root, layout, stage);
  AddLooks(root, layout, stage);
  AddDisguises(layout, stage);
}

void BuildStageScene(Node& root, int stageId) {
  const std::string map = fmt::format("stage_{}", stageId);
  Resources::Add("Sprites/MapBg/" + map, Sprite::FromSvg(map, DrawStageMap(LayoutOf(stageId))));
  auto& manager = root.AddChild("StageSceneManager").Add<StageSceneManager>();
  // Captures just the id; the layout is looked up again when the template runs.
  manager.stageTemplates = {[stageId](Node& stage) { BuildStage(stage, LayoutOf(stageId)); }};
}

}  // namespace

void RegisterStages() {
  // The id is captured by value, since the loop has moved on by the time a scene is built. For id
  // 2 the names are Stage_2 and Stage/BreakableObjects/2/BreakableSet_2_0.
  for (int id = 0; id < Count(STAGE_FILES); ++id) {
    Scenes::Register(fmt::format("Stage_{}", id), [id](Node& root) { BuildStageScene(root, id); });
    Resources::AddTemplate(fmt::format("Stage/BreakableObjects/{0}/BreakableSet_{0}_0", id),
                           [id](Node& root) { BuildBreakableSet(root, LayoutOf(id)); });
  }
}

}  // namespace qb
