/*
 * Reads tab-separated files into rows of text, one field for each language. The first line that is
 * neither empty nor a comment names the columns, and each such line after it becomes a row.
 * LANGUAGE_COLUMNS serves both directions, from heading to field while parsing and from language
 * to field in ColumnOf, so a further language needs its entry there as well as its field in
 * TextRow.
 */
#include "game/core/text/text_sheet.h"

#include <stdexcept>

#include "engine/base/text.h"
#include "engine/world/resources.h"

namespace qb {
namespace {

struct LanguageColumn {
  SystemLanguage language;
  std::string_view heading;
  TextColumn column;
};

constexpr LanguageColumn LANGUAGE_COLUMNS[] = {
    {SystemLanguage::Japanese, "jp", &TextRow::jp},
    {SystemLanguage::English, "en", &TextRow::en},
    {SystemLanguage::Korean, "ko", &TextRow::ko},
    {SystemLanguage::ChineseSimplified, "zhcn", &TextRow::zhcn},
    {SystemLanguage::ChineseTraditional, "zhtw", &TextRow::zhtw},
    {SystemLanguage::Russian, "ru", &TextRow::ru},
    {SystemLanguage::Italian, "it", &TextRow::it},
    {SystemLanguage::Spanish, "es", &TextRow::es},
    {SystemLanguage::French, "fr", &TextRow::fr},
    {SystemLanguage::German, "de", &TextRow::de},
};

TextColumn ColumnUnder(std::string_view heading, std::string_view sheetName) {
  // Kept out of the table, since it belongs to no language.
  if (heading == "key") return &TextRow::key;
  for (const LanguageColumn& known : LANGUAGE_COLUMNS) {
    if (known.heading == heading) return known.column;
  }
  throw std::invalid_argument(fmt::format("text sheet {}: unknown column \"{}\"", sheetName, heading));
}

}  // namespace

// Null for a language that the sheets lack; the callers decide whether to fall back to English or
// to give nothing.
TextColumn ColumnOf(SystemLanguage language) {
  for (const LanguageColumn& known : LANGUAGE_COLUMNS) {
    if (known.language == language) return known.column;
  }
  return nullptr;
}

std::shared_ptr<TextSheet> TextSheet::Load(const std::string& name) {
  const auto file = Assets::Read("text/" + name + ".tsv");
  // A file that is not there gives null, but one that breaks the format throws out of Parse.
  return file ? std::make_shared<TextSheet>(Parse(name, *file)) : nullptr;
}

TextSheet TextSheet::Parse(std::string_view name, std::string_view file) {
  TextSheet sheet{.SheetName = std::string(name)};
  std::vector<TextColumn> columns;
  for (std::string& line : text::Split(file, "\n")) {
    // Files with Windows line ends leave a carriage return, which would otherwise stick to the
    // last heading or cell.
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty() || line.starts_with('#')) continue;
    std::vector<std::string> cells = text::Split(line, "\t");
    // True only until the heading row is read, since a line that is not empty gives at least one
    // cell.
    if (columns.empty()) {
      for (const std::string& heading : cells) columns.push_back(ColumnUnder(heading, name));
      continue;
    }
    // A short row is allowed: under key, jp and en, a row of two cells sets key and jp and leaves
    // en as it was made. A longer one would have no column for its last cells.
    if (cells.size() > columns.size()) {
      throw std::invalid_argument(fmt::format("text sheet {}: too many cells in the row \"{}\"", name, cells[0]));
    }
    TextRow& row = sheet.dataArray.emplace_back();
    for (std::size_t i = 0; i < cells.size(); ++i) row.*columns[i] = std::move(cells[i]);
  }
  return sheet;
}

}  // namespace qb
