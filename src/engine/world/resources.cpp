/*
 * Finds templates by asking a list of prefixed sources, and asset files by searching a list of
 * folders; in both the first hit wins. Read relies on Locate and ReadJson on Read, so they share
 * its folder order and name checks, while List walks the folders itself. Something missing comes
 * back empty or false, whereas a file that can't be read or parsed throws.
 */
#include "engine/world/resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"

namespace qb {

void Resources::AddTemplate(std::string path, Template build) {
  // The path serves as its own prefix, so this source is also asked for longer paths, such as
  // "a/b2" for "a/b"; the comparison turns those down.
  AddTemplates(path, [path, build](const std::string& wanted) { return wanted == path ? build : Template(); });
}

void Resources::AddTemplates(std::string prefix, TemplateSource source) {
  auto& sources = World::Get<Resources>().templateSources;
  sources.emplace(sources.begin(), std::move(prefix), std::move(source));
}

Template Resources::LoadTemplate(const std::string& path) {
  for (const auto& [prefix, source] : World::Get<Resources>().templateSources) {
    if (!path.starts_with(prefix)) continue;
    // An empty template means that this source declines, and the next one with a matching prefix
    // is asked.
    if (Template found = source(path)) return found;
  }
  return {};
}

namespace Assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Folders() {
  static std::vector<fs::path> folders = [] {
    std::error_code ignored;
    const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return std::vector{home / "assets", home / "rendered", home / "../share/quellbrook"};
  }();
  return folders;
}

}  // namespace

void AddFolder(fs::path folder) { Folders().insert(Folders().begin(), std::move(folder)); }

std::optional<fs::path> Locate(std::string_view name) {
  const fs::path relative(name);
  // The check is on whole path elements: "a/../b" is refused although it would stay inside, while
  // a file called "a..b" is allowed.
  if (relative.is_absolute() || Contains(relative, fs::path(".."))) return std::nullopt;
  for (const fs::path& folder : Folders()) {
    if (std::error_code ignored; fs::exists(folder / relative, ignored)) return folder / relative;
  }
  return std::nullopt;
}

std::optional<std::string> Read(std::string_view name) {
  const auto file = Locate(name);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  // The file was found, so failing to open it is an error and not a missing file.
  if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", name));
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

bool ReadJson(std::string_view name, const std::function<void(const Json&)>& read) {
  const auto content = Read(name);
  if (!content) return false;
  try {
    // The callback runs inside the try as well, so an exception it throws about the content also
    // gets the file's name.
    read(ParseJsonOrThrow(*content));
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}", name, failure.what()));
  }
  return true;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  // A name found in several folders is listed once.
  std::set<std::string> names;
  for (const fs::path& root : Folders()) {
    std::error_code missing;
    // With the error code, a folder that doesn't exist gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(root / folder, missing)) {
      if (entry.path().extension() == extension) names.insert(entry.path().stem());
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace Assets
}  // namespace qb
