#pragma once

#include <string_view>

namespace qb {

// Whether the store's write-ahead journal `journal`, as found beside its file, holds a save that the store's own
// recovery will not take: one behind a damaged frame, a damaged last save, or a journal whose header is not its own.
// The frames of a save that a killed process left unfinished are not a save, and an empty journal holds none.
bool HoldsSavesBeyondRecovery(std::string_view journal);

}  // namespace qb
