#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/base/json_fwd.h"
#include "engine/world/world.h"

namespace qb {

// Things loaded by path, such as "Moxtar/moxtar_001". A missing resource is an empty value; a broken one throws an
// error that names its file.
class Resources : public System {
 public:
  // Gives the template for a path, or an empty one.
  using TemplateSource = std::function<Template(const std::string& path)>;

  // Loads a T once and shares it. T has `static std::shared_ptr<T> Load(const std::string& path)`.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    const CacheKey key{typeid(T), path};
    auto& cache = World::Get<Resources>().cache;
    auto entry = cache.find(key);
    if (entry == cache.end()) {
      entry = cache.emplace(key, std::const_pointer_cast<std::remove_const_t<T>>(T::Load(path))).first;
    }
    return std::static_pointer_cast<T>(entry->second);
  }

  // Offers something made in code under a path, as if it had been loaded.
  template <class T>
  static void Add(std::string path, std::shared_ptr<T> resource) {
    World::Get<Resources>().cache.insert_or_assign({typeid(T), std::move(path)}, std::move(resource));
  }

  static void AddTemplate(std::string path, Template build);
  // `source` is asked for every path that starts with `prefix`. Later sources are asked first.
  static void AddTemplates(std::string prefix, TemplateSource source);
  static Template LoadTemplate(const std::string& path);

 private:
  using CacheKey = std::pair<std::type_index, std::string>;

  std::map<CacheKey, std::shared_ptr<void>> cache;
  std::vector<std::pair<std::string, TemplateSource>> templateSources;
};

// The files that resources are made from. Names are relative, as in "models/Moxtar/moxtar_001.json".
namespace Assets {

// Files are found from the executable: in "assets" (the build's link to the sources) and "rendered" beside it, or in
// "../share/quellbrook" once installed. This puts another folder in front of those.
void AddFolder(std::filesystem::path folder);

// Gives nothing for a file that is not there, or a name that would lead out of the folders.
std::optional<std::filesystem::path> Locate(std::string_view name);
std::optional<std::string> Read(std::string_view name);
// Hands a JSON file to `read`, and puts the file's name in front of any failure. False when there is no such file.
bool ReadJson(std::string_view name, const std::function<void(const Json&)>& read);
// The names, without the extension, of a folder's files that have it; sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Assets
}  // namespace qb
