// quellbrook_bench [matches | window | startup | profile]
//
// Prints one "name value" line for each figure. It starts itself afresh for each group, or for the one that is named.

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "figures.h"

namespace qb::figures {
namespace {

struct Group {
  std::string name;
  void (*measure)(Clock::time_point launch);
};

const Group GROUPS[] = {
    {"matches", [](Clock::time_point) { MeasureMatches(); }},
    {"window", [](Clock::time_point) { MeasureWindow(); }},
    {"startup", MeasureStartUp},
    {"profile", [](Clock::time_point) { MeasureProfileSave(); }},
};

// The new process is told the moment of its launch, so that loading the program counts as well.
bool MeasureInOwnProcess(std::string group) {
  std::string program = "/proc/self/exe";
  std::string launch = std::to_string(Clock::now().time_since_epoch().count());
  char* arguments[] = {program.data(), group.data(), launch.data(), nullptr};
  pid_t process = 0;
  int status = 0;
  return posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
         waitpid(process, &status, 0) == process && status == 0;
}

bool Run(const std::vector<std::string>& arguments) {
  bool isKnown = false;
  for (const Group& group : GROUPS) {
    if (!arguments.empty() && arguments[0] != group.name) continue;
    isKnown = true;
    if (arguments.size() == 2) {
      group.measure(Clock::time_point(Clock::duration(std::stoll(arguments[1]))));
    } else if (!MeasureInOwnProcess(group.name)) {
      return false;
    }
  }
  if (!isKnown) fmt::print(stderr, "usage: quellbrook_bench [matches | window | startup | profile]\n");
  return isKnown;
}

}  // namespace
}  // namespace qb::figures

int main(int argc, char** argv) {
  try {
    return qb::figures::Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "quellbrook_bench: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
