#pragma once

namespace qb {

// Offers, for each row of the stage table, the scene "Stage_N", its set of breakable objects and its minimap picture.
void RegisterStages();

}  // namespace qb
