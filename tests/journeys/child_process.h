#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace qb {

// Another program, whose standard input and output are ours to use. It never outlives this object, nor the test.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& command);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  // The path of a program that was built together with the tests.
  static std::string Sibling(const std::string& name);

  void WriteLine(const std::string& line);
  std::string ReadLine();  // Throws when the program has ended instead.

  pid_t Id() const { return id; }
  void Signal(int signal);
  bool HasEnded();
  // Ends its input and waits. Gives its exit code, or 128 and the signal that ended it.
  int Wait();

 private:
  bool Reap(int options);

  std::string name;
  pid_t id = 0;
  int channel = -1;
  std::FILE* output = nullptr;
  int exitCode = -1;
};

}  // namespace qb
