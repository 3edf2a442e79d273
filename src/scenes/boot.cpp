#include "scenes/boot.h"

#include "engine/world/resources.h"
#include "engine/world/scenes.h"
#include "game/core/audio_manager.h"
#include "game/core/general_data_manager.h"
#include "game/core/layers.h"
#include "game/core/ranking_loader.h"
#include "game/profile/player_data_manager.h"
#include "scenes/common/common_panel.h"
#include "scenes/unit/effect_templates.h"

namespace qb {
namespace {

void RegisterTemplates() { RegisterEffectTemplates(); }

template <class Service>
void CreateService(std::string name) {
  Node& node = Node::Create(std::move(name));
  node.MakePersistent();
  node.SetTag(GAME_CONTROLLER_TAG);
  node.Add<Service>();
}

void CreateServices() {
  CreateService<PlayerDataManager>("PlayerDataManager");
  CreateService<RankingLoader>("RankingLoader");
  CreateService<GeneralDataManager>("GeneralDataManager");
  CreateService<AudioManager>("AudioManager");
  Node::Instantiate(BuildCommonPanel);
}

}  // namespace

void Boot() {
  InstallLayerMatrix();
  RegisterTemplates();
  CreateServices();
}

}  // namespace qb
