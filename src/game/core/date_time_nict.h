#pragma once

#include <functional>
#include <string>

#include "engine/base/date.h"
#include "engine/world/ref.h"

// The time according to the network, which a player cannot set.
namespace qb::DateTimeNict {

// Asks the world-time service. One of the two actions runs in a later frame, unless `owner` (which may be null) is gone
// by then; `failed` may be empty. A game that has neither that service nor a web API trusts the device's clock.
void Now(const Object* owner, std::function<void(DateTime)> success,
         std::function<void(const std::string&)> failed = {});

DateTime UnixTimeToDateTime(double unixTime);

}  // namespace qb::DateTimeNict
