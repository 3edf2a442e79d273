/*
 * Throws the error for using an empty Ref, naming the target's type without the pointer's "*".
 */
#include "engine/world/ref.h"

#include <stdexcept>

#include "engine/base/text.h"
#include "engine/world/type_name.h"

namespace qb {

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::runtime_error(fmt::format("used an empty Ref<{}>", text::Replace(TypeName(pointerType), "*", "")));
}

}  // namespace qb
