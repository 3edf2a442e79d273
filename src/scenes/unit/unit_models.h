#pragma once

namespace qb {

// Offers the templates "Moxtar/moxtar_NNN" and "Survivor/survivor_NNN", one for each model file, and the atlas of
// their portraits. A model's root carries its UnitCommonController, Animator, MoxtarAnimationController and
// StairDismount. It stands 5 tall at the scale of 17 that a hunter is given, and 3 at a survivor's 8.
void RegisterUnitModels();

}  // namespace qb
