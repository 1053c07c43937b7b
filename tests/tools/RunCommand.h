#pragma once
// Runs a slotsim command line through the shell, as a designer would type it, and gives back
// what it wrote to standard output (add "2>&1" to the line for standard error too).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace slotsim {

struct CommandRun {
  int exitCode = -1;  // -1 when the command did not exit by itself
  std::string output;
};

inline CommandRun runCommand(const std::string& command) {
  CommandRun run;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return run;
  }
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

}  // namespace slotsim
