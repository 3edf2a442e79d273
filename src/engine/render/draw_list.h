#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace qb {

class Node;

struct DrawVertex {
  Vec3 position{0};  // World space.
  Vec2 uv{0};        // (0, 0) is the top left of the texture.
  Pixel color;
};

// Unlit, two-sided, blended triangles, drawn in the order in which they are added. A list lives for one frame.
// An empty texture is plain white. The renderer joins neighbouring entries into as few draws as it can.
class DrawList {
 public:
  enum class Op { Triangles, Models, PushClip, PopClip, BeginMask, ApplyMask, PopMask };

  struct Entry {
    Op op = Op::Triangles;
    std::shared_ptr<Texture> texture{};
    Blend blend = Blend::Alpha;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    Node* root = nullptr;
    float opacity = 1;
    Vec2 clipMin{0}, clipMax{0};
  };

  // `corners` holds three indices into `points` for each triangle.
  void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> points,
                    std::span<const uint32_t> corners, Blend blend = Blend::Alpha);
  // The corners go round the quad, either way.
  void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<DrawVertex, 4>& corners,
               Blend blend = Blend::Alpha);
  // The whole texture, reaching from `center` by `halfRight` and `halfUp` in both directions.
  void AddPicture(const std::shared_ptr<Texture>& texture, Vec3 center, Vec3 halfRight, Vec3 halfUp, Pixel color,
                  Blend blend = Blend::Alpha);
  // The whole texture facing the viewer, turned anticlockwise by `roll` degrees.
  void AddBillboard(const View& view, const std::shared_ptr<Texture>& texture, Vec3 center, Vec2 size, float roll,
                    Pixel color, Blend blend = Blend::Alpha);

  // The rest counts only in a list that is painted flat on the screen (see `Painter::Placement`).

  // Draws every mesh, sprite and particle system at and below `root` at this place in the order, looking along +z
  // without perspective. Clips and masks apply to them too.
  void AddModels(Node& root, float opacity = 1);

  // Until the matching pop, draws only inside this rectangle of world x and y. Clips nest, and cost nothing.
  void PushClip(Vec2 min, Vec2 max);
  void PopClip();

  // The triangles between `BeginMask` and `ApplyMask` are not shown: from then until `PopMask`, drawing is kept to
  // where they are at least half opaque. Masks nest.
  void BeginMask();
  void ApplyMask();
  void PopMask();

  void Clear();

  const std::vector<Entry>& Entries() const { return entries; }
  const std::vector<DrawVertex>& Vertices() const { return vertices; }
  const std::vector<uint32_t>& Indices() const { return indices; }  // Into `Vertices`.

 private:
  std::vector<Entry> entries;
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace qb
