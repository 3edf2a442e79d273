#include "scenes/unit/unit_portraits.h"

#include <charconv>

#include "engine/anim/animator.h"
#include "engine/base/lists.h"
#include "engine/render/model/model.h"
#include "engine/render/photograph.h"
#include "engine/render/sprite.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"

namespace qb {
namespace {

constexpr char ATLAS_PATH[] = "Sprites/MatchingIcons/MatchingIcons";
constexpr int PORTRAIT_PIXELS = 384;
constexpr float MARGIN = 1.1f;
constexpr float CHEER_MOMENT = 0.87f;  // Of the winning clip: on the ground, with one fist in the air.

std::shared_ptr<Texture> Portrait(const std::string& modelPath, bool isCheering) {
  const auto model = Resources::Load<Model>(modelPath);
  const float height = model->extent.max.y;
  const float width = 2 * std::max(model->extent.max.x, -model->extent.min.x);
  const auto pose = [&](Node& node) {
    // Seen from a little above, and a little to one side.
    node.SetLocalRotation(Euler(-6, 0, 0) * Euler(0, isCheering ? 165 : 195, 0));
    node.SetLocalPosition(-UP * height / 2.0f);
    AddModel(node, *model);
    if (!isCheering) return;
    auto machine = std::make_shared<StateMachine>();
    machine->Add("Win", Resources::Load<ClipSet>("Clips/hunter")->Get("Win"));
    auto& animator = node.Add<Animator>(machine);
    animator.speed = 0;
    animator.Play("Win", CHEER_MOMENT);
  };
  return Photograph(pose, std::max(width, height) / 2 * MARGIN, PORTRAIT_PIXELS);
}

// For a name that is `prefix`, the id of one of `rows` and perhaps a pattern; else empty.
template <class Rows>
std::shared_ptr<Texture> PortraitOf(std::string_view name, std::string_view prefix, const Rows& rows,
                                    const char* models) {
  if (!name.starts_with(prefix)) return nullptr;
  int id = -1;
  const char* afterId = std::from_chars(name.begin() + prefix.size(), name.end(), id).ptr;
  return HasIndex(rows, id) ? Portrait(models + rows[id].avatarId, afterId != name.end()) : nullptr;
}

std::shared_ptr<Texture> PortraitNamed(std::string_view name) {
  const auto hunter = PortraitOf(name, "matcing_img_moxtar_", GameDatas::MoxtarDatas, "Moxtar/moxtar_");
  return hunter ? hunter : PortraitOf(name, "matcing_img_human_", GameDatas::SurvivorDatas, "Survivor/survivor_");
}

}  // namespace

void RegisterUnitPortraits() { Resources::Add(ATLAS_PATH, std::make_shared<SpriteAtlas>(ATLAS_PATH, PortraitNamed)); }

}  // namespace qb
