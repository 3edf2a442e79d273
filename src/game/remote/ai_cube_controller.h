#pragma once

#include "engine/nav/nav_agent.h"

namespace qb {

// Has the agent on its node follow another node, for trying a stage's navigation out.
class AICubeController final : public Component {
 public:
  Ref<Node> target;

 private:
  void OnStart() override { agent = GetNode().Get<NavAgent>(); }
  void OnFrame() override { agent->SetDestination(target->Position()); }

  Ref<NavAgent> agent;
};

}  // namespace qb
