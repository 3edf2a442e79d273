/*
 * Turns JSON descriptions into materials, with defaults for absent keys. Load makes a new material
 * whenever it reads a file, while ModelMaterial hands out one material per distinct description,
 * kept in a World system.
 */
#include "engine/render/model/material_json.h"

#include <map>
#include <string>

#include "engine/base/json.h"
#include "engine/world/resources.h"

namespace qb {
namespace {

constexpr float DEFAULT_OUTLINE_WIDTH = 0.05f;

struct SharedMaterials : System {
  std::map<std::string, std::shared_ptr<Material>> byDescription;
};

Material ReadMaterial(const Json& json) {
  Material material;
  material.color = json.value("color", material.color);
  material.outlineWidth = json.value("outline", DEFAULT_OUTLINE_WIDTH);
  material.gloss = json.value("gloss", material.gloss);
  material.rim = json.value("rim", material.rim);
  material.alpha = json.value("alpha", material.alpha);
  material.isDoubleSided = json.value("doubleSided", false);
  if (json.value("additive", false)) material.blend = Blend::Additive;
  return material;
}

}  // namespace

std::shared_ptr<Material> Material::Load(const std::string& path) {
  std::shared_ptr<Material> material;
  Assets::ReadJson("models/" + path + ".json",
                   [&](const Json& json) { material = std::make_shared<Material>(ReadMaterial(json)); });
  return material;
}

std::shared_ptr<Material> ModelMaterial(const Json& document) {
  const Json description = document.value("material", Json::object());
  // The written-out description is the key, and the reference is the map's own slot, so filling it
  // below shares the material with later calls. Models without a description meet at the key of an
  // empty object.
  auto& shared = World::Get<SharedMaterials>().byDescription[WriteJson(description)];
  if (!shared) shared = std::make_shared<Material>(ReadMaterial(description));
  return shared;
}

}  // namespace qb
