/*
 * Turns the engine's scene operations, which report through a callback, into routines to await.
 * Perform starts the operation, waits for its report and throws std::runtime_error with that text
 * unless it is empty.
 */
#include "game/core/scene_loader.h"

#include <stdexcept>

#include "engine/world/scenes.h"
#include "game/core/awaited.h"

namespace qb {
namespace {

Routine Perform(void (*operation)(std::string, Scenes::Completion), std::string sceneName) {
  const Awaited<std::string> error;
  operation(sceneName, error.Setter());
  co_await error.Arrival();
  if (!(*error).empty()) throw std::runtime_error(*error);
}

}  // namespace

Routine SceneLoader::LoadSceneAsync(std::string sceneName) {
  return Perform(Scenes::LoadAdditive, std::move(sceneName));
}

Routine SceneLoader::UnLoadSceneAsync(std::string sceneName) { return Perform(Scenes::Unload, std::move(sceneName)); }

}  // namespace qb
