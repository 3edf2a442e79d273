// PlayerDataManager: export, import and wipe.

#include "engine/base/guard.h"
#include "engine/base/json.h"
#include "game/core/common_panel_manager.h"
#include "game/profile/profile_access.h"

namespace qb {
namespace {

const std::string EXPORT_FAILED = "false";

// Backslashes travel only in custom titles.
std::string Cleaned(const std::string& key, std::string text) {
  if (key != keys::CUSTOM_TITLES.name) std::erase(text, '\\');
  return text;
}

template <class T>
struct Assignment {
  ProfileKey<T> key;
  T value;
};
using Assignments = std::vector<std::variant<Assignment<int>, Assignment<float>, Assignment<std::string>>>;

template <class T>
void Plan(Assignments& plan, const ProfileKey<T>& key, const std::string& text) {
  plan.push_back(Assignment<T>{key, FromProfileText<T>(text)});
}

void PlanMember(Assignments& plan, const ExportRow& row, std::string text) {
  if (std::holds_alternative<TextKey>(row.key)) {
    text = Cleaned(row.Name(), text);
    if (text.empty()) return;  // leaves its key as it is
    if (row.check) row.check(text);
  }
  std::visit([&](const auto& key) { Plan(plan, key, text); }, row.key);
}

// Everything that an import will write. Throws unless the text is a profile whose every member can be read back.
Assignments PlanImport(const std::string& saveDataJson, const std::string& season) {
  const std::optional<Json> members = ParseJson(saveDataJson);
  if (!members || !members->is_object()) throw std::invalid_argument("the text is not a JSON object");
  Assignments plan;
  for (const ExportRow& row : ExportRows(season)) {
    if (members->contains(row.Name())) PlanMember(plan, row, ScalarText(members->at(row.Name())));
  }
  if (plan.empty()) throw std::invalid_argument("the object holds nothing of a profile");
  return plan;
}

}  // namespace

std::string PlayerDataManager::GetAllSaveData() {
  try {
    Json members = Json::object();
    for (const ExportRow& row : ExportRows(GetRankingSeason())) {
      std::visit([&](const auto& key) { members[key.name] = Cleaned(key.name, ToProfileText(Peek(key))); }, row.key);
    }
    return WriteJson(members);
  } catch (const std::exception& failure) {
    Log::Error("the profile cannot be exported: {}", failure.what());
    if (const auto panel = CommonPanelManager::Instance()) panel->OpenCommonPopUp("データのエクスポートに失敗しました");
    return EXPORT_FAILED;
  }
}

bool PlayerDataManager::SetAllSaveData(const std::string& saveDataJson, bool isReserve) {
  try {
    // Even for a bad import: its caller rolls back to the reserve copy, which must not be an older profile.
    if (isReserve) Store(keys::RESERVE, GetAllSaveData());
    for (const auto& assignment : PlanImport(saveDataJson, GetRankingSeason())) {
      std::visit([this](const auto& typed) { Write(typed.key, typed.value); }, assignment);
    }
    Prefs().Save();
    Guard([this] { Init(); });  // A damaged flag of this device is no reason to call a saved import a failure.
    return true;
  } catch (const std::exception& failure) {
    Log::Error("the profile cannot be imported: {}", failure.what());
    return false;
  }
}

bool PlayerDataManager::FormatPlayerData() {
  try {
    const std::string exported = GetAllSaveData();
    if (exported == EXPORT_FAILED) return false;
    PlanImport(exported, GetRankingSeason());  // A copy that cannot be restored is no reserve.
    Store(keys::RESERVE, exported);
    for (const ExportRow& row : ExportRows(GetRankingSeason())) {
      if (row.onWipe == ExportRow::OnWipe::Deleted) CryptoPrefs::DeleteKey(row.Name(), true);
    }
    CryptoPrefs::DeleteKey(keys::CANDIDACY_NOTICE_SHOWN.name, true);
    Prefs().Save();
    return true;
  } catch (const std::exception& failure) {
    Log::Error("the profile cannot be wiped: {}", failure.what());
    return false;
  }
}

bool PlayerDataManager::IsUseReserveSaveData() { return ReadFlag(keys::RESERVE_USED); }
void PlayerDataManager::SetUseReserveSaveData(bool isUse) { StoreFlag(keys::RESERVE_USED, isUse); }

}  // namespace qb
