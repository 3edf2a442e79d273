// GeneralDataManager's texts: the look-ups, the check of player names, and composed titles.

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/world/resources.h"
#include "game/core/data/title_datas.h"
#include "game/core/general_data_manager.h"
#include "game/core/string_ext.h"
#include "game/core/text/localize.h"
#include "game/core/text/unescape.h"

namespace qb {
namespace {

// Stands in for banned words, and for a computer player's name that cannot be read.
constexpr char STAND_IN_NAME_KEY[] = "MOXTAR_NAME";

// A sheet that is already there is left alone, which matters because the indexes point into its
// rows. One that was not found is tried again at the next call.
void LoadIfUnset(std::shared_ptr<const TextSheet>& sheet, const std::string& name) {
  if (!sheet) sheet = Resources::Load<TextSheet>(name);
}

// The index holds the addresses of the rows, so the sheet has to stay loaded, with its rows
// unmoved, for as long as the index is used.
void BuildIndex(std::optional<TextIndex>& index, const TextSheet* sheet) {
  if (index || !sheet) return;
  index.emplace();
  for (const TextRow& row : sheet->dataArray) {
    if (!index->emplace(row.key, &row).second) {
      throw std::invalid_argument(fmt::format("text sheet {}: repeated key {}", sheet->SheetName, row.key));
    }
  }
}

// `kind` names the sheet in the markers.
std::string LookUp(const std::optional<TextIndex>& index, std::string_view kind, std::string_view key) {
  // Failures come back as text that can be seen on screen, not as exceptions: "DefineTextData is
  // null" before the index is built, "invalid DefineText key" for a key it lacks.
  if (!index) return fmt::format("{}Data is null", kind);
  const auto found = index->find(key);
  if (found == index->end()) {
    Log::Error("invalid {} key: {}", kind, key);
    return fmt::format("invalid {} key", kind);
  }
  const TextColumn column = ColumnOf(CurrentLanguage());
  // A language without a column of its own falls back to English here, while ReadColumn returns
  // nothing for it.
  return Unescape(found->second->*(column ? column : &TextRow::en));
}

// The player's column of a whole sheet. For a language that the sheets lack it is empty, and `complaint` is logged.
std::vector<std::string> ReadColumn(const TextSheet* sheet, std::string_view complaint) {
  if (!sheet) return {};
  const TextColumn column = ColumnOf(CurrentLanguage());
  if (!column) {
    Log::Error("{}", complaint);
    return {};
  }
  std::vector<std::string> texts;
  for (const TextRow& row : sheet->dataArray) texts.push_back(Unescape(row.*column));
  return texts;
}

// Case is folded one code point at a time, so positions in the folded text hold for the original.
std::string ReplaceIgnoringCase(std::string_view name, std::string_view word, std::string_view replacement) {
  // With the name "xBADy", the word "bad" and the replacement "*", the split gives "X" and "Y".
  // The first pass cuts "x" from the original and moves start to 1 + 3 = 4; the second adds "*"
  // and cuts "y" from there, which makes "x*y".
  std::string replaced;
  int start = 0;
  for (const std::string& between : text::Split(text::ToUpper(name), text::ToUpper(word))) {
    // Zero only on the first pass. This needs a word that is not empty: then start has moved on
    // even when the name begins with the word and the first piece is empty.
    if (start > 0) replaced += replacement;
    replaced += text::Cut(name, start, text::Length(between));
    start += text::Length(between) + text::Length(word);
  }
  return replaced;
}

}  // namespace

void GeneralDataManager::LoadDefineTextData() {
  LoadIfUnset(DefineTextMaster, "interface");
  LoadIfUnset(TitleTextMaster, "titles");
  LoadIfUnset(TipsTextMaster, "tips");
  LoadIfUnset(NpcNameMaster, "npc_names");
  LoadIfUnset(NgWordTextMaster, "banned_words");
  // The indexes come after the loads, since BuildIndex does nothing without a sheet. The other
  // three sheets are read by row or as a whole column and need none.
  BuildIndex(DefineTextData, DefineTextMaster.get());
  BuildIndex(TitleTextData, TitleTextMaster.get());
}

std::string GeneralDataManager::GetDefineTextData(std::string_view key) const {
  // An empty key means no text, but only once the index exists; before that it gets the same
  // marker as other keys.
  if (DefineTextData && key.empty()) return "";
  return LookUp(DefineTextData, "DefineText", key);
}

std::string GeneralDataManager::GetTitleTextData(std::string_view key) const {
  return LookUp(TitleTextData, "TitleText", key);
}

std::vector<std::string> GeneralDataManager::GetTipsTextData() const {
  return ReadColumn(TipsTextMaster.get(), "invalid key");
}

std::vector<std::string> GeneralDataManager::GetNgwardTextData() const {
  std::vector<std::string> words = ReadColumn(NgWordTextMaster.get(), "not include language");
  // A row may have no word in this language. An empty word would count as found in every name, and
  // ReplaceIgnoringCase could not split by it.
  std::erase(words, "");
  return words;
}

std::string GeneralDataManager::ValidateInput(std::string_view inputStr) {
  std::u32string codePoints = text::Decode(inputStr);
  // Keeps U+3042, a kana, and drops U+1F600, an emoji, as it lies above U+FFFF.
  std::erase_if(codePoints, [](char32_t c) { return c > 0xFFFF; });
  return text::Encode(codePoints);
}

// Each word is looked for in the name as the words before it left it, so the order of the sheet
// can affect the result. Both callbacks get the name after ValidateInput, so even an accepted name
// may differ from what was typed.
void GeneralDataManager::NGwordCheck(std::string_view newPlayerName,
                                     const std::function<void(const std::string&)>& successAct,
                                     const std::function<void(const std::string&)>& failAct) const {
  std::string name = ValidateInput(newPlayerName);
  bool isClean = true;
  for (const std::string& word : GetNgwardTextData()) {
    if (!StringExt::Contains(name, word, StringExt::Comparison::OrdinalIgnoreCase)) continue;
    name = ReplaceIgnoringCase(name, word, GetDefineTextData(STAND_IN_NAME_KEY));
    isClean = false;
  }
  // Just one of the two is called, and an empty one is skipped.
  if (const auto& report = isClean ? successAct : failAct) report(name);
}

// Takes "first,joint,last" and returns an empty title for a text with more or fewer parts. "3,x,8"
// gives title 3, "x" and title 8 in Japanese; in other languages a space takes the place of the
// joint.
std::string GeneralDataManager::ExchangeTitleNameFromTitleIds(std::string_view TitleIdsStr) const {
  const std::vector<std::string> parts = text::Split(TitleIdsStr, ",");
  if (parts.size() != 3) return "";

  // A number is a row of the title table; anything else is a custom title or a joint word, spelt out.
  const auto resolve = [this](const std::string& part) -> std::string {
    const std::optional<int> id = text::ParseInt(part);
    if (!id) return part;
    const TitleParamater* title = TitleDatas::TitleDataList.FindById(*id);
    // A number that the table does not know, or a title without a name, adds nothing, while the
    // other parts still show.
    return title && !title->name.empty() ? GetTitleTextData(title->name) : "";
  };
  const std::string joint = CurrentLanguage() == SystemLanguage::Japanese ? resolve(parts[1]) : " ";
  return resolve(parts[0]) + joint + resolve(parts[2]);
}

std::string GeneralDataManager::GetAIName(int aiNameId) const {
  if (!NpcNameMaster) return GetDefineTextData(STAND_IN_NAME_KEY);
  const std::vector<TextRow>& rows = NpcNameMaster->dataArray;
  if (aiNameId < 0 || aiNameId >= std::ssize(rows)) {
    Log::Error("no computer player's name in row {}", aiNameId);
    return GetDefineTextData(STAND_IN_NAME_KEY);
  }
  const TextColumn column = ColumnOf(CurrentLanguage());
  if (!column) Log::Error("invalid key");
  return rows[aiNameId].*(column ? column : &TextRow::en);
}

}  // namespace qb
