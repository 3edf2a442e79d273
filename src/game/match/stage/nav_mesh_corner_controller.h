#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/world/node.h"

namespace qb {

class NavModifierVolume;

// A narrow way that computer players plan around while a hunter stands in it. Its node carries a trigger.
class NavMeshCornerController : public Component, public ContactListener {
 public:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<NavModifierVolume> cornerModifierVolume;

 protected:
  void OnStart() override;

 private:
  void SetCost(float cost);
};

}  // namespace qb
