/*
 * Records a frame's drawing as a sequence of entries, with the triangles' vertices and indices in
 * two shared arrays. The quad, picture and billboard calls each build on the one before and end in
 * `AddTriangles`. Models, clips and masks are entries of their own, so their place among the
 * triangles is kept.
 */
#include "engine/render/draw_list.h"

namespace qb {

void DrawList::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const DrawVertex> points,
                            std::span<const uint32_t> corners, Blend blend) {
  if (corners.empty()) return;
  const auto firstVertex = static_cast<uint32_t>(vertices.size());
  // Only the last entry can be extended. A clip, mask or model in between starts a new one even
  // for the same texture, or triangles would move across it.
  const bool continues = !entries.empty() && entries.back().op == Op::Triangles && entries.back().texture == texture &&
                         entries.back().blend == blend;
  if (!continues) {
    entries.push_back({.texture = texture,
                       .blend = blend,
                       .firstVertex = firstVertex,
                       .firstIndex = static_cast<uint32_t>(indices.size())});
  }
  entries.back().vertexCount += points.size();
  entries.back().indexCount += corners.size();
  vertices.insert(vertices.end(), points.begin(), points.end());
  // Indices count from the start of the whole vertex array, not from the entry's first vertex. A
  // second quad after four vertices is stored as 4, 5, 6, 4, 6, 7.
  for (const uint32_t corner : corners) indices.push_back(firstVertex + corner);
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const std::array<DrawVertex, 4>& corners, Blend blend) {
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static constexpr uint32_t HALVES[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(texture, corners, HALVES, blend);
}

void DrawList::AddPicture(const std::shared_ptr<Texture>& texture, Vec3 center, Vec3 halfRight, Vec3 halfUp,
                          Pixel color, Blend blend) {
  AddQuad(texture,
          {{{center - halfRight + halfUp, {0, 0}, color},
            {center + halfRight + halfUp, {1, 0}, color},
            {center + halfRight - halfUp, {1, 1}, color},
            {center - halfRight - halfUp, {0, 1}, color}}},
          blend);
}

void DrawList::AddBillboard(const View& view, const std::shared_ptr<Texture>& texture, Vec3 center, Vec2 size,
                            float roll, Pixel color, Blend blend) {
  const float cos = std::cos(Radians(roll)), sin = std::sin(Radians(roll));
  // Turns both axes together: at 90 degrees, right becomes up and up becomes left. Sizes are
  // halved because `AddPicture` reaches out both ways from the centre.
  AddPicture(texture, center, (view.right * cos + view.up * sin) * (size.x / 2),
             (view.up * cos - view.right * sin) * (size.y / 2), color, blend);
}

void DrawList::AddModels(Node& root, float opacity) {
  // Only a pointer is kept, so the node must live until the list has been drawn or cleared.
  entries.push_back({.op = Op::Models, .root = &root, .opacity = opacity});
}

void DrawList::PushClip(Vec2 min, Vec2 max) { entries.push_back({.op = Op::PushClip, .clipMin = min, .clipMax = max}); }
void DrawList::PopClip() { entries.push_back({.op = Op::PopClip}); }

void DrawList::BeginMask() { entries.push_back({.op = Op::BeginMask}); }
void DrawList::ApplyMask() { entries.push_back({.op = Op::ApplyMask}); }
void DrawList::PopMask() { entries.push_back({.op = Op::PopMask}); }

// The three go together, since entries hold positions in the other two. The vectors keep their
// capacity for refilling.
void DrawList::Clear() {
  entries.clear();
  vertices.clear();
  indices.clear();
}

}  // namespace qb
