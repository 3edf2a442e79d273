#pragma once

#include <string>
#include <typeinfo>

namespace qb {

// A type's name as the source spells it, without "qb::": for the log.
std::string TypeName(const std::type_info& type);

}  // namespace qb
