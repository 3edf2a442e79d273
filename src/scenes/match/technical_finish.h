#pragma once

namespace qb {

// Offers the template "Etc/TechnicalFinishAnimationContainer".
void RegisterTechnicalFinish();

}  // namespace qb
