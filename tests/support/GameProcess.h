#pragma once
// Starts a program with its standard output on a pipe the test reads and its standard error in a
// file (or thrown away), for the tests that run the built game and kill it mid-run.
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace velmora::test {

struct ChildProcess {
  pid_t pid = -1;
  int output = -1;  // the read end of the child's standard output; -1 when it could not start
};

// args[0] is the program's path. stderrPath empty: standard error goes to /dev/null.
inline ChildProcess startWithOutputPipe(std::vector<std::string> args, const std::string& stderrPath = {}) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    const int errors = stderrPath.empty() ? open("/dev/null", O_WRONLY)
                                          : open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(errors, STDERR_FILENO);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return {};
  }
  return {pid, fds[0]};
}

}  // namespace velmora::test
