// Internal to the world: the components that get one of the recurring hooks, in their order.
#pragma once

#include <vector>

#include "engine/world/component.h"

namespace qb {

class HookQueue {
 public:
  HookQueue(Component::Hook hook, void (Component::*method)()) : hook(hook), method(method) {}

  void Add(Component& component);
  bool HasWork() const;
  // Calls everyone who was queued before this call, and forgets those who need no more calls.
  void Run();

 private:
  bool Wants(const Component& component) const;
  bool IsDue(const Ref<Component>& member) const;

  Component::Hook hook;
  void (Component::*method)();
  std::vector<Ref<Component>> members;
  std::vector<Ref<Component>> newcomers;
};

}  // namespace qb
