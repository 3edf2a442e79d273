// ConfigPanelManager: moving a profile to another device.

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/platform/platform.h"
#include "engine/ui/input_field.h"
#include "game/core/endpoints.h"
#include "game/home/services.h"
#include "game/panels/settings/config_panel_manager.h"
#include "game/profile/profile_keys.h"

namespace qb {

using namespace home;

namespace {

constexpr char REFUSAL[] = "false";  // from the server, and from an export that failed
constexpr char MAINTENANCE[] = "stopped";

struct MigrateIdRequest {
  std::string allGameData;

  std::string ToJson() const { return WriteJson({{"allGameData", allGameData}}); }
};

struct MigrateDataRequest {
  std::string migrateId;

  std::string ToJson() const { return WriteJson({{"migrateId", migrateId}}); }
};

// The home screen starts again, from the profile as it is now.
void ReloadHome() {
  Common().OpenCoinPanel();
  Common().LoadOutGameScene();
}

std::string ReserveCopy() { return Profile().GetString_VelquonData(keys::RESERVE.name, ""); }

// The import began by making a reserve copy. The one that it replaced may be all that is left of a wiped profile.
void UndoImport(const std::string& earlierReserve) {
  // Read after the failed import, so this is the copy that the import made, whereas
  // `earlierReserve` was read before it.
  const std::string reserve = ReserveCopy();
  // Without a copy there is nothing to put back, and the home screen is not reloaded.
  if (reserve.empty()) return;
  const bool isUndone = Profile().SetAllSaveData(reserve, false);
  ReloadHome();
  Common().CloseLoadingPanel();
  // If the restore failed, the new copy is the only way back to the profile and must stay under
  // the key. A copy that reads `REFUSAL` holds no profile, so the earlier one may replace it.
  const bool isStillNeeded = !isUndone && reserve != REFUSAL;
  if (earlierReserve.empty() || isStillNeeded) return;
  Profile().SetString_VelquonData(keys::RESERVE.name, earlierReserve);
  Prefs().Save();
}

}  // namespace

void ConfigPanelManager::OnClickMigrateButton() {
  Audio().PlaySE("POP_UP");
  migrateIdDispPanel->SetActive(false);
  for (const Ref<Node>& part : {popupBase, migratePanel, migrateInputPanel}) part->SetActive(true);
  migrateIdInput->SetText("");
}

void ConfigPanelManager::CloseMigratePanel() {
  // The id is shown only after the profile has been wiped, so leaving at that point means a
  // reminder and a reload of the home screen. In every other state, hiding the pop-ups is enough.
  if (!migrateIdDispPanel->IsActive()) return HidePopUps();
  Common().OpenCommonPopUp(Localized("MIGRATE_ID_SS_REMIND"), [](bool) { ReloadHome(); });
}

void ConfigPanelManager::OnClickCreateMigrateIdButton() {
  Common().OpenCommonPopUp(Localized("WARNING_CREATE_MIGRATE_ID_POPUP"),
                           [self = Ref(*this)](bool) { self->CreateMigrateId(); });
}

void ConfigPanelManager::CreateMigrateId() {
  // The export serves twice: it is sent to the server, and it travels with the callback so that
  // OnMigrateId can restore it if the wipe fails.
  const std::string exported = Profile().GetAllSaveData();
  if (exported == REFUSAL) return;  // The player has been told.
  AskWebApi("getMigrateId", MigrateIdRequest{exported}.ToJson(),
            [this, exported](const std::string& reply) { OnMigrateId(reply, exported); });
}

void ConfigPanelManager::OnMigrateId(const std::string& reply, const std::string& exported) {
  // Only a number of the right length counts as an id. Words such as "false" or "stopped" fail the
  // test, and the profile is left untouched.
  const bool isId = text::Length(reply) == MIGRATE_ID_LENGTH && text::ParseInt(reply);
  if (!isId) return Tell("MAINTENANCE_MIGRATE_SERVER_POPUP");

  // The wipe waits until the server has answered with an id, so a failed request costs the player
  // nothing.
  if (!Profile().FormatPlayerData()) {
    Profile().SetAllSaveData(exported, false);  // The wipe may have got half way.
    return Tell("FAIL_FORMAT_GAME_DATA_POPUP");
  }
  migrateIdDispText->SetText(reply);
  migrateInputPanel->SetActive(false);
  migrateIdDispPanel->SetActive(true);
}

void ConfigPanelManager::OnClickMigrateIdCopy() { Platform::Get().device.copyToClipboard(migrateIdDispText->Text()); }

void ConfigPanelManager::OnClickInputMigrateButton() {
  // The callback keeps its own copy, so the id that gets sent is the one whose length was checked,
  // whatever the field holds by then.
  const std::string id = migrateIdInput->Text();
  if (text::Length(id) != MIGRATE_ID_LENGTH) return;
  Common().OpenCommonPopUp(Localized("WARNING_MIGRATE_POPUP"), [self = Ref(*this), id](bool) { self->DoMigrate(id); });
}

void ConfigPanelManager::DoMigrate(const std::string& inputMigrateId) {
  AskWebApi("getMigrateData", MigrateDataRequest{inputMigrateId}.ToJson(),
            [this](const std::string& reply) { OnMigrateData(reply); });
}

void ConfigPanelManager::OnMigrateData(const std::string& reply) {
  // Both words are caught before the import, so neither is taken for save data and no reserve copy
  // is made for them.
  if (reply == MAINTENANCE) return Tell("MAINTENANCE_MIGRATE_SERVER_POPUP");
  if (reply == REFUSAL) return Tell("FAIL_MIGRATE_POPUP");

  // Must be read before SetAllSaveData, which stores its own copy under the same key.
  const std::string earlierReserve = ReserveCopy();
  if (!Profile().SetAllSaveData(reply, true)) {
    Tell("FAIL_MIGRATE_POPUP");
    return UndoImport(earlierReserve);
  }
  // The imported profile brings its own volumes, and the sound that is playing has to be told of
  // them.
  Audio().ChangeVolumeBGM(Profile().GetBGMVolume());
  Audio().ChangeVolumeSE(Profile().GetSEVolume());
  Common().OpenCommonPopUp(
      Localized("COMPLETE_MIGRATE_POPUP"), [](bool) { ReloadHome(); }, ReloadHome);
}

// The loading panel shows until the answer comes.
void ConfigPanelManager::AskWebApi(const std::string& operation, std::string json,
                                   std::function<void(const std::string&)> replied) {
  Common().OpenLoadingPanel(WAITING_OPACITY);
  // The loading panel closes before the handler runs, so the handlers need not close it themselves
  // and can open pop-ups straight away.
  const auto succeeded = [replied = std::move(replied)](const std::string& reply) {
    Common().CloseLoadingPanel();
    replied(reply);
  };
  // The reason goes to the log only; the player gets the same message as for maintenance.
  const auto failed = [](const std::string& reason) {
    Log::Error("{}", reason);
    Common().CloseLoadingPanel();
    Tell("MAINTENANCE_MIGRATE_SERVER_POPUP");
  };
  Http::PostJson(this, Define::ROOM_MACHING_SERVER_HOST() + operation, std::move(json), succeeded, failed);
}

}  // namespace qb
