#pragma once

#include <optional>

#include "engine/platform/platform.h"

namespace qb::NativeService {

// The way onto the main thread. Take it there; post to it from anywhere.
inline Mailbox& Context() { return Platform::Get().mailbox; }

// The player's answer to a request for tracking consent. This platform never asks.
inline std::optional<bool> AttTcs;

}  // namespace qb::NativeService
