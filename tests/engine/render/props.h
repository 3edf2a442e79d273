// Simple things to draw.
#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/world/screen.h"

namespace qb::props {

// Both are one unit across, around the origin.
std::shared_ptr<const Mesh> Cube();
std::shared_ptr<const Mesh> Ball(int rings = 8);

std::shared_ptr<Material> Paint(Color color, Shading shading = Shading::Unlit);

MeshRenderer& Put(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material, Vec3 position,
                  Vec3 scale = Vec3(1), Node* parent = nullptr);

Camera& PutCamera(Vec3 position, Vec3 lookAt);

// A canvas over the whole screen, measured in pixels, that paints whatever the test says.
class Sheet : public Painter {
 public:
  explicit Sheet(std::function<void(DrawList&)> paint) : paint(std::move(paint)) {}

  std::optional<Placement> ScreenPlacement() const override { return Placement{{}, Screen::Size(), camera}; }
  void Paint(DrawList& list, const View&) override { paint(list); }

  const Camera* camera = nullptr;

 private:
  std::function<void(DrawList&)> paint;
};

Sheet& PutSheet(std::function<void(DrawList&)> paint);
void Fill(DrawList& list, Rect area, Color color, const std::shared_ptr<Texture>& texture = nullptr);

// The pixel at a screen point, which counts from the bottom left.
Pixel PixelAt(const Bitmap& picture, Vec2 point);

}  // namespace qb::props

namespace qb {

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace qb
