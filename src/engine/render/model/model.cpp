/*
 * Loads models and puts them on nodes. FromJson joins the built mesh with its shared material.
 * AddModel makes the renderer and leaves the bone nodes to ReplaceModel, which also serves to swap
 * models later.
 */
#include "engine/render/model/model.h"

#include <stdexcept>

#include "engine/render/model/material_json.h"
#include "engine/render/model/model_builder.h"
#include "engine/world/node.h"
#include "engine/world/resources.h"

namespace qb {

std::shared_ptr<Model> Model::Load(const std::string& path) {
  std::shared_ptr<Model> model;
  Assets::ReadJson(ModelFileName(path),
                   [&](const Json& document) { model = std::make_shared<Model>(FromJson(document)); });
  return model;
}

Model Model::FromJson(const Json& document) {
  Model model = BuildModel(document);
  model.material = ModelMaterial(document);
  return model;
}

MeshRenderer& AddModel(Node& node, const Model& model) {
  auto& renderer = node.Add<MeshRenderer>(model.mesh, model.material);
  ReplaceModel(renderer, model);
  return renderer;
}

MeshRenderer& AddModel(Node& node, const std::string& path) {
  const auto model = Resources::Load<Model>(path);
  if (!model) throw std::runtime_error("There is no model " + ModelFileName(path));
  return AddModel(node, *model);
}

void ReplaceModel(MeshRenderer& renderer, const Model& model) {
  renderer.mesh = model.mesh;
  renderer.bones.clear();
  // A lone root needs no node: with `bones` empty, BoneMatrix uses the renderer's own.
  if (model.bones.size() == 1) return;

  for (const Model::Bone& bone : model.bones) {
    const bool isRoot = bone.parent < 0;
    // Parents come earlier in the list, so their nodes are already in `bones`.
    Node& parent = isRoot ? renderer.GetNode() : *renderer.bones.at(bone.parent);
    Ref<Node> node = parent.Find(bone.name);
    if (!node) node = parent.AddChild(bone.name);
    // Pivots are in the model's space, so a bone at height 1.5 under a parent at height 1 sits 0.5
    // above it.
    node->SetLocalPosition(isRoot ? bone.pivot : bone.pivot - model.bones.at(bone.parent).pivot);
    renderer.bones.push_back(node);
  }
}

}  // namespace qb
