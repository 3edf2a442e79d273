/*
 * Keeps the open scenes as a list of root nodes, and a queue of changes to it. Load, LoadAdditive
 * and Unload only add to the queue; BeginFrame carries the requests out through Open and Close,
 * then calls each completion with the error text. The first root is the persistent one, and scenes
 * follow in the order they were opened.
 */
#include "engine/world/scenes.h"

#include <stdexcept>

#include "engine/base/guard.h"
#include "engine/base/log.h"

namespace qb {
namespace {

Scenes& Self() { return World::Get<Scenes>(); }

std::runtime_error NotOpen(std::string_view name) {
  return std::runtime_error(fmt::format("the scene \"{}\" is not open", name));
}

}  // namespace

// Until the first load, nodes join a nameless scene.
Scenes::Scenes() {
  // Must be added first: PersistentRoot reads index 0, FindOpen skips it, and a replacing load
  // closes only what comes after it.
  AddRoot("Persistent").Finish();
  active = &AddRoot("");
  active->Finish();
}

void Scenes::Register(std::string name, Template build) { Self().builders[std::move(name)] = std::move(build); }

void Scenes::Load(std::string name, Completion done) {
  Self().requests.push_back({[name] { Self().Open(name, true); }, std::move(done)});
}

void Scenes::LoadAdditive(std::string name, Completion done) {
  Self().requests.push_back({[name] { Self().Open(name, false); }, std::move(done)});
}

void Scenes::Unload(std::string name, Completion done) {
  const auto close = [name] {
    Node* root = Self().FindOpen(name);
    if (!root) throw NotOpen(name);
    Self().Close(*root);
  };
  Self().requests.push_back({close, std::move(done)});
}

Event<const std::string&>& Scenes::OnLoaded() { return Self().onLoaded; }
bool Scenes::IsOpen(std::string_view name) { return Self().FindOpen(name) != nullptr; }
bool Scenes::IsTearingDown() { return Self().isTearingDown; }
const std::string& Scenes::ActiveName() { return ActiveRoot().Name(); }
Node& Scenes::PersistentRoot() { return *Roots().at(0); }
const std::vector<Node*>& Scenes::Roots() { return Self().roots; }
// While no scene is open, as between the closing and opening halves of a load, new nodes go to the
// persistent root.
Node& Scenes::ActiveRoot() { return Self().active ? *Self().active : PersistentRoot(); }

void Scenes::SetActive(std::string_view name) {
  Node* root = Self().FindOpen(name);
  if (!root) throw NotOpen(name);
  Self().active = root;
}

void Scenes::BeginFrame() {
  // Taking the whole queue first means that requests made by this work or its completions wait for
  // the next frame, and don't disturb the loop.
  for (const Request& request : std::exchange(requests, {})) {
    std::string error;
    try {
      request.work();
    } catch (const std::exception& failure) {
      error = failure.what();
      // With a completion, the failure is handed over as text instead. Either way the remaining
      // requests still run.
      if (!request.done) Failures::HandleCurrent("a scene change", false);
    }
    Contain([&] { Call(request.done, error); }, "a scene change's completion");
  }
}

Node& Scenes::AddRoot(std::string name) { return *roots.emplace_back(new Node(std::move(name))); }

Node* Scenes::FindOpen(std::string_view name) const {
  // If a scene was opened twice under one name, this finds the earlier one.
  const auto found = std::find_if(roots.begin() + 1, roots.end(), [&](Node* root) { return root->Name() == name; });
  return found == roots.end() ? nullptr : *found;
}

void Scenes::Open(const std::string& name, bool alone) {
  const auto builder = builders.find(name);
  // Checked before anything is closed, so an unknown name leaves the open scenes as they were.
  if (builder == builders.end()) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
  while (alone && roots.size() > 1) Close(*roots.back());

  Node& root = AddRoot(name);
  if (!active) active = &root;
  // A builder that fails midway leaves its scene open: the root is still finished and the loaded
  // event still sent, and only then does the request fail.
  const bool isWhole = Contain([&] { builder->second(root); }, name.c_str());
  root.Finish();
  Contain([&] { onLoaded(name); }, "a scene-loaded handler");
  if (!isWhole) throw std::runtime_error(fmt::format("the scene \"{}\" was built only in part", name));
}

void Scenes::Close(Node& root) {
  isTearingDown = true;
  root.TearDown();
  isTearingDown = false;
  std::erase(roots, &root);
  // The oldest scene still open takes over, or none.
  if (active == &root) active = roots.size() > 1 ? roots[1] : nullptr;
}

void Scenes::CloseAll() {
  // Requests still waiting are dropped without calling their completions.
  requests.clear();
  while (!roots.empty()) Close(*roots.back());
}

}  // namespace qb
