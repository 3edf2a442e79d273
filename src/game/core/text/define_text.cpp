/*
 * Lists the keys of the standing messages and reads texts straight from the sheets. The texts come
 * from the jp column without a look at the player's language, and pass through Unescape on the way
 * out. Each call goes through the sheet's rows in order, with no index and no state kept here.
 */
#include "game/core/text/define_text.h"

#include <stdexcept>

#include "engine/world/resources.h"
#include "game/core/text/text_sheet.h"
#include "game/core/text/unescape.h"

namespace qb::DefineText {
namespace {

// clang-format off
constexpr std::string_view NAMES[] = {
    "GSTONE_NAME", "COIN_NAME", "TITLE_NAME", "NONE_NAME", "SURVIVOR_FREE_PASS_NAME",
    "GACHA_RESULT_DESCRIPTION_DUPLICATE_MOXTAR", "GACHA_RESULT_DESCRIPTION_DUPLICATE_MOXTAR_2",
    "GACHA_RESULT_DESCRIPTION_ITEM_STOCK_FULL", "GACHA_RESULT_DESCRIPTION_TAGS", "TWITTER_TAG", "SHARE_FINISH_TEXT_1",
    "SHARE_FINISH_TEXT_2", "SHARE_FINISH_TEXT_3", "SHARE_FINISH_TEXT_4", "SHARE_FINISH_TEXT_5", "SHARE_FINISH_TEXT_6",
    "SHARE_ROOM_MATCH_TEXT_1", "SHARE_ROOM_MATCH_TEXT_2", "SHARE_ROOM_MATCH_TEXT_3", "SHARE_GACHA_TEXT_COMMON",
    "SHARE_GACHA_TEXT_1", "GSTONE_NOT_ENOUGH", "COIN_NOT_ENOUGH", "DAILY_BONUS_POPUP", "MOXTAR_LEVEL_UP",
    "CAN_NOT_DIRECT_PURCHASE_MOXTAR", "CAN_NOT_DIRECT_PURCHASE_SURVIVOR", "CAN_NOT_DIRECT_PURCHASE_KING_MOXTAR",
    "MAINTENANCE_ROOM_MATCH_SERVER_POPUP", "MAINTENANCE_ROOM_MATCH_POPUP", "STOP_ROOM_MATCH_POPUP",
    "FAIL_CONNECT_REALTIME_SERVER_POPUP", "FAIL_JOIN_ROOM_POPUP", "FAIL_CREATE_ROOM_POPUP", "NEW_APP_VERSION_POPUP",
    "NOT_FOUND_ROOM_POPUP", "INVALID_ROOM_ID_POPUP", "MAINTENANCE_MIGRATE_SERVER_POPUP", "FAIL_MIGRATE_POPUP",
    "FAIL_FORMAT_GAME_DATA_POPUP", "WARNING_CREATE_MIGRATE_ID_POPUP", "WARNING_MIGRATE_POPUP", "COMPLETE_MIGRATE_POPUP",
    "MIGRATE_ID_SS_REMIND", "TIME_OUT_POPUP", "RESULT_TEAMING_BONUS_POPUP", "TEAM_ROOM_TIME_UP_POPUP",
    "ROOM_REMAKE_BEFORE_ROOM_ID_POPUP", "ROOM_REMAKE_BEFORE_CUSTOM_ROOM_ID_POPUP", "REPORT_SEND_SUBMIT_POPUP",
    "HUMAN_CAMERA_BUTTON_TEXT_ON", "HUMAN_CAMERA_BUTTON_TEXT_OFF", "NGWORD_HIT_POPUP", "NGWORD_REPLACE_WORD",
    "INVALID_HUMAN_SELECT_IN_CUSTOMMATCH_POPUP", "CHALLENGE_CLEAR_SURVIVOR_FREE_PASS",
    "USE_EXCHANGE_SURVIVOR_TICKET_POPUP", "WARNING_OFFLINE_START_GAME_POPUP", "MESSAGE_RECEIVE_POPUP",
    "MESSAGE_RECEIVE_COUNT_POPUP", "ASK_RELEASE_MOXTAR", "ASK_RELEASE_SURVIVOR", "GEAR_UNLOCK", "UNLOCK_TEXT",
    "ASK_LEVEL_UP", "SUCCESS_UNLOCK", "RELEASE_COIN_AND_STONE_ABOLISHED_MOXTAR_LEVEL", "NAME_CHANGE_LIMIT_OVER_POPUP",
    "REQUEST_REVIEW_POPUP", "REQUEST_REVIEW_POPUP_ONLY_ANDROID", "REQUEST_ATT_POPUP",
};
// clang-format on

std::span<const TextRow> RowsOf(const std::string& sheetName) {
  // A sheet that cannot be found reads as one without rows: Japanese then throws for whatever name
  // it is given, and TIPS_TEXT returns an empty list.
  const auto sheet = Resources::Load<TextSheet>(sheetName);
  return sheet ? sheet->dataArray : std::span<const TextRow>();
}

}  // namespace

// The array is static, so the span stays valid for the whole process.
std::span<const std::string_view> Names() { return NAMES; }

// The first row with the key wins. GeneralDataManager's index of the same sheet is stricter and
// throws when a key is repeated.
std::string Japanese(std::string_view name) {
  for (const TextRow& row : RowsOf("interface")) {
    if (row.key == name) return Unescape(row.jp);
  }
  throw std::out_of_range("no interface text " + std::string(name));
}

// The tips keep the order of the sheet. A row without a jp text still adds its entry, so a
// position in the list is also the position of the row.
std::vector<std::string> TIPS_TEXT() {
  std::vector<std::string> tips;
  for (const TextRow& row : RowsOf("tips")) tips.push_back(Unescape(row.jp));
  return tips;
}

}  // namespace qb::DefineText
