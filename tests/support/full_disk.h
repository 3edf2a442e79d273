#pragma once

#include <sys/resource.h>

#include <csignal>

namespace qb {

// While this lives, every write of the process to a file fails. That may include the test's own output.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit none{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
  }

 private:
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
};

}  // namespace qb
