/*
 * Draws a sprite as a billboard or flat in its node's plane.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/world/node.h"

namespace qb {

void SpriteRenderer::Paint(DrawList& list, const View& view) {
  if (!sprite || color.a <= 0) return;
  const Node& node = GetNode();
  const Vec2 size = sprite->Size() / pixelsPerUnit;
  if (facesViewer) {
    list.AddBillboard(view, sprite->texture, node.Position(), size * Vec2(node.WorldScale()), 0, color, blend);
  } else {
    const Mat4& pose = node.WorldMatrix();
    // The half axes run from the centre to the edges: 300 units at 100 per unit make 1.5 each way.
    list.AddPicture(sprite->texture, node.Position(), pose[0] * (size.x / 2), pose[1] * (size.y / 2), color, blend);
  }
}

}  // namespace qb
