/*
 * Builds what is seen of a stage but never moves, and gathers handles to it in a Scenery. The
 * ground becomes one mesh for each pattern, with its coats stacked at slightly different heights.
 * Props are sorted into four groups by size and by distance beyond the boundary. Three groups are
 * merged into chunks once they are full, which destroys the single props; the tall ones stay
 * whole, so that each can be an obstacle of its own to the camera.
 */
#include "scenes/stage/scenery.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/base/ordered_map.h"
#include "engine/world/resources.h"

namespace qb {
namespace {

constexpr float TILE_SIZE = 16;
constexpr float TOP_COAT_HEIGHT = 0.02f;  // under the units' shadows
constexpr float COAT_THICKNESS = 0.0015f;

constexpr float SMALL_CHUNK_SIZE = 16;
constexpr float LOW_CHUNK_SIZE = 20;
constexpr float FAR_CHUNK_SIZE = 44;
constexpr float SMALL_PROP_HEIGHT = 1.7f;  // Flowers and pebbles: they throw no shadow, and show only nearby.
constexpr float SMALL_PROP_SIGHT = 28;
// Shares of the haze's depth beyond which props are left out. Low props are behind others by then.
constexpr float LOW_PROP_SIGHT = 0.57f;
constexpr float FAR_PROP_SIGHT = 0.85f;
constexpr float CAMERA_HEIGHT = 6.6f;   // the lowest that it usually is
constexpr float CAMERA_OVERSHOOT = 11;  // the furthest that it gets beyond the boundary

constexpr int SIGN_PICTURES = 3;

struct MeshParts {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

void AddPatch(MeshParts& mesh, const Polygon& patch, Color color, float height) {
  for (std::array<Vec2, 3> triangle : Triangulate(patch)) {
    // Gives the triangles one winding, whichever way round the patch was listed, so that they all
    // face the same way.
    if (SignedArea({triangle.begin(), triangle.end()}) > 0) std::swap(triangle[1], triangle[2]);
    for (const Vec2 corner : triangle) {
      mesh.indices.push_back(Count(mesh.vertices));
      // Texture coordinates come from the place on the stage and not from the patch, so a pattern
      // runs on unbroken from one patch to the next. A corner at (8, 4) gets (0.5, -0.25).
      mesh.vertices.push_back({{corner.x, height, corner.y}, UP, Vec2(corner.x, -corner.y) / TILE_SIZE, color});
    }
  }
}

// One mesh for each pattern. They are drawn last and from the top down, so that few pixels are painted twice.
void BuildGround(Node& root, const StageLayout& layout, Scenery& scenery) {
  OrderedMap<std::string, MeshParts> meshes;
  float height = TOP_COAT_HEIGHT;
  // Goes from the last coat, which lies on top, to the first. With 10 coats the top one lies at
  // 0.02 and the bottom one at 0.0065. Colours go into the vertices, so coats of different colours
  // can share a mesh.
  for (auto coat = layout.ground.rbegin(); coat != layout.ground.rend(); ++coat, height -= COAT_THICKNESS) {
    for (const Polygon& patch : coat->patches) AddPatch(meshes[coat->pattern], patch, coat->color, height);
  }
  for (const auto& [pattern, parts] : meshes) {
    const auto material = std::make_shared<Material>();
    material->texture = Resources::Load<Texture>("Stage/Ground/" + pattern);
    material->renderQueue = SCENERY_QUEUE + 1 + Count(scenery.groundMaterials);
    root.AddChild(pattern).Add<MeshRenderer>(std::make_shared<Mesh>(parts.vertices, parts.indices), material);
    scenery.groundMaterials.push_back(material);
  }
}

// The sign hangs under the root and not under its prop, because merging destroys the props of a
// group. The outer node takes the prop's spot, so the picture's offset turns and scales with the
// prop.
void HangSign(Node& root, const Prop& prop, Scenery& scenery) {
  Node& node = prop.spot.AddNode(root, "Billboard").AddChild("Picture");
  node.SetLocalPosition(*prop.kind->sign);
  node.SetLocalRotation(AngleAxis(180, UP));
  const std::string picture = fmt::format("Sprites/Kanban/poster_{}", Count(scenery.signs) % SIGN_PICTURES);
  scenery.signs.emplace_back(node.Add<SpriteRenderer>(Resources::Load<Sprite>(picture)));
}

// Leaves only the merged meshes under `group`.
void Merge(Node& group, float chunkSize, float drawDistance) {
  // The list is taken before merging, which puts the chunks under the same group; otherwise they
  // would be destroyed as well.
  const std::vector<Node*> props = group.Children();
  MergeStaticMeshes(group, chunkSize);
  for (Node* prop : props) prop->Destroy();
  for (const auto& chunk : group.GetAllInChildren<MeshRenderer>()) chunk->drawDistance = drawDistance;
}

// The backdrop does without outlines. Only a flight takes the camera into it, and then a whole chunk turns to glass.
void MergeBackdrop(Node& group, float drawDistance, Scenery& scenery) {
  // The extents have to be noted before the merge, which destroys the props that they come from.
  std::vector<Extent> props;
  for (const auto& prop : group.GetAllInChildren<MeshRenderer>()) props.push_back(prop->WorldExtent());
  Merge(group, FAR_CHUNK_SIZE, drawDistance);
  for (const auto& chunk : group.GetAllInChildren<MeshRenderer>()) {
    // Props just destroyed can still turn up among the children here, and must not be taken for
    // chunks.
    if (chunk->IsDoomed()) continue;
    chunk->OwnMaterial().outlineWidth = 0;
    scenery.propMaterials.push_back(chunk->materials.front());
    const Extent whole = chunk->WorldExtent();
    scenery.obstacles.push_back({chunk});
    for (const Extent& prop : props) {
      const Vec3 middle = prop.Center();
      // A middle that clamping leaves alone lies within the chunk. Where the extents of chunks
      // overlap, a prop can be listed under more than one.
      if (glm::clamp(middle, whole.min, whole.max) == middle) scenery.obstacles.back().props.push_back(prop);
    }
  }
}

void BuildProps(Node& root, const StageLayout& layout, Scenery& scenery) {
  Node &small = root.AddChild("Small"), &low = root.AddChild("Low");
  Node &tall = root.AddChild("Tall"), &far = root.AddChild("Far");
  for (const Prop& prop : layout.scenery) {
    const Model& model = *prop.kind->model;
    const float height = model.extent.max.y * prop.spot.scale.y;
    const bool isFar = layout.Overshoot(prop.spot.Ground()) > CAMERA_OVERSHOOT;
    const bool isSmall = height < SMALL_PROP_HEIGHT && !prop.kind->solid;
    // The order decides. A flower 1.2 high is small even far outside, while a crate 3 high is low
    // at 5 beyond the boundary and far at 12. Something solid is never small, however low it is.
    Node& group = isSmall ? small : isFar ? far : height < CAMERA_HEIGHT ? low : tall;

    MeshRenderer& renderer = AddModel(prop.spot.AddNode(group, prop.kind->name), model);
    renderer.castsShadow = !isFar && !isSmall;
    renderer.drawDistance = layout.sky.hazeEnd * FAR_PROP_SIGHT;
    if (&group == &tall) scenery.obstacles.push_back({renderer, {renderer.WorldExtent()}});
    if (prop.kind->sign) HangSign(root, prop, scenery);
    // Models can share a material, which is listed once.
    if (!Contains(scenery.propMaterials, model.material)) scenery.propMaterials.push_back(model.material);
  }
  // Merging waits until the groups are full. With a haze that ends at 100, small props show up to
  // 28 away, low ones up to 57 and the backdrop up to 85.
  Merge(small, SMALL_CHUNK_SIZE, SMALL_PROP_SIGHT);
  Merge(low, LOW_CHUNK_SIZE, layout.sky.hazeEnd * LOW_PROP_SIGHT);
  MergeBackdrop(far, layout.sky.hazeEnd * FAR_PROP_SIGHT, scenery);
}

}  // namespace

Scenery BuildScenery(Node& root, const StageLayout& layout) {
  Scenery scenery;
  scenery.atmosphere = root.Add<Atmosphere>();
  scenery.atmosphere->sky = layout.sky;
  BuildGround(root.AddChild("Ground"), layout, scenery);
  BuildProps(root.AddChild("Props"), layout, scenery);
  return scenery;
}

}  // namespace qb
