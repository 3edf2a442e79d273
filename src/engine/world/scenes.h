#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/world/world.h"

namespace qb {

// Scenes are named node trees that come and go as a whole. Loads and unloads are carried out at the start of the next
// frame, in the order asked for.
class Scenes : public System {
 public:
  // Gets the reason for a failure, or an empty text.
  using Completion = std::function<void(const std::string& error)>;

  Scenes();

  // `build` adds the scene's top-level nodes to the root it is given.
  static void Register(std::string name, Template build);

  static void Load(std::string name, Completion done = {});  // replaces every open scene, and becomes active
  static void LoadAdditive(std::string name, Completion done = {});
  static void Unload(std::string name, Completion done = {});
  static Event<const std::string&>& OnLoaded();  // after the scene's create hooks, before its start hooks

  static bool IsOpen(std::string_view name);
  static bool IsTearingDown();
  static const std::string& ActiveName();
  static void SetActive(std::string_view name);  // throws for a scene that is not open

  static Node& ActiveRoot();
  static Node& PersistentRoot();
  static const std::vector<Node*>& Roots();  // the persistent one, then each open scene's

  void BeginFrame() override;

 private:
  friend class World;

  struct Request {
    Action work;
    Completion done;
  };

  Node& AddRoot(std::string name);
  Node* FindOpen(std::string_view name) const;
  void Open(const std::string& name, bool alone);
  void Close(Node& root);
  void CloseAll();

  std::map<std::string, Template> builders;
  std::vector<Request> requests;
  std::vector<Node*> roots;
  Node* active = nullptr;
  bool isTearingDown = false;
  Event<const std::string&> onLoaded;
};

}  // namespace qb
