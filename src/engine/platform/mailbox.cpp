/*
 * Swaps the queue out under the lock and runs it unlocked, so work that posts again cannot
 * deadlock on Deliver.
 */
#include "engine/platform/mailbox.h"

#include "engine/base/guard.h"

namespace qb {

void Mailbox::Post(Action work) {
  const std::lock_guard lock(mutex);
  waiting.push_back(std::move(work));
}

void Mailbox::Deliver() {
  std::vector<Action> due;
  {
    const std::lock_guard lock(mutex);
    due.swap(waiting);
  }
  for (const Action& work : due) Contain(work, "a platform completion");
}

}  // namespace qb
