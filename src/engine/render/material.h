#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace qb {

enum class Shading {
  Toon,        // Lit in bands, with a rim of light; and an outline when it has a width.
  Unlit,       // Its plain colour; and an outline when it has a width.
  Outline,     // The outline alone.
  SeeThrough,  // A ghost of the mesh wherever something drawn earlier hides it.
};

enum class Blend {
  Opaque,  // Turns into Alpha by itself while a material's opacity is below 1.
  Alpha,
  Additive,  // Adds light: fire, sparks, glows.
};

// Lower queues are drawn first. A see-through material shows through what lies in queues below its own, so it belongs
// between the scenery and its own body, and it is off in any queue up to SCENERY_QUEUE.
constexpr int SCENERY_QUEUE = 2000;
constexpr int BODY_QUEUE = 2450;
constexpr int TRANSPARENT_QUEUE = 3000;  // Whatever blends is drawn no earlier than this, from far to near.

// How a mesh looks. Renderers share a material until one of them asks for its own copy (`MeshRenderer::OwnMaterial`).
struct Material {
  // For `Resources::Load`: the file models/<path>.json, which holds what a model has under "material".
  static std::shared_ptr<Material> Load(const std::string& path);

  // The properties by the names given beside the fields. An unknown name throws.
  void SetColor(std::string_view property, const Color& value);
  void SetFloat(std::string_view property, float value);
  void SetTexture(std::string_view property, std::shared_ptr<Texture> value);

  float Opacity() const { return color.a * alpha; }

  std::string name;
  Shading shading = Shading::Toon;
  Blend blend = Blend::Opaque;
  int renderQueue = SCENERY_QUEUE;
  bool isDoubleSided = false;

  Color color{1, 1, 1, 1};           // "_BaseColor"
  std::shared_ptr<Texture> texture;  // "_MainTex"; may be empty.
  Color silhouette{1, 1, 1, 0};      // "_Col": multiplies red, green and blue, so black leaves only the shape.
  float alpha = 1;                   // "_Alpha": multiplies the colour's alpha.
  float brightness = 1;              // "_MaxAlbedoDarken": 1 by day, less by night.
  float rim = 0.25f;                 // Light along the edges that turn away from the viewer, 0..1.
  float gloss = 0;                   // A hard highlight, 0..1: gems, gold, slime.

  // In the mesh's units; 0.03 suits a body 2 units tall. On screen it stays between one and a few pixels.
  float outlineWidth = 0;
  Color outlineColor{0.23f, 0.14f, 0.09f, 1};

  // A see-through ghost is faint in its middle and solid towards its edge.
  Color ghostColor{0, 0, 0, 0.6f};  // "_PublicColor"
  float ghostSize = 2;              // "_PublicSize": how far the solid edge reaches inwards.
  float ghostGap = 0;               // "_PublicGapSize": widens the faint middle; negative fills it.
  float ghostSoftness = 0.35f;      // "_PublicSoftness": width of the change from one to the other.
};

}  // namespace qb
