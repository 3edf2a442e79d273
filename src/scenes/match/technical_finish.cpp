/*
 * Registers a template for the ending in which the gems close on the survivor and a Moxtar appears
 * in their place. BuildTechnicalFinish makes the nodes, stores in the controller what it works on,
 * then writes one clip of five seconds and moves it into a Timeline on the root. The clip
 * addresses nodes by name, so the names given to the nodes and those used in the clip must agree.
 * The slow turns of the halo and the gems loop on players of their own, apart from that timeline.
 */
#include "scenes/match/technical_finish.h"

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/effect.h"
#include "engine/anim/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/render/model/model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/match/result/technical_finish_controller.h"
#include "game/unit/unit_controller.h"
#include "game/unit/view/unit_common_controller.h"
#include "scenes/kit/basics.h"

namespace qb {
namespace {

// In seconds, to the scene's tune: a bell for each gem, a rising rush, and the bang.
constexpr float BELL_INTERVAL = 0.4f;
constexpr float RUSH = 2;
// The change hangs on this instant: the survivor hides, the Moxtar and the halo show, the burst
// plays and the camera shakes. Earlier keys reach up to RUSH + 0.4f, or 2.4, so this has to stay
// above that to keep the keys in order.
constexpr float BIRTH = 3;
constexpr float LENGTH = 5;

// The Moxtar is born in the air, level with the follow camera, which watches from -z.
constexpr float HEART_HEIGHT = 8.5f;
constexpr float MOXTAR_SIZE = 1.4f;
constexpr float MOXTAR_FEET_HEIGHT = 5;
constexpr float GEM_SIZE = 0.7f;

std::string GemName(int id) { return fmt::format("Gem{}", id); }

// Alters a copy, since the loaded material may serve other models, which would otherwise get the
// new queue and lose their outline too.
std::shared_ptr<Material> BodyMaterial(const std::string& path) {
  auto material = std::make_shared<Material>(*Resources::Load<Material>(path));
  material->renderQueue = BODY_QUEUE;
  material->outlineWidth = 0;
  return material;
}

void AddMoxtar(Node& parent, TechnicalFinishController& scene) {
  // The stand takes the height, the half turn and the clip's growth from 0.3 to 1, so the figure
  // inside can keep a unit scale of its own.
  Node& stand = parent.AddChild("Moxtar");
  stand.SetLocalPosition(UP * MOXTAR_FEET_HEIGHT);
  stand.SetLocalRotation(Euler(0, 180, 0));
  Node& figure = stand.AddChild("Figure");
  Resources::LoadTemplate("Moxtar/moxtar_001")(figure);
  figure.SetLocalScale(Define::DEFAULT_MOXTAR_UNIT_SCALE * MOXTAR_SIZE);
  figure.Get<Animator>()->SetBool("isWin", true);

  scene.moxtar = figure.Get<UnitCommonController>();
  scene.moxtarSkinnedMeshRenderer = scene.moxtar->skinnedMeshRenderer;
  ReplaceModel(*scene.moxtarSkinnedMeshRenderer, *Resources::Load<Model>("Etc/new_moxtar"));
  const auto plain = scene.moxtarSkinnedMeshRenderer->materials.at(UnitCommonController::BODY_MATERIAL);
  scene.moxtarMaterials = {plain, BodyMaterial("Materials/Mat_Metal"), BodyMaterial("Materials/Mat_Gold"), plain};
  scene.statueMesh = Resources::Load<Model>("Etc/new_moxtar_statue");
  const std::string& sealed = GameDatas::MoxtarDatas[TechnicalFinishController::SEALED_MOXTAR_ID].avatarId;
  scene.fuinMoxtarMesh = Resources::Load<Model>("Moxtar/moxtar_" + sealed);
}

void AddHalo(Node& parent) {
  Node& halo = parent.AddChild("Halo");
  halo.SetLocalPosition({0, HEART_HEIGHT, 3});
  Node& rays = halo.AddChild("Rays");
  auto& picture = rays.Add<SpriteRenderer>(LoadSprite("Kit/rays"));
  picture.color = palette::BANANA;
  // Makes the picture 32 units wide whatever its size in pixels: 512 pixels, for example, give 16
  // to the unit.
  picture.pixelsPerUnit = picture.sprite->Size().x / 32;
  rays.Add<ClipPlayer>(Clip().Roll("", {{0, 0}, {18, 360, Ease::Linear}}).Loop(), ClipPlayer::Start::WhenShown);
}

// The timeline whirls the "Ring". Inside it the gems also keep a slow round of their own, which outlasts the scene.
void AddGemRing(Node& parent, TechnicalFinishController& scene) {
  // The tilt, the whirl and the slow round each need a node of their own; on a single one their
  // rotations would overwrite each other.
  Node& round = parent.AddChild("Tilt").AddChild("Ring").AddChild("Round");
  round.Add<ClipPlayer>(Clip().Turn("", {{0, Vec3(0)}, {6, UP * 360.f, Ease::Linear}}).Loop(),
                        ClipPlayer::Start::WhenShown);
  for (int id = 0; id < Define::TREASURE_COUNT; ++id) {
    Node& spoke = round.AddChild("Spoke");
    // Spreads the spokes evenly: five gems would stand 72 degrees apart. A gem moves along its
    // spoke's FORWARD, so the distances in DirectGems are radii of the ring.
    spoke.SetLocalRotation(Euler(0, 360.f * static_cast<float>(id) / Define::TREASURE_COUNT, 0));
    Node& anchor = spoke.AddChild(GemName(id));
    AddEffect(anchor, "Particles/Stage/GemTrail").SetStartColor(UnitController::GetTreasureEffectStartColor(id));
    scene.treasureContainers.emplace_back(anchor);
  }
}

// Each gem drops in on its bell. The ring closes on the survivor, and flies open around the Moxtar.
void DirectGems(Clip& clip) {
  for (int id = 0; id < Define::TREASURE_COUNT; ++id) {
    const float bell = BELL_INTERVAL * static_cast<float>(id);
    const float arrival = bell + BELL_INTERVAL;
    clip.Show(GemName(id), bell);
    // Gem 2, for example, shows at 0.8 and arrives at 1.2. Arrivals have to come before the key at
    // RUSH + 0.2f, or 2.2, so these times suit five gems at most: the fifth arrives at 2.0, a
    // sixth would at 2.4.
    clip.Move(GemName(id), {{bell, {0, 9, 10}},
                            {arrival, FORWARD * 4.2f, Ease::OutCubic},
                            {RUSH + 0.2f, FORWARD * 4.8f},
                            {BIRTH, FORWARD * 0.3f, Ease::InBack},
                            {BIRTH + 0.5f, FORWARD * 5.4f, Ease::OutBack}});
    clip.Scale(GemName(id), {{0, 1}, {0.01f, GEM_SIZE}});
  }
  clip.Move("Tilt",
            {{0, UP * 1.5f}, {RUSH + 0.4f, UP * HEART_HEIGHT}, {BIRTH, UP * HEART_HEIGHT}, {LENGTH, UP * 7.2f}});
  clip.Turn("Tilt", {{0, Vec3(0)}, {RUSH, {-22, 0, 10}}, {BIRTH, {-40, 0, -20}}, {LENGTH, {-8, 0, 6}}});
  clip.Turn("Ring", {{0, Vec3(0)}, {BIRTH, UP * 1000.f, Ease::In}, {LENGTH, UP * 1300.f, Ease::OutCubic}});
}

// The survivor ends up facing as the Moxtar does, since the result camera hangs in front of their unit.
void DirectChange(Clip& clip) {
  clip.Move("Survivor", {{0.3f, Vec3(0)}, {RUSH + 0.4f, UP * 6.5f}, {BIRTH, UP * HEART_HEIGHT}});
  // From 180 to 1620 degrees is four whole turns, so the spin ends at the angle it started from,
  // the same half turn as the Moxtar's stand.
  clip.Turn("Survivor", {{0, Vec3(0)}, {0.7f, UP * 180.f}, {1.3f, UP * 180.f}, {BIRTH, UP * 1620.f, Ease::In}});
  // The jump back to full scale comes after BIRTH, when the survivor is already hidden, so it is
  // not seen.
  clip.Scale("Survivor", {{0, 1}, {RUSH + 0.4f, 1.5f}, {BIRTH, 0.3f, Ease::InBack}, {BIRTH + 0.1f, 1, Ease::Hold}});
  clip.Show("Survivor", 0, BIRTH);
  clip.Show("Moxtar", BIRTH).Scale("Moxtar", {{BIRTH, 0.3f}, {BIRTH + 0.9f, 1, Ease::OutElastic}});
  clip.Show("Halo", BIRTH).Scale("Halo", {{BIRTH, 0.1f}, {BIRTH + 0.5f, 1, Ease::OutBack}});
}

void BuildTechnicalFinish(Node& root) {
  root.SetName("TechnicalFinishAnimationContainer");
  auto& scene = root.Add<TechnicalFinishController>();
  scene.audioSource = root.Add<AudioSource>("Audio/Effects/TECHNICAL_FINISH");
  Node& animation = root.AddChild("Animation");
  scene.animationContainer = animation;
  scene.humanBodyContainer = root.AddChild("Survivor");
  AddMoxtar(animation, scene);
  AddHalo(animation);
  AddGemRing(animation, scene);
  ParticleEmitter& gather = AddEffect(animation, "Particles/Stage/FinishGather");
  ParticleEmitter& burst = AddEffect(animation, "Particles/Stage/FinishBurst");
  // Nearer to the camera than the Moxtar, while the halo, at z = 3, lies behind it.
  burst.GetNode().SetLocalPosition({0, HEART_HEIGHT, -3});

  Clip clip(LENGTH);
  DirectGems(clip);
  DirectChange(clip);
  clip.Drive("", &TechnicalFinishController::SetDusk, {{0, 0}, {1.2f, 1, Ease::OutCubic}});
  clip.Call(0, [&gather] { gather.Play(); });
  clip.Call(BIRTH, [&burst, &scene] {
    burst.Play();
    scene.ShakeCamera();
  });
  scene.playableDirector = root.Add<Timeline>(std::move(clip));
}

}  // namespace

void RegisterTechnicalFinish() {
  Resources::AddTemplate("Etc/TechnicalFinishAnimationContainer", BuildTechnicalFinish);
}

}  // namespace qb
