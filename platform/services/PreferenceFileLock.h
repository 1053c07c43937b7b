#pragma once
// Keeps a second copy of the program off a preference file for as long as the first one runs.
// Two copies on one file would each keep the balance in memory and overwrite the other's saves.
//
// The lock is an flock() on "<file>.lock" beside the file the path leads to: the path is made
// canonical first, so that a symlink to the file, a relative path or one through ".." takes the
// same lock as the file's own name. The system lets go of it when the process ends in any way (a
// kill too), so a crash never leaves a stale lock behind. The lock file itself stays; it holds
// nothing, and is opened for reading only, so one left by another user (a run with sudo) or on a
// read-only mount still locks.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace platform {

class PreferenceFileLock {
 public:
  enum class Refusal {
    busy,               // another copy holds the lock
    folderNotWritable,  // the lock file cannot be made there: nothing can be saved in that folder
    failed,             // any other reason
  };

  // Takes the lock on the file at path, or says why not (and, in why, which kind of refusal).
  static std::optional<PreferenceFileLock> acquire(const std::filesystem::path& path, std::string* problem,
                                                   Refusal* why = nullptr);
  ~PreferenceFileLock();
  PreferenceFileLock(PreferenceFileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  PreferenceFileLock& operator=(PreferenceFileLock&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  PreferenceFileLock(const PreferenceFileLock&) = delete;

  // The lock file of the file at path: beside the file its canonical path names.
  static std::filesystem::path lockPathFor(const std::filesystem::path& path);

 private:
  explicit PreferenceFileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace platform
