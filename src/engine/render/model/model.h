// Figures and props built from simple shapes. The file format is described in assets/models/README.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/json_fwd.h"
#include "engine/render/mesh_renderer.h"

namespace qb {

struct Model {
  struct Bone {
    std::string name;
    int parent = -1;  // Earlier in the list; only the first bone, "root", has none.
    Vec3 pivot{0};    // In the model's space.
  };

  // For `Resources::Load<Model>(path)`: reads assets/models/<path>.json.
  static std::shared_ptr<Model> Load(const std::string& path);
  // Throws, quoting the line at fault.
  static Model FromJson(const Json& document);

  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
  std::vector<Bone> bones;
  Extent extent;  // At rest.
};

// Shows a model on a node. A model with more bones than its root also gets a node for each below it, named as the bone.
MeshRenderer& AddModel(Node& node, const Model& model);
// The same for a resource. Throws when there is no such model.
MeshRenderer& AddModel(Node& node, const std::string& path);

// Makes a renderer show another model. Bone nodes of the same name stay, and are moved to the new model's rest pose.
// The materials are left alone.
void ReplaceModel(MeshRenderer& renderer, const Model& model);

}  // namespace qb
