/*
 * Checks how texts get from tab-separated sheets to the screen: parsing, lookup by language,
 * filling in arguments, unescaping, composing titles, filtering names and setting labels. The
 * fixture creates the profile first, since Speak sets the language there, and a test then calls
 * Start to build the manager from the small sheets below or from an interface sheet of its own.
 * The language is looked up at each call, so a test may change it after Start. Log lines are
 * captured, because several fallbacks are told apart only by what they log.
 */
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/core/text/text_setters.h"
#include "game/core/text/unescape.h"
#include "game/profile/player_data_manager.h"
#include "support/world_test.h"

namespace qb {
namespace {

using enum SystemLanguage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Holds the awkward rows on purpose: a heading, a blank line, a row that ends in a carriage return
// and lacks its Korean cell, and an escape that cannot be read.
constexpr char INTERFACE[] =
    "key\tjp\ten\tko\n"
    "# A heading\n"
    "MOXTAR_NAME\tモクスタ\tMoxtar\t목스타\n"
    "\n"
    "GOT\t{0}を{1}個\tGot {1}\\n{0}\r\n"
    "BROKEN\t\\q\t\\q\n";
constexpr char TITLES[] = "key\tjp\ten\nTITLE_1\t王\tKing\nTITLE_12\t野生\tWild\n";
constexpr char TIPS[] = "jp\ten\nいち\tOne\\x21\nに\t\n";
// Two rows have a blank cell in one language. A blank must not act as a banned word, as it would
// be found in any name.
constexpr char BANNED_WORDS[] = "jp\ten\nだめ\tbcd\nわる\t\n\tété\n";
constexpr char NAMES[] = "key\tjp\ten\nA\tぽん\tPon\\n\n";

std::shared_ptr<TextSheet> Sheet(std::string_view file) {
  return std::make_shared<TextSheet>(TextSheet::Parse("test", file));
}

class Texts : public WorldTest {
 protected:
  Texts() {
    Log::Redirect([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    Node::Create("Profile").Add<PlayerDataManager>();
    Speak(English);
  }
  // The redirected logger captures this fixture, so it has to be removed before the fixture goes.
  ~Texts() override { Log::Redirect({}); }

  static GeneralDataManager& Start(std::string_view interface = INTERFACE) {
    Node::Instantiate([&](Node& root) {
      auto& general = root.Add<GeneralDataManager>();
      general.DefineTextMaster = Sheet(interface);
      general.TitleTextMaster = Sheet(TITLES);
      general.TipsTextMaster = Sheet(TIPS);
      general.NgWordTextMaster = Sheet(BANNED_WORDS);
      general.NpcNameMaster = Sheet(NAMES);
    });
    return *GeneralDataManager::Instance();
  }

  static void Speak(SystemLanguage language) { PlayerDataManager::Instance()->SetLanguageSetting(language); }

  std::vector<std::string> log;
};

TEST_F(Texts, FollowTheLanguageOfTheMoment) {
  const auto& general = Start();
  // Arguments are placed by number, so a translation may reorder them: English puts {1} first,
  // Japanese {0}.
  EXPECT_EQ(Localized("GOT", "coins", 5), "Got 5\ncoins");
  EXPECT_THAT(general.GetTipsTextData(), ElementsAre("One!", ""));
  // Names keep their escapes as written, whereas the tip above had \x21 turned into an exclamation
  // mark.
  EXPECT_EQ(general.GetAIName(0), "Pon\\n");

  Speak(Japanese);
  EXPECT_EQ(Localized("GOT", "コイン", 5), "コインを5個");
  EXPECT_EQ(general.GetAIName(0), "ぽん");

  Speak(Korean);
  EXPECT_EQ(Localized("GOT"), "") << "an empty cell does not fall back";
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Texts, ALanguageWithoutAColumnReadsEnglishButHasNoLists) {
  const auto& general = Start();
  Speak(Portuguese);
  EXPECT_EQ(Localized("MOXTAR_NAME"), "Moxtar");
  // Single texts fall back to English, but whole lists come back empty, each with its own log
  // line.
  EXPECT_THAT(general.GetTipsTextData(), IsEmpty());
  EXPECT_THAT(general.GetNgwardTextData(), IsEmpty());
  EXPECT_THAT(log, ElementsAre("invalid key", "not include language"));
}

TEST_F(Texts, WhatIsMissingShowsAsAMarker) {
  const auto& general = Start();
  // An empty key is a quiet empty text here, while LocalizedTitle below treats it as invalid and
  // logs it.
  EXPECT_EQ(Localized(""), "");
  EXPECT_EQ(Localized("NOPE"), "invalid DefineText key");
  EXPECT_EQ(LocalizedTitle(""), "invalid TitleText key");
  EXPECT_THAT(log, ElementsAre("invalid DefineText key: NOPE", "invalid TitleText key: "));
  EXPECT_EQ(general.GetAIName(-1), "Moxtar");
  EXPECT_EQ(general.GetAIName(1), "Moxtar");
  // The bad escape passes when the sheet is parsed in Start and throws only when the text is asked
  // for.
  EXPECT_THROW(Localized("BROKEN"), std::invalid_argument);
}

// The first A stays usable. Neither B, which follows the repeat, nor the title sheet gets indexed,
// so titles report that their data is null.
TEST_F(Texts, ARepeatedKeyStopsTheIndexingThere) {
  Start("key\ten\nA\tfirst\nA\tsecond\nB\tlater\n");
  EXPECT_THAT(failures.Take(), ElementsAre(HasSubstr("repeated key A")));
  EXPECT_EQ(Localized("A"), "first");
  EXPECT_EQ(Localized("B"), "invalid DefineText key");
  EXPECT_EQ(LocalizedTitle("TITLE_1"), "TitleTextData is null");
}

TEST_F(Texts, NamesLoseEmojiAndBannedWords) {
  const auto& general = Start();
  // Emoji go first and banned words after, so "b🍌cd" turns into "bcd" and is then replaced.
  // Matching ignores case, also for accented letters as in ÉTÉ. A name that only lost emoji still
  // counts as kept, even if nothing is left.
  const std::pair<std::string, std::string> cases[] = {
      {"XYZ", "kept XYZ"},           {"🍌🍌", "kept "},
      {"だめ", "kept だめ"},  // Banned in Japanese only.
      {"ABCDE", "changed AMoxtarE"}, {"bcdBcDあbcd", "changed MoxtarMoxtarあMoxtar"},
      {"b🍌cd", "changed Moxtar"},    {"l'ÉTÉ bcd", "changed l'Moxtar Moxtar"},
  };
  for (const auto& [name, expected] : cases) {
    std::string reported;
    general.NGwordCheck(
        name, [&](const std::string& kept) { reported += "kept " + kept; },
        [&](const std::string& changed) { reported += "changed " + changed; });
    EXPECT_EQ(reported, expected);
    // Both callbacks may be empty.
    general.NGwordCheck(name, {}, {});
  }
}

TEST_F(Texts, ComposedTitlesShowTheJointWordOnlyInJapanese) {
  const auto& general = Start();
  // The parts are first title, joint word, last title. Numbers are looked up, with spaces and a
  // plus sign allowed; other text such as "abc" is shown as it is. Numbers without a title add
  // nothing, so "999,x,1" leaves "x王". Any count of parts but three gives an empty title.
  const std::tuple<SystemLanguage, std::string, std::string> cases[] = {
      {Japanese, "12,の,1", "野生の王"},
      {English, "12,の,1", "Wild King"},
      {English, " +12 ,,abc", "Wild abc"},
      {Japanese, "999,x,1", "x王"},
      {Japanese, "-1,x,1", "x王"},
      {English, "a,b,,1", ""},
      {English, "12", ""},
  };
  for (const auto& [language, parts, expected] : cases) {
    Speak(language);
    EXPECT_EQ(general.ExchangeTitleNameFromTitleIds(parts), expected) << parts;
  }
}

TEST_F(Texts, ASetterFillsItsLabelOrShowsTheJapaneseLettering) {
  Start();
  auto& label = ui::Box::On<ui::Label>(Node::Create("Label"));
  Node& lettering = Node::Create("Lettering");
  auto& setter = label.Attach<DefineTextSetter>("MOXTAR_NAME");
  setter.jpOnlyObject = lettering;
  setter.isReloadOnEnable = true;
  RunFrames();
  EXPECT_EQ(label.Text(), "Moxtar");
  EXPECT_FALSE(lettering.IsActive());

  Speak(Japanese);
  // The setter reads the language again only when enabled, so the label has to be switched off and
  // on.
  label.GetNode().SetActive(false);
  label.GetNode().SetActive(true);
  EXPECT_EQ(label.Text(), "");
  EXPECT_TRUE(lettering.IsActive());
}

TEST(TextSheet, RejectsCellsThatBelongToNoColumn) {
  EXPECT_THROW(Sheet("key\teng\n"), std::invalid_argument);
  // A row with more cells than the header is refused; one with fewer is accepted, as GOT above
  // shows.
  EXPECT_THROW(Sheet("key\ten\nA\tone\ttwo\n"), std::invalid_argument);
}

TEST(Unescape, ReadsEveryFormAndRejectsTheRest) {
  // Octal takes up to three digits: \1011 is \101, an A, followed by 1. \501 is 321, of which the
  // low eight bits give 65, again an A. \18 ends before the 8, which is no octal digit. A
  // surrogate pair becomes one character, and a lone backslash at the end is dropped.
  const std::pair<std::string, std::string> cases[] = {
      {R"(a\nb\t\e)", "a\nb\t\x1B"},   {R"(\x41\u00e9f)", "Aéf"}, {R"(\uD83C\uDF4C)", "🍌"}, {R"(\ca\cZ)", "\x01\x1A"},
      {R"(\1011\501\18)", "A1A\0018"}, {R"(\\n\.\、)", "\\n.、"}, {R"(end\)", "end"},
  };
  for (const auto& [cell, expected] : cases) EXPECT_EQ(Unescape(cell), expected) << cell;
  for (const char* cell :
       {R"(\q)", R"(\8)", R"(\_)", R"(\あ)", R"(\x4)", R"(\u12g4)", R"(\c1)", R"(\c)", R"(\uD83C)"}) {
    EXPECT_THROW(Unescape(cell), std::invalid_argument) << cell;
  }
}

}  // namespace
}  // namespace qb
