#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/world/node.h"
#include "game/core/define.h"

namespace qb {

class Atmosphere;
class BreakableObjectBrokenController;
class Camera;
class NavSurface;
class SpriteRenderer;
class TreasureController;
struct Material;
struct Sky;

// The minimap camera's picture is a square of this side in the units of `mapImageSize`, centred on the stage's picture.
inline constexpr float MINIMAP_VIEW_SIZE = 500;
// The share of its colour that a stage keeps at night.
inline constexpr float NIGHT_BRIGHTNESS = 0.4f;

// Something that a unit can disguise itself as. The template stands on its origin at its size in the world, and has no
// colliders. Those that look like a unit carry a UnitCommonController.
struct Disguise {
  std::string name;
  Template build;
};

// The root of a stage's breakable objects.
class BreakableObjectSetController : public Component {
 public:
  // Each object darkens itself when it is created, so the set has nothing to change.
  void ChangeSunnyMode() {}
  void ChangeNightMode() {}

  std::shared_ptr<const Sky> skyBoxMaterial;  // may be empty
  std::vector<std::shared_ptr<Material>> changeColorMaterials;
  std::vector<std::shared_ptr<Material>> changeAlbedoMaterials;
};

// The one object through which a match reaches its stage. A treasure, its landmark and its colour stamp share one id;
// an id that names nothing throws.
class GameStageController : public Component {
 public:
  // ---- Loading

  // `finishLoad` may be empty, and runs on a later frame.
  void LoadBreakableObjectSet(int newStageId, int newBreakableObjectId, Action finishLoad);
  void ResetBreakableObjects(int newBreakableObjectId, Action finishLoad);

  int stageId = 0;
  int breakableObjectId = 0;
  Ref<BreakableObjectSetController> BreakableObjects;

  // ---- Places

  int GetNearLandMarkObjectId(Vec3 position) const;
  Vec3 GetLandMarkObjectPosition(int stampId) const;
  void RebakeHumanNavmesh();

  // The children of these four make the lists below. A stage without items has no `itemSpawnPosition`.
  Ref<Node> popMoxtarPosition, popHumanPosition, itemSpawnPosition, humanEscapePosition;
  std::vector<Ref<Node>> popMoxtarPositions, popHumanPositions, itemSpawnPositions, humanEscapePositions;
  std::vector<Ref<Node>> landMarkObjects;
  Ref<Node> stageCenter;
  Ref<NavSurface> humanNavMeshSurface;

  // ---- Treasures. Near and far count the released ones too, and of equals take the first.

  void SetupTreasure(bool isHideAllTreasure);
  void SetUpTresureFuin();
  bool CheckSpawnFuinTreasure(int treasureId) const;  // draws whether it is sealed in this match
  void ReleaseTreasure(int treasureId);
  void ReleaseTreasureAll();
  int GetTreasureCount() const;
  Node& GetTreasureTransform(int treasureId) const;  // its gem
  std::vector<int> GetNonReleaseTreasureIds() const;
  int GetNearTreasureId(Vec3 position) const;
  int GetFarTreasureId(Vec3 position) const;
  Vec3 GetNearTreasurePosition(Vec3 position) const;  // of its landmark
  Vec3 GetFarTreasurePosition(Vec3 position) const;

  std::vector<Ref<TreasureController>> treasures;

  // ---- Disguises, known everywhere by their index in `changeObjectsAll`. 0 looks like a hunter and 1 like a survivor.

  std::pair<int, Template> GetChangeObjectRandom(bool isMoxtar) const;  // never one of the unit's own side
  std::pair<int, Template> GetChangeObjectBanana() const;               // -1 and nothing when the stage has none
  const Template& GetChangeObject(int index) const;
  int GetChangeObjectsBySkillLength() const;

  std::vector<Disguise> changeObjectsBySkill, changeObjectsBreakableObj;
  std::vector<Disguise> changeObjectsAll;  // the two lists in that order

  // ---- Debris

  // A broken copy of that kind which is not in use, moved into place for the caller to spawn.
  BreakableObjectBrokenController& LoadBreakableObjectPool(const Template& brokenTemplate, int kindId, Vec3 position,
                                                           Quat rotation, Vec3 scale);

  std::map<int, std::vector<Ref<BreakableObjectBrokenController>>> breakableObjectBrokenPool;

  // ---- Looks

  void SetKanbanImage();  // puts the running event's pictures on the billboards
  void ChangeNightMode();
  void ChangeSunnyMode();

  Define::StageModeType stageModeType = Define::StageModeType::sunny;
  Ref<Camera> minimapCamera;  // draws layer::MINIMAP into its target, north up; it starts disabled
  Ref<Atmosphere> atmosphere;
  std::vector<Ref<SpriteRenderer>> kanbanList;
  std::vector<std::shared_ptr<Material>> changeColorMaterials, changeAlbedoMaterials;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine BuildBreakableObjectSet(Action finishLoad);
  void SetBrightness(float brightness);
};

}  // namespace qb
