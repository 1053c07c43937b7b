/*
 * Holds an exclusive flock() through an open descriptor: acquire() opens the side file and tries
 * the lock without waiting, and the object it returns keeps the descriptor open until its
 * destructor.
 */
#include "platform/services/PreferenceFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::filesystem::path PreferenceFileLock::lockPathFor(const std::filesystem::path& path) {
  std::filesystem::path lock = path;
  lock += ".lock";
  return lock;
}

std::optional<PreferenceFileLock> PreferenceFileLock::acquire(const std::filesystem::path& path,
                                                              std::string* problem, bool* busy) {
  if (busy != nullptr) *busy = false;
  const std::filesystem::path lockPath = lockPathFor(path);
  // O_CLOEXEC keeps the descriptor out of programs started later; an inherited copy would go on
  // holding the lock after this process ended.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (problem != nullptr) *problem = "cannot open " + lockPath.string() + " (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close() may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (busy != nullptr) *busy = error == EWOULDBLOCK;
    if (problem != nullptr) {
      *problem = error == EWOULDBLOCK ? "another copy of the game is playing on " + path.string()
                                      : "cannot lock " + lockPath.string() + " (" + std::strerror(error) + ")";
    }
    return std::nullopt;
  }
  return PreferenceFileLock(fd);
}

PreferenceFileLock::~PreferenceFileLock() {
  // A moved-from object holds -1 and closes nothing.
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace platform
