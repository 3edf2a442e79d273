/*
 * Builds the objects of a stage that can be broken. BuildBreakableSet walks the layout's breakable
 * props and has BuildBreakable make each one, with its body, model, obstacle and a child node for
 * the collider. The broken copy is not built along with it: the controller gets a function that
 * fills a node with shards when it is called. The ids that tie objects to their broken copies and
 * disguises are places in the list that BreakableKinds gives.
 */
#include "scenes/stage/breakables.h"

#include "engine/audio/audio_source.h"
#include "engine/nav/nav_volume.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/data/game_datas.h"
#include "game/core/layers.h"
#include "game/match/stage/breakable_object_broken_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "scenes/stage/terrain.h"

namespace qb {
namespace {

constexpr float OBJECT_MASS = 5;  // A hunter's blast throws this a few lengths.
constexpr float PIECE_MASS = 3;
constexpr float SOUND_RANGE = 60;
constexpr float SIGHT = 75;
constexpr float PIECE_SHARE = 0.8f;  // of its model, which leaves the pieces room to turn
constexpr float PIECE_TILT = 14;
constexpr int MOST_PIECES_ACROSS = 3;

void AddPiece(BreakableObjectBrokenController& whole, const Model& shard, Vec3 position, Quat rotation) {
  Node& node = whole.GetNode().AddChild("Piece");
  node.SetLocalPosition(position);
  node.SetLocalRotation(rotation);
  node.SetLayer(layer::BROKEN_OBJECT);
  node.SetTag(tag::BROKEN_OBJECT);
  node.Add<RigidBody>(PIECE_MASS);
  auto& piece = node.Add<BreakableObjectPieceController>();
  piece.collider = node.Add<BoxCollider>(shard.extent.Size() * PIECE_SHARE);
  piece.render = AddModel(node, shard);
  whole.breakableObjectPieces.emplace_back(piece);
}

// Fills the object's block with as many shards as fit.
void BuildBrokenCopy(Node& root, const Model& shard, Vec3 size) {
  root.SetName("BrokenCopy");
  auto& whole = root.Add<BreakableObjectBrokenController>();
  whole.breakSound = root.Add<AudioSource>("Audio/Effects/BREAK", SOUND_RANGE);

  // The division is cut down to whole numbers and held between 1 and 3 on each axis. A block 2
  // wide with shards 0.6 wide gives 3.33, so 3; a shard wider than the block gives 0, so 1.
  const glm::ivec3 counts = glm::clamp(glm::ivec3(size / shard.extent.Size()), 1, MOST_PIECES_ACROSS);
  RandomStream random;
  for (int i = 0; i < counts.x * counts.y * counts.z; ++i) {
    // Counts along x first, then y, then z. With counts of 2, 3 and 2, piece 7 gets the cell (1,
    // 0, 1).
    const Vec3 cell(i % counts.x, i / counts.x % counts.y, i / counts.x / counts.y);
    // The middle of the cell. Along x, with a size of 3 and 3 pieces, the first stands at 0.5 / 3
    // * 3 - 1.5 = -1.
    const Vec3 position = (cell + 0.5f) / Vec3(counts) * size - Flat(size) / 2.0f;
    AddPiece(whole, shard, position, AngleAxis(random.Range(-PIECE_TILT, PIECE_TILT), Normalized(position + RIGHT)));
  }
}

}  // namespace

BreakableObjectController& BuildBreakable(Node& node, const PropKind& kind, int poolId, int disguiseId) {
  const PropSolid& solid = kind.solid.value();
  node.SetLayer(layer::STAGE);
  node.Add<RigidBody>(OBJECT_MASS);

  auto& breakable = node.Add<BreakableObjectController>();
  breakable.breakableObjectId = poolId;
  breakable.breakType = kind.breakable->type;
  breakable.changeObjectIds.assign(GameDatas::GameStageDatas.Count(), disguiseId);
  breakable.intensity0 = {{0, 0}, {0.4f, 0.4f}, {0.9f, 0}};
  breakable.render = AddModel(node, *kind.model);
  breakable.render->castsShadow = true;
  breakable.render->drawDistance = SIGHT;
  breakable.navMeshObstacle = node.Add<NavObstacle>(solid.size, UP * (solid.size.y / 2));
  breakable.navMeshObstacle->SetEnabled(false);
  // Shares ownership of the shard and copies the size, so that it can run after this call has
  // returned. Kinds that are not crushed have no shard to build from.
  breakable.breakableObjectBrokenTemplate = [shard = kind.breakable->shard, size = solid.size](Node& root) {
    BuildBrokenCopy(root, *shard, size);
  };

  Node& body = node.AddChild("Collider");
  body.SetTag(tag::BREAKABLE_OBJECT);
  body.Add<BreakableObjectColliderController>().breakableObjectController = breakable;
  breakable.colliders.emplace_back(AddSolid(body, solid));
  return breakable;
}

// The pointers lead into the layout's own kinds, so they last no longer than the layout.
std::vector<const PropKind*> BreakableKinds(const StageLayout& layout) {
  std::vector<const PropKind*> kinds;
  for (const PropKind& kind : layout.kinds) {
    if (kind.breakable) kinds.push_back(&kind);
  }
  return kinds;
}

// They carve the meshes, or computer players would walk straight through them.
void BuildBreakableSet(Node& root, const StageLayout& layout) {
  root.SetName("BreakableSet");
  root.Add<BreakableObjectSetController>().skyBoxMaterial = std::make_shared<Sky>(layout.sky);
  const std::vector<const PropKind*> kinds = BreakableKinds(layout);
  for (const auto& [kind, spot] : layout.breakables) {
    // Kinds are matched by address, so props of one kind get one id and share their broken copies.
    const auto id = static_cast<int>(std::ranges::find(kinds, kind) - kinds.begin());
    BuildBreakable(spot.AddNode(root, kind->name), *kind, id, id).EnableNavMeshObstacle();
  }
}

}  // namespace qb
