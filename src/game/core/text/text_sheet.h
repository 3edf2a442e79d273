#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/language.h"

namespace qb {

// One text in ten languages, still escaped. A blank cell is the empty text: no language falls back on another.
struct TextRow {
  std::string key;  // Empty in the sheets that are read in order.
  std::string jp, en, ko, zhcn, zhtw, ru, it, es, fr, de;
};

using TextColumn = std::string TextRow::*;

// Null for a language that the sheets lack.
TextColumn ColumnOf(SystemLanguage language);

// A sheet of texts. assets/text/README.md describes the files.
struct TextSheet {
  // The sheet assets/text/<name>.tsv; null when there is none.
  static std::shared_ptr<TextSheet> Load(const std::string& name);
  // Reads tab-separated lines, the first of which names the columns. Throws std::invalid_argument on a column that
  // it does not know and on a row with too many cells.
  static TextSheet Parse(std::string_view name, std::string_view file);

  std::string SheetName;
  std::vector<TextRow> dataArray;
};

// The rows of a sheet by key. It points into the sheet, which must outlive it.
using TextIndex = std::unordered_map<std::string_view, const TextRow*>;

}  // namespace qb
