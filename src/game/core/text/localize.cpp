/*
 * Passes each request on to the manager that has the answer: the profile's for the language,
 * GeneralDataManager for the texts. Neither instance is tested first, so both have to exist before
 * a call.
 */
#include "game/core/text/localize.h"

#include "game/core/general_data_manager.h"
#include "game/profile/player_data_manager.h"

namespace qb {

SystemLanguage CurrentLanguage() { return PlayerDataManager::Instance()->GetLanguageSetting(); }

std::string Localized(std::string_view key) { return GeneralDataManager::Instance()->GetDefineTextData(key); }

std::string LocalizedTitle(std::string_view key) { return GeneralDataManager::Instance()->GetTitleTextData(key); }

}  // namespace qb
