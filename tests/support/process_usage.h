#pragma once

#include <malloc.h>
#include <sys/resource.h>

#include <ctime>

// What this process has used so far.
namespace qb::usage {

constexpr double MIB = 1024 * 1024;

// Of all its threads.
inline double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The most that was resident at one time, libraries included.
inline double PeakMib() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  return static_cast<double>(used.ru_maxrss) * 1024 / MIB;
}

// What is allocated now. The sanitizers keep their own books, and under them this is 0.
inline double HeapMib() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / MIB;
}

}  // namespace qb::usage
