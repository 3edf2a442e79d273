#pragma once

#include <string>

#include "game/core/data/table.h"

namespace qb::NPCNameDatas {

// A stock of nicknames. The names shown in a match come from the name sheet, which is translated.
extern const Table<std::string> NPCNames;

// What a computer player shows where a person shows the start of their player id.
extern const Table<std::string> NPCGuid;

}  // namespace qb::NPCNameDatas
