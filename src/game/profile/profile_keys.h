#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/core/define.h"

namespace qb {

// A key of the profile with the value that it has until it is set.
template <class T>
struct ProfileKey {
  // The same value of one season or one partner game.
  ProfileKey operator+(const std::string& suffix) const { return {name + suffix, fallback}; }

  std::string name;
  T fallback{};
};

using IntKey = ProfileKey<int>;
using FloatKey = ProfileKey<float>;
using TextKey = ProfileKey<std::string>;

// Stored profiles and exports spell the names this way, slips included. Lists and maps are JSON texts, and "{}" is the
// empty value of both.
namespace keys {

inline const std::string EMPTY = "{}";
inline const std::string NO = "false";

// Never encrypted.
inline const TextKey FAIL_OVER_LIST{"FAIL_CRY_SAVE_KEY_LIST", "[0]"};
inline const TextKey RESERVE{"RESERVE_SAVE_DATA"};

inline const TextKey PLAYER_GUID{"PLAYER_GUID"};
inline const TextKey USER_NAME{"USERNAME"};

inline const FloatKey SCROLL_SENSITIVITY{"SCROLLSENSITIVE", Define::DEFAULT_VIWE_SCROLL_SENSITIVE};
inline const FloatKey MUSIC_VOLUME{"BGM_VOLUME", Define::DEFAULT_BGM_VOLUME};
inline const FloatKey SOUND_VOLUME{"BGM_SE", Define::DEFAULT_BGM_VOLUME};
inline const IntKey FRAME_RATE{"FrameRate", 30};
inline const IntKey LANGUAGE{"LANGUAGE_SETTING"};

// Flags that are set when they hold 1.
inline const IntKey NAME_FILTER{"NAME_FILTER"};
inline const IntKey HUMAN_CAMERA_MODE{"HUMAN_CAMERA_MODE"};
inline const IntKey DISABLE_CAMERA_EFFECT{"DISABLE_CAMERA_EFFECT"};
inline const IntKey REVIEWED{"SHOW_REVIWE_POP"};
inline const IntKey HIGHLIGHT{"HightRight"};
inline const IntKey CANDIDACY{"CANDIDACY_SURVIVOR"};

// Flags that hold "true" or "false".
inline const TextKey CANDIDACY_NOTICE_SHOWN{"IS_SHOW_CANDIDACY_SURVIVOR_POPUP", NO};
inline const TextKey HAS_PLAYED{"IS_FIRST_PLAY", NO};
inline const TextKey HAS_OPENED_GACHA{"IS_FIRST_MOVE_GACHA_PANEL", NO};
inline const TextKey HAS_OPENED_GEAR{"IS_FIRST_OPEN_GEAR", NO};
inline const TextKey DEBUG_MODE{"DEBUG_MODE", NO};
inline const TextKey SERVER_DEBUG_MODE{"SERVER_DEBUG_MODE", NO};
inline const TextKey LEVELS_REFUNDED{"REFUND_MOXTAR_LEVEL", NO};
inline const TextKey RESERVE_USED{"USE_RESERVE_SAVE_DATA", NO};

inline const TextKey LAST_PLAY_VERSION{"LAST_PLAY_VERSION"};
inline const TextKey PRESENT_DATE{"PRESENT_RECEIVED_LAST_DATE", "0001-01-01"};

inline const IntKey COIN{"COIN2"};
inline const IntKey STONE{"STONE"};
inline const IntKey GACHA_COUNTER{"GachaCounter"};
inline const IntKey FREE_PASSES{"FREE_SURVIVOR_PASS"};
inline const IntKey VIOLATIONS{"VIOLATION_COUNT"};
inline const IntKey NAME_CHANGES{"CHANGE_NAME_COUNT"};
inline const IntKey ADS_BATTLES{"ADSBATTLECOUNT"};
inline const IntKey ADS_BATTLES_COMPLETE{"ADSBATTLECOUNTCOMPLATE"};

inline const TextKey MOXTARS{"AVATAR", "[0]"};
inline const TextKey SURVIVORS{"SURVIVOR_AVATAR", "[0]"};
TextKey Skins();  // its default comes from the skin table
inline const TextKey WORN_SKINS{"SURVIVOR_EQUIP_SKIN", EMPTY};
inline const TextKey ITEMS{"ITEM", EMPTY};
inline const TextKey GEARS{"GEAR_UNLOCKED", EMPTY};
inline const TextKey WORN_GEARS{"EQUIP_GEAR", EMPTY};
inline const TextKey MOXTAR_LEVELS{"MoxtarLevel", R"({"0":3})"};
inline const IntKey FAVORITE_MOXTAR{"FAVORITE_MOXTAR"};
inline const IntKey CHOSEN_SURVIVOR{"EQUIP_SURVIVOR"};

inline const TextKey TITLES{"TITLE", "[0, 1, 2]"};
IntKey TitleSlot(int slot);
inline const TextKey CUSTOM_TITLES{"CUSTOM_TITLE", EMPTY};
inline const TextKey CHALLENGES{"CHALLENGE", "[]"};
inline const TextKey SEALS{"FUIN", EMPTY};
inline const TextKey SEEN_BANNERS{"SAW_TOP_EVENT", EMPTY};

inline const TextKey COLLABO_GUID{"PLAYER_GUID_COLLABO"};
// Followed by the partner game's id.
inline const TextKey COLLABO_CHALLENGES{"CHALLENGE_COLLABO", "[]"};
inline const TextKey COLLABO_PARTNER_ID{"OTHER_GAME_PLAYER_ID_COLLABO"};

// Followed by a season, or bare for all time. The "old" ones are no longer counted, only added on reading.
inline const IntKey MOXTAR_WINS{"MOXTAR_WIN"};
inline const IntKey MOXTAR_FINISHES{"MOXTAR_WIN_GETTER_2"};
inline const IntKey HUMAN_WINS{"HUMAN_WIN"};
inline const IntKey OLD_MOXTAR_WINS{"MOXTARWIN"};
inline const IntKey OLD_MOXTAR_FINISHES{"MOXTARWINGETTER"};
inline const IntKey OLD_HUMAN_WINS{"HUMANWIN"};
inline const IntKey HOME_RUNS{"HOMERUN"};
inline const IntKey PERFECT_WINS{"HUMAN_TECHNICAL_WIN"};
inline const IntKey CONSECUTIVE_WINS{"CONSECUTIVE_WIN"};
inline const IntKey HUMAN_BATTLES{"BATTLE_COUNT_HUMAN"};
inline const IntKey MOXTAR_BATTLES{"BATTLE_COUNT_MOXTAR"};
inline const IntKey G_POINTS{"G_POINT"};
inline const IntKey SENT_RANKING{"SEND_RANKING_FLAG"};

inline const IntKey RANK{"RANK", 1};
inline const IntKey RANK_SECTION{"RANK_SECTION", 1};
inline const IntKey RANK_POINTS{"RANK_POINT"};
inline const IntKey HUMAN_LOSSES{"LOSE_HUMAN_COUNT"};
inline const IntKey MOXTAR_LOSSES{"LOSE_MOXTAR_COUNT"};

inline const TextKey MOXTAR_USES{"MOXTAR_USE_COUNT", EMPTY};
inline const TextKey MOXTAR_USE_FINISHES{"MOXTAR_USE_FINISH_COUNT", EMPTY};
inline const TextKey SURVIVOR_USES{"SURVIVOR_USE_COUNT", EMPTY};
inline const TextKey SURVIVOR_USE_WINS{"SURVIVOR_USE_FINISH_COUNT", EMPTY};
inline const TextKey SURVIVOR_USE_PERFECT_WINS{"SURVIVOR_USE_PERFECT_FINISH_COUNT", EMPTY};
inline const TextKey ITEM_USES{"ITEM_USE_COUNT", EMPTY};

inline const TextKey HUMAN_RESULTS{"BATTEL_RESULT_HUMAN_100", EMPTY};
inline const TextKey MOXTAR_RESULTS{"BATTEL_RESULT_MOXTAR_100", EMPTY};
inline const TextKey ALL_RESULTS{"BATTEL_RESULT_MOXTAR_AND_HUMAN_100", EMPTY};

}  // namespace keys

// One member of the export.
struct ExportRow {
  enum class OnWipe { Deleted, Kept };

  const std::string& Name() const;

  std::variant<IntKey, FloatKey, TextKey> key;
  OnWipe onWipe = OnWipe::Deleted;
  // For a text that holds a flag, a list or a map: throws when it does not.
  void (*check)(const std::string& text) = nullptr;
};

// All members in their order: the keys without a season, then the counters of `season`.
std::vector<ExportRow> ExportRows(const std::string& season);

}  // namespace qb
