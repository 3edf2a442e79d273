/*
 * Builds the profile keys whose name or default must be worked out at run time, and the ordered
 * table of members to export. ExportRows pairs each key with what a wipe does to it and, for texts
 * that hold a flag, list or map, with a check that parses the text. The counters of a season reuse
 * the all-time keys with the season added to the name. Defaults for skins come from the skin table
 * at the time of the call, so that table must be loaded before the export rows are built.
 */
#include "game/profile/profile_keys.h"

#include "game/core/data/game_datas.h"
#include "game/profile/profile_text.h"

namespace qb {
namespace {

template <class Value>
ExportRow Holding(TextKey key, ExportRow::OnWipe onWipe = ExportRow::OnWipe::Deleted) {
  // The parsed value is dropped, since only the exception matters. The lambda must stay without
  // captures, or it no longer converts to the function pointer in ExportRow.
  return {std::move(key), onWipe, [](const std::string& text) { FromProfileText<Value>(text); }};
}

ExportRow List(TextKey key) { return Holding<IdList>(std::move(key)); }
ExportRow Map(TextKey key) { return Holding<IdMap>(std::move(key)); }

}  // namespace

TextKey keys::Skins() {
  std::string fallback = "[";
  for (const SurvivorSkinParamater& skin : GameDatas::SurvivorSkinDatas) {
    // Each id brings its own separator, so default skins 1 and 5 give "[1, 5, ]". Whatever parses
    // this default has to accept the last comma.
    if (skin.isDefault) fallback += std::to_string(skin.id) + ", ";
  }
  return {"HOLD_SURVIVOR_SKIN", fallback + "]"};
}

// The three slots start with titles 2, 0 and 1, which the default of TITLES already holds. Any
// other slot still gets a key of its own, with title 0.
IntKey keys::TitleSlot(int slot) {
  switch (slot) {
    case 0: return {"EQUIP_TITLE_0", 2};
    case 1: return {"EQUIP_TITLE_1", 0};
    case 2: return {"EQUIP_TITLE_2", 1};
    default: return {"EQUIP_TITLE_" + std::to_string(slot), 0};
  }
}

const std::string& ExportRow::Name() const {
  // The return type is spelled out because a deduced one would copy the name and leave the
  // reference dangling. The result refers into this row and must not outlive it.
  return std::visit([](const auto& typed) -> const std::string& { return typed.name; }, key);
}

std::vector<ExportRow> ExportRows(const std::string& season) {
  using namespace keys;
  constexpr auto KEPT = ExportRow::OnWipe::Kept;
  // clang-format off
  std::vector<ExportRow> allKeys = {
      {COIN}, {STONE}, List(MOXTARS), List(ITEMS),
      {USER_NAME, KEPT}, {SCROLL_SENSITIVITY, KEPT}, {MUSIC_VOLUME, KEPT}, {SOUND_VOLUME, KEPT},
      {OLD_MOXTAR_WINS}, {OLD_MOXTAR_FINISHES}, {OLD_HUMAN_WINS},
      {MOXTAR_WINS}, {MOXTAR_FINISHES}, {HUMAN_WINS}, {HOME_RUNS}, {PERFECT_WINS}, {HUMAN_BATTLES}, {MOXTAR_BATTLES},
      List(CHALLENGES), {RANK}, {RANK_SECTION}, {RANK_POINTS},
      {FRAME_RATE, KEPT}, {GACHA_COUNTER, KEPT}, Map(MOXTAR_LEVELS), Holding<bool>(HAS_PLAYED, KEPT), {FAVORITE_MOXTAR},
      List(TITLES), {TitleSlot(0)}, {TitleSlot(1)}, {TitleSlot(2)},
      Map(ITEM_USES), {MOXTAR_LOSSES}, {HUMAN_LOSSES}, Map(MOXTAR_USE_FINISHES), Map(MOXTAR_USES), List(MOXTAR_RESULTS),
      {PLAYER_GUID}, {SENT_RANKING}, {FREE_PASSES}, {CONSECUTIVE_WINS}, {G_POINTS}, {VIOLATIONS, KEPT}, {CANDIDACY},
      Map(WORN_SKINS), List(Skins()), {CHOSEN_SURVIVOR}, Holding<CustomTitles>(CUSTOM_TITLES), List(SURVIVORS),
      Map(SURVIVOR_USES), Map(SURVIVOR_USE_WINS), Map(SURVIVOR_USE_PERFECT_WINS),
      List(GEARS), Map(WORN_GEARS), {NAME_CHANGES}, Holding<bool>(LEVELS_REFUNDED), List(SEALS),
      {DISABLE_CAMERA_EFFECT, KEPT},

      {MOXTAR_FINISHES + season}, {HOME_RUNS + season}, {PERFECT_WINS + season, KEPT}, {G_POINTS + season, KEPT},
      {MOXTAR_WINS + season}, {HUMAN_WINS + season}, {HUMAN_BATTLES + season, KEPT}, {MOXTAR_BATTLES + season, KEPT},
  };
  // clang-format on
  return allKeys;
}

}  // namespace qb
