#pragma once
// Opens links with the desktop's handler: starts "xdg-open LINK" (the program can be changed) with
// posix_spawnp and an argument vector, never through a shell, and does not wait for it. Finished
// handlers are reaped at the next open, by runningHandlers() and when the opener goes.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/StoreLinkOpener.h"

namespace platform {

// The argument vector that opens link with program: {program, link}, the link as one argument.
// Empty when the link is refused: empty, holding control characters, starting with '-' (the
// handler would take it for an option) or without a URI scheme ("https:", "market:", ...).
std::vector<std::string> linkOpenerArguments(std::string_view link, std::string_view program = "xdg-open");

class ProcessLinkOpener final : public StoreLinkOpener {
 public:
  explicit ProcessLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~ProcessLinkOpener() override;
  ProcessLinkOpener(const ProcessLinkOpener&) = delete;
  ProcessLinkOpener& operator=(const ProcessLinkOpener&) = delete;

  // False (with a log line) when the link is refused or the program cannot be started.
  bool open(std::string_view link) override;

  // How many started handlers are still running (reaping those that ended).
  std::size_t runningHandlers();
  // Waits at most timeout for every started handler to end; returns whether they all did.
  bool waitForHandlers(std::chrono::milliseconds timeout);

 private:
  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace platform
