#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/world/node.h"
#include "game/core/define_enums.h"
#include "game/core/layers.h"
#include "game/core/player_data.h"

namespace qb {

class GroundShadow;
class MeshRenderer;
class MoxtarAnimationController;
class ParticleEmitter;
struct Material;
struct Model;
struct SurvivorSkinParamater;

// The look of a unit's model, in a match or on show, and the camera shakes that its clips ask for.
class UnitCommonController final : public Component {
 public:
  static constexpr int HIDE_UNIT_LAYER_MOXTAR = layer::HIDE_UNIT_MOXTAR;
  static constexpr int HIDE_UNIT_LAYER_HUMAN = layer::HIDE_UNIT_HUMAN;
  static constexpr int INVISIBLE_UNIT_LAYER = layer::INVISIBLE_UNIT;

  static constexpr float HUMAN_UNIT_SCALE = 8;  // What a match enlarges a survivor's model by.

  // The places in the body's list of materials.
  static constexpr int SEE_THROUGH_MATERIAL = 0;
  static constexpr int BODY_MATERIAL = 1;
  static constexpr int OUTLINE_MATERIAL = 2;

  enum class ShakeAnimationType { Attack, FallDown, Jump, SpawnObject };

  // Makes it a match unit's model, with a shadow and camera shakes. The seat is copied, so it must know its unit.
  void SetPlayerData(const PlayerData& seat, bool isLocalUnit);
  void SetUpSurvivorSkin(const SurvivorSkinParamater& survivorSkinParamater);
  // For whoever dresses a borrowed model: what it wears now, and the way to put that back on.
  std::shared_ptr<const Model> WornSkin() const;
  void Wear(std::shared_ptr<const Model> skin);
  // A second model like this one under `parent`, for a disguise: the same skin, size and layer.
  Node& InstantiateCopy(Node& parent) const;

  // All black, for a unit that the player does not hold yet.
  void OpenSilhouette();
  void CloseSilhouette();
  // A coloured ghost wherever scenery hides the body.
  void OpenHideSilhouette(Define::SilhouetteColorType colorType);
  void CloseHideSilhouette();

  // Hides the body from the other side's camera. Neither touches an invisible body.
  void HideBody(bool isMoxtar);
  void ShowBody();
  // Hides it from everybody, with its shadow and whatever it wears.
  void InvisibleBody();
  void VisibleBody();

  void SetUIRenderSetting();  // For menus.
  void ShowHumanXRay(float distanceRate);

  void PlayParticles();
  void StopParticles();
  void SetIsNotHideParticles(bool isNotHide) { isNotHideParticles = isNotHide; }

  // Raised by the clips. Another unit's shake fades with its distance from the local one.
  void DoShakeCamera(ShakeAnimationType shakeAnimationType);

  std::string resourcePath;  // Of the template that built it.
  Ref<MeshRenderer> skinnedMeshRenderer;
  Ref<GroundShadow> ShadowProjector;
  std::vector<Ref<ParticleEmitter>> particles;
  std::vector<Ref<MeshRenderer>> accessories;
  bool isNotHideParticles = false;  // The particles give even an invisible unit away.
  Ref<MoxtarAnimationController> moxtarAnimationController;

 private:
  void OnEnable() override;
  void OnStart() override;

  void ListenForShakes();
  Node& Body() const;
  Material& BodyMaterial(int index) const;
  void SetBodyLayerUnlessInvisible(int layer);
  void ShowExtras(bool isShown);
  void TintAccessories(Color color);

  int defaultLayer = 0;
  bool isPlayer = false;
  std::optional<PlayerData> playerData;
  bool isSilhouette = false;
  std::shared_ptr<const Model> wornSkin;
};

// Passes on the shakes of a survivor's clips.
class HumanAnimationEventReceiver final : public Component {
 public:
  void DoShakeCamera(UnitCommonController::ShakeAnimationType shakeAnimationType) {
    unitCommonController->DoShakeCamera(shakeAnimationType);
  }

  Ref<UnitCommonController> unitCommonController;
};

}  // namespace qb
