/*
 * Calls one recurring hook on the components that want it, in HookOrder. Add only puts a component
 * among the newcomers; the next Run merges and sorts them, so members keeps its shape while the
 * hooks are being called.
 */
#include "engine/world/hook_queue.h"

#include <algorithm>

#include "engine/world/world.h"

namespace qb {

void HookQueue::Add(Component& component) {
  if (!(component.wantedHooks & hook) || (component.queuedHooks & hook)) return;
  component.queuedHooks |= hook;
  newcomers.emplace_back(component);
}

bool HookQueue::Wants(const Component& component) const { return component.live && (component.wantedHooks & hook); }

bool HookQueue::IsDue(const Ref<Component>& member) const { return member && Wants(*member) && !member->IsDoomed(); }

bool HookQueue::HasWork() const {
  return !newcomers.empty() || std::ranges::any_of(members, [this](const auto& member) { return IsDue(member); });
}

void HookQueue::Run() {
  if (!newcomers.empty()) {
    members.insert(members.end(), newcomers.begin(), newcomers.end());
    newcomers.clear();
    std::ranges::stable_sort(members, {},
                             [](const Ref<Component>& member) { return member ? member->HookOrder() : 0; });
  }

  for (const Ref<Component>& member : members) {
    if (!IsDue(member)) continue;
    if (hook == Component::START) {
      // The bit goes before the hook runs, so a start that throws is not repeated.
      member->wantedHooks &= ~Component::START;
      World::Current().Enlist(*member);
    }
    member->Invoke(method);
  }

  std::erase_if(members, [this](const Ref<Component>& member) {
    // Clearing the bit lets Add queue the component again when it next becomes live.
    if (member && !Wants(*member)) member->queuedHooks &= ~hook;
    return !member || !Wants(*member);
  });
}

}  // namespace qb
