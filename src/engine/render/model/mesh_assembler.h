#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/render/model/model.h"
#include "engine/render/model/solids.h"

namespace qb {

// Collects a model's bones and facets into one mesh, sharing the vertices that are alike.
class MeshAssembler {
 public:
  struct Finish {
    Color color;
    bool isFaceted = false;
    bool isOutlined = true;
    bool glows = false;
  };

  MeshAssembler();

  // The index of the bone of that name; -1 when there is none.
  int FindBone(const std::string& name) const;
  int AddBone(Model::Bone bone);

  // The facet is in the model's space.
  void Add(const Facet& facet, const Finish& finish);

  // The model, still without a material. The assembler is spent afterwards.
  Model TakeModel();

 private:
  uint32_t IndexOf(const MeshVertex& vertex);

  Model model;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::map<std::array<int, 8>, uint32_t> known;
};

}  // namespace qb
