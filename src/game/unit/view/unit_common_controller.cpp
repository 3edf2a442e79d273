/*
 * Controls how a unit's model looks: its skin, silhouette, see-through ghost, particles and
 * accessories. One renderer draws the body, with a material for each part of the look, and hiding
 * works by moving the body to another layer while its node stays active. The layer to return to is
 * read once in OnStart, so the body must be on its proper layer by then, and ShowBody and
 * VisibleBody must not come earlier. Invisibility outranks hiding: HideBody and ShowBody leave an
 * invisible body alone.
 */
#include "game/unit/view/unit_common_controller.h"

#include <fmt/format.h>

#include "engine/anim/particle_emitter.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/model/model.h"
#include "engine/world/resources.h"
#include "game/core/data/unit_records.h"

namespace qb {
namespace {

struct Ghost {
  Color color;
  float size, gapSize, softness;
};

// By SilhouetteColorType.
constexpr Ghost GHOSTS[] = {
    {{0, 0, 0, 0.6f}, 2, 0, 0.35f},
    {{1, 0.3f, 0.3f, 0.7f}, 1, -0.15f, 0.75f},
    {{0.3f, 0.3f, 1, 0.7f}, 2, 0.07f, 0.35f},
};
constexpr Color FAINT_GHOST{0, 0, 0, 0.4f};
constexpr int GHOST_QUEUE = BODY_QUEUE - 1;

}  // namespace

// A skin is a whole model, most often the survivor's own in another palette. Order 0 is the model as it comes.
void UnitCommonController::SetUpSurvivorSkin(const SurvivorSkinParamater& survivorSkinParamater) {
  // For avatar "3" and order 2 this tries Tx_Survivor_3_2 first and then survivor_3. If neither
  // loads, the model keeps what it wears.
  const std::string& avatarId = survivorSkinParamater.avatarId;
  auto skin = Resources::Load<Model>(
      fmt::format("Sprites/SurvivorSkin/{0}/Tx_Survivor_{0}_{1}", avatarId, survivorSkinParamater.orderId));
  if (!skin) skin = Resources::Load<Model>("Survivor/survivor_" + avatarId);
  if (skin) Wear(skin);
}

// Builds the model anew from its resource and gives it this one's scale, layer, skin and shadow
// settings as part of the build, so the copy is complete when Instantiate returns. The seat data
// and the silhouette flag are not carried over.
Node& UnitCommonController::InstantiateCopy(Node& parent) const {
  const Template build = Resources::LoadTemplate(resourcePath);
  const auto buildAlike = [&](Node& root) {
    build(root);
    root.SetLocalScale(GetNode().LocalScale());
    root.SetLayerRecursively(GetNode().Layer());
    auto& copy = *root.Get<UnitCommonController>();
    if (wornSkin) copy.Wear(wornSkin);
    copy.ShadowProjector->cameras = ShadowProjector->cameras;
    copy.ShadowProjector->SetEnabled(ShadowProjector->IsEnabled());
  };
  return Node::Instantiate(buildAlike, &parent);
}

void UnitCommonController::OpenSilhouette() {
  // Remembered so that OnEnable can apply the look again.
  isSilhouette = true;
  BodyMaterial(BODY_MATERIAL).SetColor("_Col", colors::CLEAR);
  StopParticles();
  TintAccessories(colors::BLACK);
}

void UnitCommonController::CloseSilhouette() {
  isSilhouette = false;
  BodyMaterial(BODY_MATERIAL).SetColor("_Col", colors::WHITE.WithAlpha(0));
  // Restarts the emitters even when isNotHideParticles had kept them from being stopped.
  for (const auto& emitter : particles) emitter->Play();
  TintAccessories(colors::WHITE);
}

void UnitCommonController::OpenHideSilhouette(Define::SilhouetteColorType colorType) {
  Material& material = BodyMaterial(SEE_THROUGH_MATERIAL);
  material.renderQueue = GHOST_QUEUE;
  const auto row = static_cast<size_t>(colorType);
  // The row is unsigned, so a negative type becomes a huge number and ends here too. Only the
  // colour is set then; size, gap and softness keep their earlier values.
  if (row >= std::size(GHOSTS)) return material.SetColor("_PublicColor", FAINT_GHOST);

  material.SetColor("_PublicColor", GHOSTS[row].color);
  material.SetFloat("_PublicSize", GHOSTS[row].size);
  material.SetFloat("_PublicGapSize", GHOSTS[row].gapSize);
  material.SetFloat("_PublicSoftness", GHOSTS[row].softness);
}

void UnitCommonController::CloseHideSilhouette() { BodyMaterial(SEE_THROUGH_MATERIAL).renderQueue = 0; }

void UnitCommonController::HideBody(bool isMoxtar) {
  SetBodyLayerUnlessInvisible(isMoxtar ? HIDE_UNIT_LAYER_MOXTAR : HIDE_UNIT_LAYER_HUMAN);
}

void UnitCommonController::ShowBody() { SetBodyLayerUnlessInvisible(defaultLayer); }

// Sets the layer directly, whatever it was. The shadow and the accessories are separate nodes and
// have to be switched off on their own.
void UnitCommonController::InvisibleBody() {
  Body().SetLayer(INVISIBLE_UNIT_LAYER);
  ShowExtras(false);
  StopParticles();
}

void UnitCommonController::VisibleBody() {
  Body().SetLayer(defaultLayer);
  ShowExtras(true);
  for (const auto& emitter : particles) emitter->Play();
}

void UnitCommonController::SetUIRenderSetting() {
  // The body's queue is one above the outline's, which keeps the two in a fixed order.
  BodyMaterial(BODY_MATERIAL).renderQueue = TRANSPARENT_QUEUE + 1;
  BodyMaterial(OUTLINE_MATERIAL).renderQueue = TRANSPARENT_QUEUE;
  Body().SetLayer(0);
}

void UnitCommonController::ShowHumanXRay(float distanceRate) {
  BodyMaterial(BODY_MATERIAL).SetFloat("_Alpha", distanceRate);
}

// The emitters' nodes are activated first, since playing alone does not bring back a node that was
// switched off.
void UnitCommonController::PlayParticles() {
  for (const auto& emitter : particles) {
    emitter->GetNode().SetActive(true);
    emitter->Play();
  }
}

void UnitCommonController::StopParticles() {
  // Models with this flag keep their particles through silhouettes and invisibility.
  if (isNotHideParticles) return;
  for (const auto& emitter : particles) emitter->Stop();
}

// A model enabled again during a silhouette has its particles stopped and its accessories
// blackened once more.
void UnitCommonController::OnEnable() {
  if (!isSilhouette) return;
  StopParticles();
  TintAccessories(colors::BLACK);
}

void UnitCommonController::OnStart() { defaultLayer = Body().Layer(); }

Node& UnitCommonController::Body() const { return skinnedMeshRenderer->GetNode(); }

Material& UnitCommonController::BodyMaterial(int index) const { return skinnedMeshRenderer->OwnMaterial(index); }

// Without a worn skin, the answer is the model that the unit was built from.
std::shared_ptr<const Model> UnitCommonController::WornSkin() const {
  return wornSkin ? wornSkin : Resources::Load<Model>(resourcePath);
}

// The skin must not be null, as it is dereferenced. It is kept so that copies of this model can
// wear it too.
void UnitCommonController::Wear(std::shared_ptr<const Model> skin) {
  ReplaceModel(*skinnedMeshRenderer, *skin);
  wornSkin = std::move(skin);
}

// Keeps a hide or show that arrives during invisibility from revealing the body.
void UnitCommonController::SetBodyLayerUnlessInvisible(int layer) {
  if (Body().Layer() != INVISIBLE_UNIT_LAYER) Body().SetLayer(layer);
}

void UnitCommonController::ShowExtras(bool isShown) {
  ShadowProjector->GetNode().SetActive(isShown);
  for (const auto& accessory : accessories) accessory->GetNode().SetActive(isShown);
}

void UnitCommonController::TintAccessories(Color color) {
  for (const auto& accessory : accessories) accessory->OwnMaterial().SetColor("_BaseColor", color);
}

}  // namespace qb
