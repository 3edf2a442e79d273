#pragma once

namespace qb {

// Offers the atlas "Sprites/MatchingIcons/MatchingIcons": square pictures of whole units on a clear ground, taken from
// their models when first asked for. "matcing_img_moxtar_12" is the hunter of that id, "matcing_img_moxtar_12_1" the
// same cheering, and "matcing_img_human_3" a survivor.
void RegisterUnitPortraits();

}  // namespace qb
