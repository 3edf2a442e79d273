#pragma once

#include <memory>
#include <optional>

#include "engine/world/routine.h"

namespace qb {

// Lets a routine wait for a completion callback. The callback stays safe to call after the routine has died.
//
//   Awaited<int> status;
//   analytics.CheckDependencies(status.Setter());
//   co_await status.Arrival();
//   Use(*status);
template <class T>
class Awaited {
 public:
  auto Setter() const {
    return [slot = slot](T value) { slot->emplace(std::move(value)); };
  }
  Routine Arrival() const {
    return Until([slot = slot] { return slot->has_value(); });
  }
  const T& operator*() const { return slot->value(); }

 private:
  std::shared_ptr<std::optional<T>> slot = std::make_shared<std::optional<T>>();
};

}  // namespace qb
