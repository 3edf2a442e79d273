#pragma once

#include <string>

#include "engine/world/routine.h"

// Tasks that end when a scene has come or gone, and throw when the engine reports a failure. Await them, or give them
// to StartTask.
namespace qb::SceneLoader {

// On top of the scenes already open.
Routine LoadSceneAsync(std::string sceneName);
Routine UnLoadSceneAsync(std::string sceneName);

}  // namespace qb::SceneLoader
