// PlayerDataManager: export, import and wipe.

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

template <class Number>
void Plan(Assignments& plan, const ProfileKey<Number>& key, const std::string& text) {
  plan.push_back(Assignment<Number>{key, FromProfileText<Number>(text)});
}

// An empty text leaves its key as it is.
void Plan(Assignments& plan, const TextKey& key, const std::string& text) {
  const std::string value = Cleaned(key.name, text);
  if (value.empty()) return;
  if (key.fallback == keys::NO) FromProfileText<bool>(value);  // a flag that cannot be read would fail every start
  plan.push_back(Assignment<std::string>{key, value});
}

// Everything that an import will write. Throws on the first member that cannot be read.
Assignments PlanImport(const std::string& saveDataJson, const std::string& season) {
  const std::optional<Json> members = ParseJson(saveDataJson);
  if (!members || !members->is_object()) throw std::invalid_argument("the text is not a JSON object");
  Assignments plan;
  for (const ExportRow& row : ExportRows(season)) {
    const auto member = members->find(row.Name());
    if (member != members->end()) std::visit([&](const auto& key) { Plan(plan, key, ScalarText(*member)); }, row.key);
  }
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
    Init();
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
