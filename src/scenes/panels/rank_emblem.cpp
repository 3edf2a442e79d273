/*
 * Builds an emblem from a picture, a number and a particle effect inside a fixed square of 256
 * units, then scales that square to the asked size. The controller sits on the outer box.
 */
#include "scenes/panels/rank_emblem.h"

#include "engine/anim/effect.h"
#include "engine/world/resources.h"
#include "game/panels/rank_emblem_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/match/number_display.h"

namespace qb {

ui::Box& RankEmblem(ui::Box& parent, std::string name, Ref<RankEmblemController>& emblem, float size) {
  constexpr float ART_SIZE = 256;
  auto& box = Area(parent, std::move(name), Vec2(size));
  // A size of 400 gives a scale of 1.5625, so offsets in art units, such as the number's -78, keep
  // their proportion.
  auto& art = Area(box, "Art", Vec2(ART_SIZE)).Scaled(size / ART_SIZE);
  emblem = box.Attach<RankEmblemController>();
  emblem->tensionParticle = AddEffect(art.GetNode(), "Particles/Interface/Tension").GetNode();
  emblem->tensionParticle->SetActive(false);
  emblem->emblemAtlas = Resources::Load<SpriteAtlas>("Sprites/RankEmblems");
  emblem->rankEmblem = Picture(art, "Emblem", "").Fill();
  NumberDisplay(art, "Section", emblem->emblemNum, 60).At({0, -78});
  return box;
}

}  // namespace qb
