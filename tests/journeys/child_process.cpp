/*
 * Starts another program and talks to it over one socket pair that is both its standard input and
 * its standard output. Lines go out through WriteLine and come in through ReadLine. Questions
 * about the program's end lead to Reap, which stores the exit code once. Destruction terminates
 * the program, waits for it and then closes the stream.
 */
#include "child_process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace qb {

ChildProcess::ChildProcess(const std::vector<std::string>& command) : name(command.at(0)) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0) {
    throw std::runtime_error("cannot start " + name);
  }
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    closefrom(STDERR_FILENO + 1);  // or it would keep a server's sockets open
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  // With this copy open, ReadLine would never see the end of the stream.
  close(ends[1]);
  channel = ends[0];
  output = fdopen(channel, "r");
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  Wait();
  std::fclose(output);
}

std::string ChildProcess::Sibling(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string whole = line + '\n';
  send(channel, whole.data(), whole.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (int letter; (letter = std::getc(output)) != '\n'; line += static_cast<char>(letter)) {
    if (letter == EOF) throw std::runtime_error(name + " ended with code " + std::to_string(Wait()));
  }
  return line;
}

void ChildProcess::Signal(int signal) {
  // Once the program is reaped, its id may belong to another process.
  if (!HasEnded()) kill(id, signal);
}

bool ChildProcess::HasEnded() { return Reap(WNOHANG); }

int ChildProcess::Wait() {
  // The program reads the end of its input, while its output stays readable.
  shutdown(channel, SHUT_WR);
  Reap(0);
  return exitCode;
}

bool ChildProcess::Reap(int options) {
  if (int status = 0; exitCode < 0 && waitpid(id, &status, options) == id) {
    // A program killed by SIGKILL, number 9, gives 137.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exitCode >= 0;
}

}  // namespace qb
