/*
 * Checks the text sheets against each other and against the tables and code that refer to their
 * keys. The fixture's helpers build on one another: a sheet is loaded, a row is found by its key,
 * and the row's placeholders are compared with the number of values that its caller supplies. A
 * missing sheet throws, which fails the test that asked for it.
 */
#include <map>
#include <set>

#include "engine/base/text.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/title_datas.h"
#include "game/core/text/define_text.h"
#include "game/core/text/text_sheet.h"
#include "game/core/text/unescape.h"
#include "support/world_test.h"

namespace qb {
namespace {

using namespace GameDatas;

class TextSheets : public WorldTest {
 protected:
  static const std::vector<TextRow>& Rows(const std::string& sheet) {
    const auto loaded = Resources::Load<TextSheet>(sheet);
    if (!loaded) throw std::runtime_error("no text sheet " + sheet);
    // The reference outlives the local `loaded`, so it relies on the sheet staying loaded
    // elsewhere.
    return loaded->dataArray;
  }

  // The row's cells in the languages that a player can choose.
  static std::vector<std::string> Offered(const TextRow& row) {
    std::vector<std::string> cells;
    for (const SystemLanguage language : LocalizedLangData) cells.push_back(row.*ColumnOf(language));
    return cells;
  }

  static const TextRow* Find(const std::string& sheet, std::string_view key) {
    // The iterators can only be compared if both calls of Rows return the same vector. Of repeated
    // keys, the first is found.
    const auto found = std::ranges::find(Rows(sheet), key, &TextRow::key);
    return found == Rows(sheet).end() ? nullptr : &*found;
  }

  // Expects the key in the interface sheet, asking for no more than the `supplied` values of its caller.
  static void ExpectText(std::string_view key, int supplied = 0) {
    const TextRow* row = Find("interface", key);
    ASSERT_NE(row, nullptr) << key;
    // Placeholders count from 0, so with two values {0} and {1} pass and {2} fails. Only English
    // is read here, because another test holds the other languages to the same placeholders.
    for (const int placeholder : Placeholders(row->en)) EXPECT_LT(placeholder, supplied) << key;
  }

  static std::set<int> Placeholders(const std::string& cell) {
    std::set<int> numbers;
    for (int number = 0; number < 10; ++number) {
      // Doubled braces are literal ones in a format string, so for 3 the text looked for is {3}.
      if (text::Contains(cell, fmt::format("{{{}}}", number))) numbers.insert(number);
    }
    return numbers;
  }
};

TEST_F(TextSheets, EveryRowIsWellFormedInEveryOfferedLanguage) {
  for (const std::string sheet : {"interface", "titles", "tips", "npc_names"}) {
    std::set<std::string> keys;
    for (const TextRow& row : Rows(sheet)) {
      SCOPED_TRACE(sheet + ": " + row.key + " " + row.en);
      // Tips may share a key. In the other sheets insert() reports false for a key seen before.
      EXPECT_TRUE(sheet == "tips" || keys.insert(row.key).second) << "repeated key";
      for (const std::string& cell : Offered(row)) {
        EXPECT_FALSE(cell.empty());
        // The six values cover {0} to {5}. A malformed cell, or one that asks for more, is
        // expected to throw.
        EXPECT_NO_THROW(text::Format(Unescape(cell), 0, 1, 2, 3, 4, 5));
        // Sets are compared, so a translation may reorder or repeat its placeholders but not drop
        // or add one.
        EXPECT_EQ(Placeholders(cell), Placeholders(row.en));
      }
    }
  }
}

TEST_F(TextSheets, EveryKeyOfTheTablesHasAText) {
  for (const auto& hunter : MoxtarDatas) {
    for (const auto& key : {hunter.name, hunter.flavorText}) ExpectText(key);
  }
  for (const auto& survivor : SurvivorDatas) {
    for (const auto& key : {survivor.name, survivor.flavorText, survivor.skillName1, survivor.skillDescription1,
                            survivor.skillName2, survivor.skillDescription2}) {
      ExpectText(key);
    }
  }
  // Rows without a name are left out, as an empty key would not be found.
  for (const auto* item : ItemDatas.Where([](const auto& row) { return !row.name.empty(); })) {
    for (const auto& key : {item->name, item->flavorText}) ExpectText(key);
  }
  for (const auto& skill : SkillData) {
    if (skill.growthType != GrowthType::allMoxtarBerserk) ExpectText(skill.name);  // That one's name is not a key.
  }
  for (const auto& gear : GearData) {
    ExpectText(gear.name);
    // A level and a skill's name for each slot replaced; a kind without a row has no name to give.
    const bool hasNames = std::ranges::all_of(gear.exchangeSkillType, FindSkill);
    // A gear that replaces two slots supplies four values, {0} to {3}. If one of its skill kinds
    // has no row, its text may hold no placeholder at all.
    ExpectText(gear.explain, hasNames ? 2 * gear.targetSkillSlotId.Count() : 0);
  }
  for (const auto& stage : GameStageDatas) ExpectText(stage.name);
  for (const auto& rank : BattleRankData) ExpectText(rank.rankName);
  for (const auto& bonus : ResultBonusData) ExpectText(bonus.name, 1);
  for (const auto& caption : ImageScrollerTextData) ExpectText(caption.text);
}

TEST_F(TextSheets, StandingMessagesAskOnlyForWhatTheirCallersSupply) {
  const std::map<std::string_view, int> supplied = {
      {"GACHA_RESULT_DESCRIPTION_DUPLICATE_MOXTAR_2", 1},
      {"GACHA_RESULT_DESCRIPTION_TAGS", 1},
      {"MESSAGE_RECEIVE_COUNT_POPUP", 2},
      {"MESSAGE_RECEIVE_POPUP", 2},
      {"NAME_CHANGE_LIMIT_OVER_POPUP", 1},
      {"SUCCESS_UNLOCK", 1},
      {"USE_EXCHANGE_SURVIVOR_TICKET_POPUP", 1},
  };
  // A message that is not in the map must have no placeholder, so one whose caller starts to pass
  // a value needs an entry above.
  for (const std::string_view key : DefineText::Names()) ExpectText(key, supplied.contains(key) ? supplied.at(key) : 0);
  EXPECT_EQ(DefineText::Japanese("GACHA_RESULT_DESCRIPTION_TAGS"), "\n<color=#ffa500ff><size=80>{0}</size></color>");
  EXPECT_EQ(DefineText::TIPS_TEXT().size(), 31u);
}

TEST_F(TextSheets, TitlesAndJointWordsSurviveTheTripToOtherPlayers) {
  for (const auto& title : TitleDatas::TitleDataList) {
    // A title may have no name; any other name must be a key of the sheet.
    EXPECT_TRUE(title.name.empty() || Find("titles", title.name)) << title.name;
  }
  for (const std::string& key : TitleDatas::TitleJointData) {
    const TextRow* joint = Find("titles", key);
    ASSERT_NE(joint, nullptr) << key;
    for (const std::string& word : Offered(*joint)) {
      // A word fails if it holds a comma or reads as a whole number, as "12" would, in any offered
      // language.
      EXPECT_FALSE(text::Contains(word, ",") || text::ParseInt(word)) << key;
    }
  }
}

TEST_F(TextSheets, TheGamesOwnNamesHoldNoBannedWord) {
  // Copies the rows, so that adding the hunters' name does not change the loaded sheet.
  std::vector<TextRow> names = Rows("npc_names");
  names.push_back(*Find("interface", "MOXTAR_NAME"));
  for (const SystemLanguage language : LocalizedLangData) {
    for (const TextRow& banned : Rows("banned_words")) {
      const std::string word = Unescape(banned.*ColumnOf(language));
      for (const TextRow& name : names) {
        // Names are compared with banned words of the same language only. An empty banned word is
        // passed over, because every name contains the empty string.
        EXPECT_TRUE(word.empty() || !text::ContainsIgnoringCase(name.*ColumnOf(language), word)) << name.key;
      }
    }
  }
}

}  // namespace
}  // namespace qb
