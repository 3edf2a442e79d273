#pragma once

#include <string>

#include "engine/render/model/model.h"

namespace qb {

// The asset that holds the model of that resource path.
std::string ModelFileName(const std::string& path);

// Walks a document's lines, and those of the pieces and models that it uses, into a mesh with bones.
Model BuildModel(const Json& document);

}  // namespace qb
