/*
 * Holds the programs, textures and meshes that the passes share, and counts the indexed draws they
 * make through it.
 */
#pragma once

#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/renderer.h"

namespace qb::gl {

// What all passes draw with.
struct Device {
  void DrawTriangles(int firstIndex, int indexCount) {
    // GL wants the offset in bytes: index 6 starts at 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
    ++statistics.draws;
    statistics.triangles += indexCount / 3;
  }

  Programs programs;
  TextureStore textures;
  MeshStore meshes;
  Renderer::Statistics statistics;
};

}  // namespace qb::gl
