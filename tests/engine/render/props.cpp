/*
 * Makes the meshes, materials and nodes that drawing tests assemble into scenes, and reads pixels
 * back from the pictures. `Put`, `PutCamera` and `PutSheet` create a node, add one component and
 * return a reference to it, so a test can go on adjusting it. Screen points count upwards from the
 * bottom, which `PixelAt` turns into the bitmap's rows.
 */
#include "props.h"

#include <fmt/format.h>

#include <ostream>

namespace qb::props {

std::shared_ptr<const Mesh> Cube() {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (const Vec3 normal : {RIGHT, UP, FORWARD, -RIGHT, -UP, -FORWARD}) {
    const Vec3 u(normal.y, normal.z, normal.x), v = Cross(normal, u);
    // Runs before the face's vertices are added, so the size is still the index of its first
    // corner.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    // Four vertices per face, 24 in all, so that every face keeps its own flat normal. For UP, u
    // is (1, 0, 0) and v is (0, 0, -1).
    for (const Vec3 offset : {-u - v, u - v, u + v, v - u}) vertices.push_back({(normal + offset) * 0.5f, normal});
  }
  return std::make_shared<Mesh>(vertices, indices);
}

// Lays `rings` + 1 rows of 2 * `rings` vertices from pole to pole, 9 rows of 16 by default. A
// pole's row is one point repeated, so one of the two triangles in each square there has no area.
std::shared_ptr<const Mesh> Ball(int rings) {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  const uint32_t around = 2 * rings;
  for (int ring = 0; ring <= rings; ++ring) {
    for (uint32_t step = 0; step < around; ++step) {
      const Vec3 normal = Euler(180.0f * ring / rings, 360.0f * step / around, 0) * UP;
      vertices.push_back({normal * 0.5f, normal});
      // The remainder joins the last step to the first.
      const uint32_t here = ring * around + step, next = ring * around + (step + 1) % around;
      if (ring < rings) indices.insert(indices.end(), {here, here + around, next + around, here, next + around, next});
    }
  }
  return std::make_shared<Mesh>(vertices, indices);
}

std::shared_ptr<Material> Paint(Color color, Shading shading) {
  return std::make_shared<Material>(Material{.shading = shading, .color = color});
}

// The position and scale are relative to the parent if there is one.
MeshRenderer& Put(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material, Vec3 position, Vec3 scale,
                  Node* parent) {
  Node& node = parent ? parent->AddChild("Prop") : Node::Create("Prop");
  node.SetLocalPosition(position);
  node.SetLocalScale(scale);
  return node.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

Camera& PutCamera(Vec3 position, Vec3 lookAt) {
  Node& node = Node::Create("Camera");
  node.SetPosition(position);
  node.LookAt(lookAt);
  return node.Add<Camera>();
}

Sheet& PutSheet(std::function<void(DrawList&)> paint) { return Node::Create("Sheet").Add<Sheet>(std::move(paint)); }

void Fill(DrawList& list, Rect area, Color color, const std::shared_ptr<Texture>& texture) {
  // The picture is given by its centre and half extents, hence the halves.
  list.AddPicture(texture, {area.Center(), 0}, RIGHT * (area.Size().x / 2), UP * (area.Size().y / 2), color);
}

Pixel PixelAt(const Bitmap& picture, Vec2 point) {
  // In a picture 180 high, y = 0 reads row 179 and y = 179.5 reads row 0; y = 180 is already
  // outside.
  return picture.At(FloorToInt(point.x), picture.height - 1 - FloorToInt(point.y));
}

}  // namespace qb::props

// GoogleTest finds this by its name and argument, so a failed comparison shows the four channels.
void qb::PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}
