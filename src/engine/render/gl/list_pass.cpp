/*
 * Turns a draw list into GL calls, in the list's order. Prepare copies the vertices, fits them to
 * their texture pages, splits the entries into batches and uploads the result; Bind then sets the
 * state, and the batches are walked one by one. On a screen that walk keeps a stack of clips,
 * applied by the scissor, and a stack of masks, applied by the stencil. Batches point into the
 * list and masks into the batches, so neither may change during the walk.
 */
#include "engine/render/gl/list_pass.h"

#include <cmath>
#include <cstddef>
#include <span>

namespace qb::gl {
namespace {

using Op = DrawList::Op;

// Twice the triangle's area; the factor cancels out, as ShownScale only divides one result by
// another.
float Area(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

bool IsTextureCorner(const DrawVertex& vertex) { return glm::fract(vertex.uv) == Vec2(0); }

// Pixels for each unit of the entry's texture, where it is shown largest. The triangles at the texture's corners
// decide, since the rest of a nine-slice image is stretched on purpose.
float ShownScale(const DrawList& list, const DrawList::Entry& entry, const std::function<Vec2(Vec3)>& toPixels) {
  const Vec2 size = entry.texture->Size();
  float scale = 0;
  for (uint32_t i = entry.firstIndex; i < entry.firstIndex + entry.indexCount; i += 3) {
    const DrawVertex& a = list.Vertices()[list.Indices()[i]];
    const DrawVertex& b = list.Vertices()[list.Indices()[i + 1]];
    const DrawVertex& c = list.Vertices()[list.Indices()[i + 2]];
    // Until a scale is found every triangle counts, so an entry that shows only the middle of its
    // texture still gets one.
    if (scale > 0 && !IsTextureCorner(a) && !IsTextureCorner(b) && !IsTextureCorner(c)) continue;
    const float source = Area(a.uv * size, b.uv * size, c.uv * size);
    const float shown = Area(toPixels(a.position), toPixels(b.position), toPixels(c.position));
    // Areas grow with the square of the scale: 400 shown over 100 in the source gives 2. A
    // triangle without source area would divide by zero.
    if (source > 0) scale = std::max(scale, std::sqrt(shown / source));
  }
  return scale;
}

}  // namespace

ListPass::ListPass(Device& device) : device(device) {
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  Attribute<DrawVertex>(0, 3, GL_FLOAT, offsetof(DrawVertex, position));
  Attribute<DrawVertex>(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
  Attribute<DrawVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color), true);
}

void ListPass::DrawInWorld(const DrawList& list, bool isOnTop, float opacity) {
  if (list.Indices().empty()) return;
  Prepare(list, opacity, {});
  Bind(!isOnTop);
  for (const Batch& batch : batches) {
    if (batch.entry->op == Op::Triangles) DrawBatch(batch);
  }
}

void ListPass::DrawOnScreen(const DrawList& list, const View& view, Vec2 pictureSize,
                            const std::function<void(const DrawList::Entry&)>& drawModels) {
  const auto toPixels = [&](Vec3 point) {
    // Takes clip space from -1..1 to pixels, so 0 lands at 400 on a picture 800 wide. Nothing
    // divides by w, so the view must be without perspective.
    return (Vec2(view.worldToClip * Vec4(point, 1)) + 1.0f) * 0.5f * pictureSize;
  };
  const auto clipped = [&](Vec2 point) {
    const Vec2 pixel = glm::round(toPixels({point, 0}));
    // Held within the clip around it, so a nested clip can only shrink what shows.
    return glm::ivec2(glm::clamp(pixel, Vec2(clips.back().min), Vec2(clips.back().max)));
  };
  Prepare(list, 1, toPixels);
  Bind(false);
  clips = {{{0, 0}, pictureSize}};
  masks.clear();

  bool isInMaskShape = false;
  for (const Batch& batch : batches) {
    switch (batch.entry->op) {
      case Op::Triangles:
        // StampMask has already drawn a mask's shape into the stencil, so it is not painted here.
        if (!isInMaskShape) DrawBatch(batch);
        break;
      case Op::Models:
        drawModels(*batch.entry);
        Bind(false);
        break;
      case Op::PushClip:
        clips.push_back({clipped(batch.entry->clipMin), clipped(batch.entry->clipMax)});
        ApplyClip();
        break;
      case Op::PopClip:
        clips.pop_back();
        ApplyClip();
        break;
      case Op::BeginMask:
        if (masks.empty()) glClear(GL_STENCIL_BUFFER_BIT);
        // Stamped before it is pushed, because the stencil test compares with the masks already
        // open: with one open, only pixels at 1 rise to 2.
        StampMask(&batch, GL_INCR);
        masks.push_back(&batch);
        isInMaskShape = true;
        break;
      case Op::ApplyMask:
        isInMaskShape = false;
        ApplyMasks();
        break;
      case Op::PopMask:
        // Stamped before it is popped, so that pixels at 2 match and fall back to 1. The outermost
        // mask needs no undoing, since the stencil test then goes off and the next such mask
        // clears the stencil.
        if (masks.size() > 1) StampMask(masks.back(), GL_DECR);
        masks.pop_back();
        ApplyMasks();
        break;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

void ListPass::Prepare(const DrawList& list, float opacity, const std::function<Vec2(Vec3)>& toPixels) {
  vertices = list.Vertices();
  batches.clear();
  for (const DrawList::Entry& entry : list.Entries()) {
    if (entry.op != Op::Triangles) {
      batches.push_back({&entry});
      continue;
    }
    Region region;
    if (entry.texture) {
      const bool isScalable = toPixels && entry.texture->GetKind() == Texture::Kind::Svg && !entry.texture->repeats;
      region = isScalable ? device.textures.Scaled(entry.texture, ShownScale(list, entry, toPixels))
                          : device.textures.Whole(entry.texture);
    }
    for (DrawVertex& vertex : std::span(vertices).subspan(entry.firstVertex, entry.vertexCount)) {
      vertex.uv = region.origin + vertex.uv * region.span;
      // Alpha fades before the colour is multiplied by it, so both fade together. Under
      // premultiplied blending, the zero alpha of additive entries then covers nothing behind
      // them.
      vertex.color.a = static_cast<uint8_t>(vertex.color.a * opacity);
      vertex.color = vertex.color.Premultiplied();
      if (entry.blend == Blend::Additive) vertex.color.a = 0;
      if (toPixels) vertex.position.z = 0;
    }
    // A joined batch draws from its first entry's index on, so neighbours must have adjoining
    // indices: 6 and 12 become one call of 18. Their blend modes may differ, as the vertices'
    // alpha already carries that.
    const bool joins =
        !batches.empty() && batches.back().entry->op == Op::Triangles && batches.back().texture == region.id;
    if (!joins) batches.push_back({&entry, region.id});
    batches.back().indexCount += static_cast<int>(entry.indexCount);
  }
  // The index buffer's binding is stored in the vertex array, so this one must be bound before the
  // upload.
  glBindVertexArray(array);
  Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, list.Indices(), GL_STREAM_DRAW);
}

void ListPass::Bind(bool testsDepth) {
  glBindVertexArray(array);
  Switch(GL_DEPTH_TEST, testsDepth);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
}

void ListPass::DrawBatch(const Batch& batch, unsigned features) {
  device.programs.Use(Shader::List, features | (batch.texture ? TEXTURED : 0u));
  if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
  device.DrawTriangles(static_cast<int>(batch.entry->firstIndex), batch.indexCount);
}

void ListPass::ApplyClip() const {
  // GL refuses a negative scissor size, which a clip with its corners swapped would give.
  const glm::ivec2 size = glm::max(clips.back().max - clips.back().min, 0);
  Switch(GL_SCISSOR_TEST, clips.size() > 1);
  glScissor(clips.back().min.x, clips.back().min.y, size.x, size.y);
}

// Counts the stencil up or down under a mask's shape, wherever all open masks cover it.
void ListPass::StampMask(const Batch* begin, GLenum change) {
  glEnable(GL_STENCIL_TEST);
  // A pixel that has been counted no longer matches, so overlapping triangles in one shape change
  // it only once.
  glStencilFunc(GL_EQUAL, static_cast<GLint>(masks.size()), 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, change);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  for (const Batch* shape = begin + 1; shape != batches.data() + batches.size(); ++shape) {
    if (shape->entry->op != Op::Triangles) break;
    DrawBatch(*shape, CUT_OUT);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ListPass::ApplyMasks() const {
  Switch(GL_STENCIL_TEST, !masks.empty());
  glStencilFunc(GL_EQUAL, static_cast<GLint>(masks.size()), 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace qb::gl
