#include "platform/services/PreferenceFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

fs::path PreferenceFileLock::lockPathFor(const fs::path& path) {
  // Every existing part of the path resolved (symlinks, "." and ".."), the rest made absolute:
  // two names of one file give one lock.
  std::error_code ec;
  fs::path file = fs::weakly_canonical(path, ec);
  if (ec) file = fs::absolute(path, ec).lexically_normal();
  file += ".lock";
  return file;
}

std::optional<PreferenceFileLock> PreferenceFileLock::acquire(const fs::path& path, std::string* problem,
                                                              Refusal* why) {
  auto refuse = [&](Refusal kind, std::string text) -> std::optional<PreferenceFileLock> {
    if (why != nullptr) *why = kind;
    if (problem != nullptr) *problem = std::move(text);
    return std::nullopt;
  };
  const fs::path lockPath = lockPathFor(path);
  // flock() needs no write access: a lock file that exists is used however it may be written.
  const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    std::error_code ec;
    if ((error == EACCES || error == EPERM || error == EROFS) && !fs::exists(fs::symlink_status(lockPath, ec))) {
      return refuse(Refusal::folderNotWritable,
                    "the folder " + lockPath.parent_path().string() + " cannot be written (" + std::strerror(error) + ")");
    }
    return refuse(Refusal::failed, "cannot open " + lockPath.string() + " (" + std::strerror(error) + ")");
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return refuse(Refusal::busy, "another copy of the game is playing on " + path.string());
    return refuse(Refusal::failed, "cannot lock " + lockPath.string() + " (" + std::strerror(error) + ")");
  }
  return PreferenceFileLock(fd);
}

PreferenceFileLock::~PreferenceFileLock() {
  // A moved-from object holds -1 and closes nothing.
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace platform
