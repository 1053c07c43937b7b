#pragma once
// Runs a test's body in a child process as a user whom a file's mode binds: the tests' own user,
// or nobody when they run as root (root reads and writes any file whatever its mode, so CI would
// otherwise never see an unreadable file or a read-only folder). The folder is handed to that
// user first.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace velmora::testing {

// body's result (its exit status, 0 to 254), or -1 when the child could not become that user or
// died.
inline int asUnprivilegedUser(const std::filesystem::path& folder, const std::function<int()>& body) {
  const passwd* nobody = getpwnam("nobody");
  const bool root = geteuid() == 0;
  if (root && (nobody == nullptr || chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)) return -1;
  const pid_t child = fork();
  if (child == 0) {
    if (root && (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) _exit(255);
    _exit(body());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

}  // namespace velmora::testing
