/*
 * Bakes the meshes below a node into chunks that share materials, layer, shadow setting and place.
 * `Merger` walks the tree, copies the geometry into the root's space and destroys each renderer it
 * has copied. `MergeStaticMeshes` adds the chunk nodes only after that walk, so they are not taken
 * in themselves.
 */
#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"

namespace qb {
namespace {

struct Chunk {
  std::vector<std::shared_ptr<Material>> materials;
  int layer = 0;
  bool castsShadow = false;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

void Append(Chunk& chunk, const Mesh& mesh, const Mat4& toRoot) {
  const auto first = static_cast<uint32_t>(chunk.vertices.size());
  // Under uneven scale a normal turns differently from a position, hence a matrix of its own and
  // the normalizing below.
  const glm::mat3 turnNormal = NormalMatrix(toRoot);
  for (MeshVertex vertex : mesh.Vertices()) {
    vertex.position = toRoot * Vec4(vertex.position, 1);
    vertex.normal = glm::normalize(turnNormal * vertex.normal);
    chunk.vertices.push_back(vertex);
  }
  // A mesh counts from its own first vertex: behind 100 vertices already in the chunk, index 2
  // becomes 102.
  for (const uint32_t index : mesh.Indices()) chunk.indices.push_back(first + index);
  // A mirror turns every triangle inside out; running through the corners backwards turns it back.
  if (IsMirroring(toRoot)) std::reverse(chunk.indices.end() - std::ssize(mesh.Indices()), chunk.indices.end());
}

class Merger {
 public:
  explicit Merger(float chunkSize) : chunkSize(chunkSize) {}

  // Liveness cannot be asked for, since the tree's template may still be running.
  void Take(Node& node, const Mat4& toRoot) {
    for (const auto& component : node.Components()) {
      auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
      // Meshes with bones are left alone, since baking would freeze their pose.
      if (!renderer || !renderer->IsEnabled() || !renderer->mesh || !renderer->bones.empty()) continue;
      Append(ChunkFor(*renderer, toRoot), *renderer->mesh, toRoot);
      renderer->SetEnabled(false);
      renderer->Destroy();
    }
    for (Node* child : node.Children()) {
      if (!child->IsActive()) continue;
      Take(*child, toRoot * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
    }
  }

  std::vector<Chunk> chunks;

 private:
  Chunk& ChunkFor(const MeshRenderer& renderer, const Mat4& toRoot) {
    const Vec3 cell = renderer.mesh->BoneExtents().front().Transformed(toRoot).Center() / chunkSize;
    const int layer = renderer.GetNode().Layer();
    const auto [entry, isNew] = chunkIndices.try_emplace(
        {renderer.materials, layer, renderer.castsShadow, FloorToInt(cell.x), FloorToInt(cell.z)}, chunks.size());
    // `try_emplace` stored the old count as the index, which is just where this push puts the new
    // chunk. The reference returned lasts only until the next push.
    if (isNew) chunks.push_back({renderer.materials, layer, renderer.castsShadow});
    return chunks[entry->second];
  }

  float chunkSize;
  std::map<std::tuple<std::vector<std::shared_ptr<Material>>, int, bool, int, int>, size_t> chunkIndices;
};

}  // namespace

void MergeStaticMeshes(Node& root, float chunkSize) {
  Merger merger(chunkSize);
  // Starting from the identity leaves out the root's own pose, which the chunks get as its
  // children.
  merger.Take(root, Mat4(1));
  for (Chunk& chunk : merger.chunks) {
    Node& node = root.AddChild("Chunk");
    node.SetLayer(chunk.layer);
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(chunk.vertices), std::move(chunk.indices));
    renderer.materials = std::move(chunk.materials);
    renderer.castsShadow = chunk.castsShadow;
  }
}

}  // namespace qb
