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

void HookQueue::Run() {
  if (HasNewcomers()) {
    members.insert(members.end(), newcomers.begin(), newcomers.end());
    newcomers.clear();
    std::ranges::stable_sort(members, {},
                             [](const Ref<Component>& member) { return member ? member->HookOrder() : 0; });
  }

  for (const Ref<Component>& member : members) {
    Component* component = member.Get();
    if (!component || !Wants(*component) || component->IsDoomed()) continue;
    if (hook == Component::START) {
      component->wantedHooks &= ~Component::START;
      World::Current().Enlist(*component);
    }
    component->Invoke(method);
  }

  std::erase_if(members, [this](const Ref<Component>& member) {
    if (member && !Wants(*member)) member->queuedHooks &= ~hook;
    return !member || !Wants(*member);
  });
}

}  // namespace qb
