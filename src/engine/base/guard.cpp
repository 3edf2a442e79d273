/*
 * Builds one message from the exception being handled, logs it and passes it to the listeners.
 */
#include "engine/base/guard.h"

#include "engine/base/log.h"

namespace qb::Failures {
namespace {

std::string CurrentMessage() {
  try {
    // Rethrows to learn the type; outside a catch block this would end the program.
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

Event<const std::string&>& OnCaught() {
  static Event<const std::string&> event;
  return event;
}

Event<const std::string&>& OnReported() {
  static Event<const std::string&> event;
  return event;
}

void HandleCurrent(std::string_view place, bool report) {
  const std::string message = fmt::format("{} (in {})", CurrentMessage(), place);
  Log::Error("{}", message);
  OnCaught()(message);
  // Contain doesn't report, so a failing listener can't set off another report.
  if (report) Contain([&] { OnReported()(message); });
}

}  // namespace qb::Failures
