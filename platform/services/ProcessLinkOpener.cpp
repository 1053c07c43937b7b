/*
 * Starts the handler program as a child process and tracks its pid until it is reaped. open()
 * first reaps finished children, then has the link checked and turned into arguments, and spawns
 * the program with its own signal setup and process group. The other methods and the destructor
 * share the same non-blocking reaping pass, so children_ holds just the pids not yet seen to end.
 */
#include "platform/services/ProcessLinkOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <thread>

#include "platform/services/Log.h"

extern char** environ;

namespace platform {

namespace {

// Needs a letter first and at least one character after the colon: "https:" alone fails, and so
// does "1a:b".
bool hasUriScheme(std::string_view link) {
  const auto colon = link.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == link.size()) return false;
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!alpha(link[0])) return false;
  for (char c : link.substr(1, colon - 1))
    if (!alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  return true;
}

}  // namespace

std::vector<std::string> linkOpenerArguments(std::string_view link, std::string_view program) {
  if (link.empty() || program.empty() || link.front() == '-') return {};
  // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative and
  // count as control characters.
  for (char c : link)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return {};
  if (!hasUriScheme(link)) return {};
  return {std::string(program), std::string(link)};
}

ProcessLinkOpener::~ProcessLinkOpener() { runningHandlers(); }

bool ProcessLinkOpener::open(std::string_view link) {
  runningHandlers();
  std::vector<std::string> args = linkOpenerArguments(link, program_);
  if (args.empty()) {
    log::error(fmt::format("Refusing to open the link \"{}\"", link));
    return false;
  }
  std::vector<char*> argv;
  // The pointers refer into args, which must stay alive and unchanged until the spawn call.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  // No input, and nothing on our stdout (tools and --events own it); stderr stays for diagnostics.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  // Blocked and ignored signals would otherwise carry over into the new program, so it starts with
  // none blocked and default actions.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setpgroup(&attr, 0);  // a terminal's Ctrl-C on the game leaves the handler alone
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    // posix_spawnp returns the error number itself, so rc is used here and not errno.
    log::error(fmt::format("Cannot start {} to open a link: {}", program_, std::strerror(rc)));
    return false;
  }
  children_.push_back(pid);
  return true;
}

std::size_t ProcessLinkOpener::runningHandlers() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    pid_t r;
    do {
      r = waitpid(pid, &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    // waitpid gives 0 while the child runs, so just those pids stay. A reaped pid must be dropped,
    // since the system may give its number to another process.
    return r != 0;  // ended and reaped, or not ours to wait for (ECHILD)
  });
  return children_.size();
}

bool ProcessLinkOpener::waitForHandlers(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (runningHandlers() > 0) {
    // Checked after the reaping pass, so a zero timeout still looks once and succeeds if no
    // handler is left.
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace platform
