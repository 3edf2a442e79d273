#pragma once

namespace qb {

// Offers, for each row of the stage table, the scene "Stage_N", and its set of breakable objects. The minimap
// picture "Sprites/MapBg/stage_N" is there once that scene has been loaded.
void RegisterStages();

}  // namespace qb
