/*
 * Ties outside services to the frame and to pausing and quitting. HTTP is polled before the
 * mailbox, so work posted during the poll still runs in that frame.
 */
#include "engine/platform/platform.h"

#include "engine/base/guard.h"

namespace qb {

Platform::Platform()
    : failureSubscription(Failures::OnReported().Add([this](const std::string& message) { ReportFailure(message); })) {}

// The subscription captures `this`, so it must go before the members that ReportFailure reads.
Platform::~Platform() { Failures::OnReported().Remove(failureSubscription); }

void Platform::BeginFrame() {
  http->Poll();
  mailbox.Deliver();
}

void Platform::OnPause(bool paused) {
  if (paused) preferences.Flush();
}

void Platform::OnQuit() { preferences.Flush(); }

void Platform::ReportFailure(const std::string& message) {
  analytics->Send(
      "Exception",
      {{"device", device.model}, {"os", device.operatingSystem}, {"version", version}, {"message", message}});
}

}  // namespace qb
