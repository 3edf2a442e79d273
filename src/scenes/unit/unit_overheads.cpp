/*
 * Adds what floats above a unit: a stamp bubble made of two sprites, and a name tag on a canvas in
 * the world. Each starts as an inactive child with a controller, whose fields are then pointed at
 * the parts built here. The picture's centre is raised by half its height, which puts its lower
 * edge where the caller asked.
 */
#include "scenes/unit/unit_overheads.h"

#include "engine/render/sprite_renderer.h"
#include "game/match/hud/in_game_player_name_controller.h"
#include "game/match/hud/in_game_stamp_controller.h"
#include "scenes/kit/kit.h"

namespace qb {
namespace {

constexpr float BUBBLE_UNITS_PER_WORLD_UNIT = 90;
constexpr float TAG_UNITS_PER_WORLD_UNIT = 60;
const Vec2 TAG_SIZE{560, 76};

Node& Overhead(Node& unit, std::string name, float height) {
  Node& node = unit.AddChild(std::move(name));
  node.SetLayer(0);
  node.SetLocalPosition({0, height, 0});
  node.SetActive(false);
  return node;
}

// Shows through walls, so that hunters see where a stamp came from.
SpriteRenderer& BubbleLayer(Node& node, std::shared_ptr<Sprite> sprite, int order) {
  auto& layer = node.Add<SpriteRenderer>(std::move(sprite));
  layer.pixelsPerUnit = BUBBLE_UNITS_PER_WORLD_UNIT;
  layer.isOnTop = true;
  layer.sortingOrder = order;
  return layer;
}

}  // namespace

InGameStampController& AddStampBubble(Node& unit, float height) {
  const std::shared_ptr<Sprite> bubbleSprite = LoadSprite("Sprites/Stamps/bubble");
  auto& bubble = Overhead(unit, "StampBubble", height).Add<InGameStampController>();
  // A sprite 180 pixels high, at a default scale of 1, gives 180 / 90 * 1 / 2 = 1 unit.
  const float halfHeight = bubbleSprite->Size().y / BUBBLE_UNITS_PER_WORLD_UNIT * bubble.stampBaseScaleDefaultY / 2;

  Node& base = bubble.GetNode().AddChild("Bubble");
  base.SetLocalPosition({0, halfHeight, 0});
  bubble.stampBase = BubbleLayer(base, bubbleSprite, 1);

  Node& picture = base.AddChild("Stamp");
  picture.SetLocalPosition({0, 0.09f, 0});  // the middle of the bubble, less its tail
  picture.SetLocalScale({0.82f, 0.9f, 1});  // square again
  // Empty until a stamp is chosen. Order 2 puts it in front of the bubble, which has 1.
  bubble.stampSprite = BubbleLayer(picture, nullptr, 2);
  return bubble;
}

InGamePlayerNameController& AddNameTag(Node& unit, float height) {
  auto& tag = Overhead(unit, "NameTag", height).Add<InGamePlayerNameController>();
  tag.nameBase = tag.GetNode().AddChild("Base");

  Node& face = tag.nameBase->AddChild("Face");
  tag.canvas = ui::Canvas::InWorld(face, TAG_SIZE);
  tag.canvas->isOnTop = true;
  // Half the tag's height: 76 / 60 / 2, about 0.63 units.
  face.SetLocalPosition({0, TAG_SIZE.y / TAG_UNITS_PER_WORLD_UNIT / 2, 0});
  face.SetLocalRotation(Euler(0, 180, 0));  // The base looks at the camera, and a canvas is read from behind.
  // Brings canvas units down to world units: 560 by 76 becomes about 9.3 by 1.27.
  face.SetLocalScale(1 / TAG_UNITS_PER_WORLD_UNIT);

  auto& plate = Row(tag.canvas->Root(), "Plate").Padded({28, 2, 28, 8});
  Pill(plate, "Back").Fill().Loose();
  tag.text = Text(plate, "Name", "", styles::HEADING).FontSize(48);
  return tag;
}

}  // namespace qb
