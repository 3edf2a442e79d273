/*
 * Asks the C++ runtime for a type's readable name and strips "qb::", keeping the mangled name when
 * demangling yields nothing.
 */
#include "engine/world/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/text.h"

namespace qb {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return text::Replace(name ? name.get() : type.name(), "qb::", "");
}

}  // namespace qb
