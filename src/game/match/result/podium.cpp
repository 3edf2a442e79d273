#include "game/match/result/podium.h"

#include "engine/anim/ease.h"
#include "engine/render/camera.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/geometry.h"
#include "engine/world/screen.h"
#include "game/match/result/technical_finish_controller.h"
#include "game/unit/unit_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {

struct Podium::Theme {
  Color zenith, horizon, floor;
  float pictureHeights;  // how many of the tallest figure fit between the bottom of the layout and its top
};

namespace {

// At their normal size.
constexpr float HUNTER_HEIGHT = 5;
constexpr float SURVIVOR_HEIGHT = 3;

constexpr float ZOOM_SECONDS = 0.9f;
constexpr float ZOOM_START = 0.55f;  // the picture opens on a close-up

float SizeOf(const UnitCommonController& figure) { return figure.skinnedMeshRenderer->GetNode().WorldScale().y; }

float HeightOf(const UnitController& unit) {
  return (unit.isMoxtar ? HUNTER_HEIGHT : SURVIVOR_HEIGHT) * SizeOf(*unit.characterObjectController);
}

}  // namespace

void Podium::Present(UnitController& star) {
  static constexpr Theme HUNTERS{Color::Hex(0x6A3FC0), Color::Hex(0xFF8F7A), Color::Hex(0xC765B8), 2.9f};
  static constexpr Theme SURVIVOR{Color::Hex(0x2F8FE8), Color::Hex(0xA8F0E8), Color::Hex(0x2CC4B8), 2.7f};
  Admit(star);
  Raise(*star.GetResultCamera(), star.GetNode(), HeightOf(star), star.isMoxtar ? HUNTERS : SURVIVOR);
}

void Podium::PresentNewMoxtar(Camera& resultCamera, const TechnicalFinishController& scene) {
  static constexpr Theme PERFECT{Color::Hex(0x1C1442), Color::Hex(0x5B3AA8), Color::Hex(0x3D2C85), 2.6f};
  const float height = HUNTER_HEIGHT * SizeOf(*scene.moxtar);
  scene.animationContainer->SetLayerRecursively(layer::PODIUM);
  Show(*scene.moxtar, height);
  Raise(resultCamera, scene.moxtar->GetNode(), height, PERFECT);
}

void Podium::Admit(UnitController& unit) {
  guests.emplace_back(unit);
  unit.EndBuffOrDebuff();  // nobody takes a bow in disguise
  unit.SetEnabled(false);  // or it would climb out of the stage's ground and walls
  Show(*unit.characterObjectController, HeightOf(unit));
}

// Its own shadow would fall on the stage's ground, which is not the set's.
void Podium::Show(UnitCommonController& figure, float height) {
  figure.ShadowProjector->SetEnabled(false);
  figure.CloseHideSilhouette();
  tallest = std::max(tallest, height);
  Node::Instantiate(shadowTemplate, figure.GetNode().Position(), NO_ROTATION).SetLocalScale(height / HUNTER_HEIGHT);
}

void Podium::Raise(Camera& resultCamera, const Node& feet, float height, const Theme& theme) {
  camera = resultCamera;
  starHeight = height;
  pictureHeight = tallest * theme.pictureHeights;

  const Quat heading = LookRotation(Flat(camera->GetNode().Position() - feet.Position()));
  GetNode().SetPose(feet.Position(), heading);
  GetNode().SetActive(true);
  pedestal->SetLocalScale({height / HUNTER_HEIGHT, 1, height / HUNTER_HEIGHT});
  floor->OwnMaterial().color = theme.floor;

  camera->cullingMask = LayerBit(layer::PODIUM);
  camera->ownSky = Sky{.zenith = theme.zenith,
                       .horizon = theme.horizon,
                       .toSun = heading * Vec3(0.45f, 0.7f, 0.6f),
                       .shade = {0.78f, 0.76f, 0.9f, 1},
                       .hazeStart = 42,
                       .hazeEnd = 85};
}

// Not earlier: a copy that made the catch is hidden and shown again as the result opens, which resets its animator.
void Podium::OnStart() {
  for (const Ref<UnitController>& unit : guests) unit->PlayWinningAnimation();
}

// A unit may still change its own layer, as when its move to the set takes it out of a bush.
void Podium::OnLateFrame() {
  for (const Ref<UnitController>& unit : guests) {
    if (unit) unit->bodyContainer->SetLayerRecursively(layer::PODIUM);
  }
  seconds += Time::Delta();
  if (camera) AimCamera();
}

// The picture keeps step with the interface, which shows more on one axis when the screen has another shape.
void Podium::AimCamera() const {
  const float shown = pictureHeight * Lerp(ZOOM_START, 1.f, Eased(Ease::OutCubic, seconds / ZOOM_SECONDS));
  const Vec2 fit = Screen::Size() / ui::REFERENCE_SIZE;
  const float extraHeight = std::max(1.f, fit.y / fit.x);

  Node& eye = camera->GetNode();
  const Vec3 middle = GetNode().Position() + UP * (starHeight / 2);
  const Vec2 shift = screenOffset * (shown / ui::REFERENCE_SIZE.y);
  eye.LookAt(middle + GetNode().Right() * shift.x - UP * shift.y);
  camera->fieldOfView = 2 * Degrees(std::atan(shown * extraHeight / 2 / Distance(eye.Position(), middle)));
}

}  // namespace qb
