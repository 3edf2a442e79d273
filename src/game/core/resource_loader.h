#pragma once

#include <type_traits>

#include "engine/world/resources.h"

namespace qb::ResourceLoader {

// What a load of T hands over: a template as it is, anything else shared. Both test false when empty.
template <class T>
using Loaded = std::conditional_t<std::is_same_v<T, Template>, Template, std::shared_ptr<T>>;

// Gives `finishLoad` the resource at the path, or an empty value when nothing lies there:
//
//   StartRoutine(ResourceLoader::LoadResourceAsync<Template>(path, [this](const Template& effect) { Play(effect); }));
//
// Every resource is small enough to load within a frame, so it arrives inside the starting call, with no progress to
// report on the way.
template <class T>
Routine LoadResourceAsync(std::string objectPath, std::function<void(const Loaded<T>&)> finishLoad) {
  if constexpr (std::is_same_v<T, Template>) {
    finishLoad(Resources::LoadTemplate(objectPath));
  } else {
    finishLoad(Resources::Load<T>(objectPath));
  }
  co_return;
}

}  // namespace qb::ResourceLoader
