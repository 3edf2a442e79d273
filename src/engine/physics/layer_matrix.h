#pragma once

#include <array>
#include <initializer_list>

#include "engine/world/node.h"

namespace qb {

constexpr LayerMask MaskOf(std::initializer_list<int> layers) {
  LayerMask mask = 0;
  for (int layer : layers) mask |= LayerBit(layer);
  return mask;
}

// Who meets whom. Colliders on layers that do not meet neither block each other nor make contacts.
class LayerMatrix {
 public:
  // A matrix in which every layer meets every layer. A default one lets nothing meet.
  static LayerMatrix Everything() {
    LayerMatrix matrix;
    matrix.rows.fill(ALL_LAYERS);
    return matrix;
  }

  // Lets each layer of one set meet each layer of the other, both ways.
  void Allow(LayerMask these, LayerMask those) {
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
      if (these & LayerBit(layer)) rows[layer] |= those;
      if (those & LayerBit(layer)) rows[layer] |= these;
    }
  }

  LayerMask MetBy(int layer) const { return rows[layer & (LAYER_COUNT - 1)]; }

 private:
  static constexpr int LAYER_COUNT = 32;

  std::array<LayerMask, LAYER_COUNT> rows{};
};

}  // namespace qb
