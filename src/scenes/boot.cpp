/*
 * Readies the world in a fixed order: the profile key is checked, the layer matrix, templates and
 * scenes are installed, and only then are the services created. Registering a scene just ties a
 * name to its builder function, so nothing is built at that point. The services are live nodes
 * that may need what was registered, which is why they come near the end.
 */
#include "scenes/boot.h"

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/world/resources.h"
#include "engine/world/scenes.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/general_data_manager.h"
#include "game/core/layers.h"
#include "game/core/profile_notices.h"
#include "game/core/ranking_loader.h"
#include "game/core/settings.h"
#include "game/profile/crypto.h"
#include "game/profile/crypto_prefs.h"
#include "game/profile/player_data_manager.h"
#include "scenes/common/common_panel.h"
#include "scenes/home/out_game_scene.h"
#include "scenes/match/in_game_scene.h"
#include "scenes/match/technical_finish.h"
#include "scenes/stage/stage_scenes.h"
#include "scenes/unit/effect_templates.h"
#include "scenes/unit/unit_models.h"

namespace qb {
namespace {

void RegisterTemplates() {
  RegisterEffectTemplates();
  RegisterUnitModels();
  RegisterTechnicalFinish();
}

void RegisterScenes() {
  Scenes::Register(FIRST_SCENE, BuildOutGameScene);
  Scenes::Register("InGame", BuildInGameScene);
  RegisterStages();
}

template <class Service>
void CreateService(std::string name) {
  // The node is made persistent and tagged before the service joins it, so the service never sits
  // on a node without either.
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
  // Unlike the four services above, this one is a whole canvas, so it comes from a template that
  // names its own node and adds its own manager.
  Node::Instantiate(BuildCommonPanel);
}

}  // namespace

// Under a wrong key every record would look damaged and fail over for good, so the game must not even read the profile.
void RefuseForeignProfile() {
  // The check below takes no key as an argument, so the key has to be in place first.
  Crypto::Init(ToBytes(Settings::Current().profileKey));
  if (!CryptoPrefs::IsOfAnotherKey()) return;
  throw PreferencesError(fmt::format("the profile in {} belongs to a build with another profile key",
                                     Platform::Get().device.dataFolder.string()));
}

void Boot() {
  // A throw here leaves before any service exists, so none of them can touch the profile.
  RefuseForeignProfile();
  InstallLayerMatrix();
  RegisterTemplates();
  RegisterScenes();
  CreateServices();
  ProfileNotices::Watch();
}

}  // namespace qb
