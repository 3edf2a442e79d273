#pragma once

#include "engine/base/log.h"
#include "engine/world/type_name.h"
#include "engine/world/world.h"

namespace qb {

// The tag of the nodes that carry the managers of a scene.
inline constexpr const char* GAME_CONTROLLER_TAG = "GameController";

// The base of a manager of which there is one at a time: `class AudioManager : public SceneSingleton<AudioManager>`.
// The first to be created stays, and a later copy removes itself. An override of OnCreate calls CheckInstance first.
template <class T>
class SceneSingleton : public Component {
 public:
  // The manager, even before its create hook has run if its node has the tag. Warns and is empty when there is none.
  static Ref<T> Instance() {
    if (instance) return instance;
    for (const char* tag : findTags) {
      for (const Ref<Node>& node : World::FindWithTag(tag)) {
        instance = node->Get<T>();
        if (instance) return instance;
      }
    }
    Log::Warning("{} is not found", TypeName(typeid(T)));
    return nullptr;
  }

  // Without the search and the warning: for a manager that may well be absent.
  static Ref<T> Registered() { return instance; }

 protected:
  void OnCreate() override { CheckInstance(); }

  // False for a copy, which is then doomed; its node stays.
  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    if (!instance) instance = self;
    if (instance == self) return true;
    Destroy();
    return false;
  }

 private:
  static constexpr const char* findTags[] = {GAME_CONTROLLER_TAG};
  static inline Ref<T> instance;
};

}  // namespace qb
