#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/world/node.h"
#include "game/match/seat.h"

namespace qb {

class AudioSource;
class MeshRenderer;
class Timeline;
class UnitCommonController;
struct Material;
struct Model;

// The cut-scene of a survivor who has freed every treasure: the five gems circle them, and they turn into a Moxtar.
// It is the root of the template "Etc/TechnicalFinishAnimationContainer", and stands where the survivor stood.
class TechnicalFinishController final : public Component {
 public:
  // The grades of the new Moxtar.
  enum Rarity { PLAIN, METAL, GOLD, SEAL };
  static constexpr int SEALED_MOXTAR_ID = 34;  // the hunter that the last grade sets free

  // Takes the survivor and the stage's treasures into the scene, and plays it.
  void PlayTechnicalFinish(const Seat& unit, Action onStoped, int rarity);
  // Brings the survivor's unit back, at its normal size: the result is seen through its camera.
  void SetupShowResult();

  // For the timeline.
  void ShakeCamera();
  void SetDusk(float share);  // at 1, night has swallowed all but the scene

  // ---- Wired by the template
  Ref<Node> animationContainer;
  Ref<Node> humanBodyContainer;
  std::vector<Ref<Node>> treasureContainers;  // by treasure id
  Ref<Timeline> playableDirector;
  std::vector<std::shared_ptr<Material>> moxtarMaterials;  // by rarity
  Ref<UnitCommonController> moxtar;
  Ref<MeshRenderer> moxtarSkinnedMeshRenderer;
  std::shared_ptr<Model> statueMesh;  // pale, to take the colour of a metal
  std::shared_ptr<Model> fuinMoxtarMesh;
  Ref<AudioSource> audioSource;

 private:
  void OnCreate() override;
  void DressMoxtar(int rarity);

  Seat unitPlayer;
};

}  // namespace qb
