#pragma once

#include <string>

#include "game/core/data/progress_records.h"
#include "game/core/data/table.h"

namespace qb::TitleDatas {

// A title's id is its position. The custom titles of a profile have negative ids and no row.
extern const Table<TitleParamater> TitleDataList;

// The keys of the joint words that link two titles in Japanese, by joint id.
extern const Table<std::string> TitleJointData;

}  // namespace qb::TitleDatas
