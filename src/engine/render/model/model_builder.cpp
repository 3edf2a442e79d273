/*
 * Turns a model document into a mesh by walking its lines recursively. AddDocument sets up the
 * palette and pieces, AddList goes through the lines, and AddLine places each copy of a line as a
 * solid, as paint or as a group, which leads back to AddList or AddDocument. What lines inherit
 * travels in a Scope that is copied for each list, so changes reach later lines and inner lists
 * but not the list outside. Bones and facets collect in one assembler.
 */
#include "engine/render/model/model_builder.h"

#include <map>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/render/model/mesh_assembler.h"
#include "engine/render/model/palette.h"
#include "engine/render/model/shape_json.h"
#include "engine/render/model/surface.h"
#include "engine/world/resources.h"

namespace qb {
namespace {

constexpr int MAX_NESTING = 24;  // Reached only by something that uses itself.
constexpr size_t QUOTED_LENGTH = 120;

// The files that models draw on, each parsed once.
class Library : public System {
 public:
  Library() { common.AddDefaults(Document("palette")); }

  const Json& Document(const std::string& path) {
    if (!documents.contains(path)) {
      const auto keep = [&](const Json& json) { documents[path] = json; };
      if (!Assets::ReadJson(ModelFileName(path), keep)) throw std::runtime_error("no file " + ModelFileName(path));
    }
    // References into the map stay valid as more files are added, which the pointers kept in Scope
    // rely on.
    return documents[path];
  }

  Palette common;

 private:
  std::map<std::string, Json> documents;
};

// What a line inherits from the lists around it.
struct Scope {
  Mat4 frame{1};
  int bone = 0;
  const Json* color = nullptr;
  std::shared_ptr<Palette> palette;
  std::shared_ptr<Surface> surface = std::make_shared<Surface>();
  std::vector<const Json*> pieceTables{};
  int nesting = 0;
};

bool IsStuck(const Json& line) { return line.contains("at") && line["at"].size() == 2; }

// Whether the line only says which bone the following ones belong to.
bool IsBoneHeading(const Json& line) {
  // Counting the keys rules out others: "bone" with "pivot" makes 2 = 1 + 1, but a shape beside
  // them makes 3, and the line goes to AddLine.
  return line.contains("bone") && line.size() == 1 + line.count("pivot") + line.count("parent");
}

Mat4 Turned(Vec3 degrees) { return Compose(Vec3{0}, Euler(degrees), Vec3{1}); }

// One matrix for each copy that "repeat", "ring" and "mirror" ask for.
std::vector<Mat4> Copies(const Json& line) {
  const int repeats = line.value("repeat", 1), around = line.value("ring", 1);
  const Vec3 step = line.value("step", Vec3{0}), spin = line.value("spin", Vec3{0});
  const Mat4 mirror = Compose(Vec3{0}, NO_ROTATION, {-1, 1, 1});
  std::vector<Mat4> copies;
  for (int i = 0; i < repeats; ++i) {
    const auto count = static_cast<float>(i);
    for (int j = 0; j < around; ++j) {
      // The step comes first, and the ring then turns the result about the up axis. A repeat of 2,
      // a ring of 3 and a mirror make 12 matrices.
      const Mat4 copy = Turned(UP * (360.0f * j / around)) * Compose(step * count, Euler(spin * count), Vec3{1});
      copies.push_back(copy);
      if (line.value("mirror", false)) copies.push_back(mirror * copy);
    }
  }
  return copies;
}

Vec3 Place(const Json& line, const Scope& scope, bool isPaint) {
  if (!IsStuck(line)) return line.value("at", Vec3{0});
  const auto point = line["at"].get<Vec2>();
  if (isPaint) return {point, 0};
  const auto depth = scope.surface->DepthAt(scope.frame, point);
  if (!depth) throw std::runtime_error("there is nothing to stick to");
  return {point, *depth - line.value("sink", 0.0f)};
}

Color FacetColor(const Facet& facet, const Json& line, const Scope& scope) {
  if (!scope.color) throw std::runtime_error("no colour");
  const Json& color = *scope.color;
  if (!color.is_array()) return scope.palette->Resolve(color.get_ref<const std::string&>());
  const size_t index = line.value("wedges", false) ? facet.wedge : facet.band;
  // The colours of a list repeat: with 3 of them, band 4 takes number 1. For an empty list the max
  // avoids a modulo by zero, and `at` throws.
  return scope.palette->Resolve(color.at(index % std::max<size_t>(color.size(), 1)).get_ref<const std::string&>());
}

class ModelBuilder {
 public:
  Model Build(const Json& document) {
    AddDocument(document, {.palette = std::make_shared<Palette>(&library.common)});
    return assembler.TakeModel();
  }

 private:
  void AddDocument(const Json& document, Scope scope) {
    // The copy keeps this document's colours from its user. The names that the user knows are
    // already in it, so they win over the document's own.
    scope.palette = std::make_shared<Palette>(*scope.palette);
    scope.pieceTables.clear();
    Import(document, scope, 0);
    AddList(document.at("shapes"), scope);
  }

  void Import(const Json& document, Scope& scope, int nesting) {
    if (nesting > MAX_NESTING) throw std::runtime_error("a file imports itself");
    // Pushed before the imports, so that AddGroup finds a file's own piece ahead of an imported
    // one of the same name.
    if (document.contains("pieces")) scope.pieceTables.push_back(&document["pieces"]);
    // A file's own colours come before those that it imports.
    if (document.contains("palette")) scope.palette->AddDefaults(document["palette"]);
    for (const auto& path : document.value("import", std::vector<std::string>{})) {
      Import(library.Document(path), scope, nesting + 1);
    }
  }

  void AddList(const Json& lines, Scope scope) {
    if (++scope.nesting > MAX_NESTING) throw std::runtime_error("a piece uses itself");
    for (const Json& line : lines) {
      try {
        if (IsBoneHeading(line)) {
          // Lasts until the next heading or the end of this list.
          scope.bone = BoneOf(line, scope, Vec3{0});
        } else {
          AddLine(line, scope);
        }
      } catch (const std::exception& error) {
        // Each enclosing list adds its own line in turn, so the message leads from the innermost
        // line outwards.
        throw std::runtime_error(std::string(error.what()) + "\n  in " + WriteJson(line).substr(0, QUOTED_LENGTH));
      }
    }
  }

  void AddLine(const Json& line, Scope& list) {
    const Vec3 scale = line.value("scale", Vec3{1});
    // The cube root of the change in volume is the mean growth in length: a scale of 2 on all axes
    // gives 8, hence 2. Copies keep the volume, so one value serves them all.
    const float enlargement = std::cbrt(std::abs(glm::determinant(list.frame) * scale.x * scale.y * scale.z));
    const auto solid = ReadSolid(line, enlargement);
    const auto paint = solid ? std::nullopt : ReadPolygon(line, enlargement);
    const auto surface = std::make_shared<Surface>();

    for (const Mat4& copy : Copies(line)) {
      Scope scope = list;
      scope.frame *= copy;
      // The place is found before the line's own turn and scale enter the frame, since it and a
      // bone's pivot are measured in the surrounding space.
      const Vec3 place = Place(line, scope, paint.has_value());
      if (line.contains("bone")) scope.bone = BoneOf(line, scope, place);
      if (line.contains("color")) scope.color = &line["color"];
      scope.frame *= Compose(place, Euler(line.value("turn", Vec3{0})), scale);

      if (solid) {
        surface->Add(AddSolid(*solid, line, scope));
      } else if (paint) {
        Emit(scope.surface->Paint(scope.frame, *paint), line, scope, false);
      } else {
        AddGroup(line, scope);
      }
    }
    // The new surface is for later lines. Stuck solids, paint and groups leave the old one, so
    // several details in a row rest on the same base.
    if (solid && !IsStuck(line)) list.surface = surface;
  }

  Solid AddSolid(Solid solid, const Json& line, const Scope& scope) {
    if (line.contains("rough")) Roughen(solid, line["rough"].get<float>());
    // Normals need the inverse transpose, or an uneven scale would tilt them off the surface.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3{scope.frame}));
    for (Facet& facet : solid) {
      facet = facet.Transformed(scope.frame, normalMatrix);
      facet.bone = scope.bone;
    }
    Emit(solid, line, scope, line.value("outlined", true));
    return solid;
  }

  void AddGroup(const Json& line, Scope scope) {
    if (line.contains("palette")) {
      scope.palette = std::make_shared<Palette>(*scope.palette);
      scope.palette->AddOverrides(line["palette"]);
    }
    if (line.contains("shapes")) return AddList(line["shapes"], scope);
    if (!line.contains("use")) throw std::runtime_error("no shape");

    const auto name = line["use"].get<std::string>();
    // A slash marks a model file; other names are looked up among the pieces.
    if (name.find('/') != std::string::npos) return AddDocument(library.Document(name), scope);
    for (const Json* pieces : scope.pieceTables) {
      if (pieces->contains(name)) return AddList((*pieces)[name], scope);
    }
    throw std::runtime_error("unknown piece");
  }

  void Emit(const Solid& facets, const Json& line, const Scope& scope, bool isOutlined) {
    const bool isFaceted = line.value("flat", false), glows = line.value("glow", false);
    for (const Facet& facet : facets) {
      assembler.Add(facet, {FacetColor(facet, line, scope), isFaceted, isOutlined, glows});
    }
  }

  // The bone that a line names, which is made at its first mention.
  int BoneOf(const Json& line, const Scope& scope, Vec3 place) {
    const auto nameAt = [&](const char* key) {
      auto name = line[key].get<std::string>();
      // With "mirror", a line for "armR" comes round again in a frame with a negative determinant,
      // and that copy goes to "armL".
      if (name.ends_with('R') && glm::determinant(scope.frame) < 0) name.back() = 'L';
      return name;
    };
    // Later mentions reuse the bone, and their pivot and parent have no effect.
    if (const int known = assembler.FindBone(nameAt("bone")); known >= 0) return known;

    const int parent = line.contains("parent") ? assembler.FindBone(nameAt("parent")) : scope.bone;
    if (parent < 0) throw std::runtime_error("unknown parent");
    return assembler.AddBone({nameAt("bone"), parent, scope.frame * Vec4{line.value("pivot", place), 1}});
  }

  Library& library = World::Get<Library>();
  MeshAssembler assembler;
};

}  // namespace

std::string ModelFileName(const std::string& path) { return "models/" + path + ".json"; }

Model BuildModel(const Json& document) { return ModelBuilder().Build(document); }

}  // namespace qb
