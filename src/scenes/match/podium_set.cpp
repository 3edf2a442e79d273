/*
 * Builds the set on which the winners stand: a pedestal and a slowly turning floor, under a Podium
 * that holds references to both. The whole set starts inactive and is put on the podium layer.
 * Shadows are made later from a template, with the same helper that lays the floor's glow.
 */
#include "scenes/match/podium_set.h"

#include "engine/anim/clip_player.h"
#include "engine/render/model/model.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layers.h"
#include "game/match/result/podium.h"
#include "game/match/result/result_panel_manager.h"
#include "scenes/kit/basics.h"

namespace qb {
namespace {

constexpr float FLOOR_HEIGHT = ResultPanelManager::RESULT_BACK_MOXTAR_POSITION_HEIGHT;
constexpr float FLOOR_TURN_SECONDS = 70;

void AddFlatPicture(Node& parent, const std::string& path, float width, Color color) {
  Node& node = parent.AddChild("Picture");
  // Lifted slightly, so that it does not flicker against the surface it lies on.
  node.SetLocalPosition(UP * 0.05f);
  node.SetLocalRotation(Euler(90, 0, 0));
  auto& picture = node.Add<SpriteRenderer>(LoadSprite(path));
  // Scales the picture to `width` units whatever its resolution: 380 pixels across 3.8 units make
  // 100 pixels to a unit.
  picture.pixelsPerUnit = picture.sprite->Size().x / width;
  picture.color = color;
}

void BuildShadow(Node& root) {
  root.SetName("Shadow");
  root.SetLayer(layer::PODIUM);
  AddFlatPicture(root, "Kit/disc", 3.8f, palette::NIGHT.WithAlpha(0.25f));
}

}  // namespace

Podium& BuildPodium(Node& parent) {
  Node& root = parent.AddChild("Podium");
  root.SetActive(false);
  root.SetLayer(layer::PODIUM);
  auto& podium = root.Add<Podium>();
  podium.shadowTemplate = BuildShadow;
  podium.pedestal = AddModel(root.AddChild("Pedestal"), "Etc/pedestal").GetNode();

  Node& floor = root.AddChild("Floor");
  floor.SetLocalPosition(UP * FLOOR_HEIGHT);
  podium.floor = AddModel(floor, "Etc/podium_floor");
  // Linear, and ending on a full turn, so the loop restarts without a visible jump. At 70 s a turn
  // it moves about 5 degrees a second.
  floor.Add<ClipPlayer>(Clip().Turn("", {{0, Vec3(0)}, {FLOOR_TURN_SECONDS, UP * 360.f, Ease::Linear}}).Loop(),
                        ClipPlayer::Start::WhenShown);
  // A child of the floor, so the glow turns with it.
  AddFlatPicture(floor, "Kit/glow", 34, palette::CREAM.WithAlpha(0.75f));
  return podium;
}

}  // namespace qb
