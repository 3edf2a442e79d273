#pragma once

#include <mutex>
#include <vector>

#include "engine/base/event.h"

namespace qb {

// Work for the main thread, done at the start of the next frame in the order posted. Any thread may post.
class Mailbox {
 public:
  void Post(Action work);
  // What the work posts in turn waits for the next call.
  void Deliver();

 private:
  std::mutex mutex;
  std::vector<Action> waiting;
};

}  // namespace qb
