#pragma once

#include <string>

#include "game/core/data/notice_records.h"
#include "game/core/data/table.h"

namespace qb::UpdateDatas {

// The release notes, oldest first.
extern const Table<UpdateParamater> UpdateDataList;

// The full address of a note's page; empty while no release-note host is configured.
std::string AddressOf(const UpdateParamater& note);

}  // namespace qb::UpdateDatas
