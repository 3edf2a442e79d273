/*
 * Sorts the live components of a tree into lists of things to draw, parents before children. A
 * later atmosphere overwrites the sky of an earlier one.
 */
#include "engine/render/survey.h"

namespace qb {

void Survey::Add(Node& root) {
  if (!root.IsLive()) return;
  for (const auto& component : root.Components()) {
    if (!component->IsLive()) continue;
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
      if (renderer->mesh) models.push_back({renderer, renderer->WorldExtent()});
    } else if (auto* painter = dynamic_cast<Painter*>(component.get())) {
      // This leaves the node at once, so its later components are skipped as well as its children.
      if (const auto placement = painter->ScreenPlacement()) return canvases.push_back({painter, *placement});
      painters.push_back(painter);
    } else if (const auto* atmosphere = dynamic_cast<const Atmosphere*>(component.get())) {
      sky = atmosphere->sky;
    }
  }
  for (Node* child : root.Children()) Add(*child);
}

}  // namespace qb
