#pragma once
// Keeps a second copy of the program off a preference file for as long as the first one runs.
// Two copies on one file would each keep the balance in memory and overwrite the other's saves.
//
// The lock is an flock() on "<file>.lock" beside the file: the system lets go of it when the
// process ends in any way (a kill too), so a crash never leaves a stale lock behind. The lock
// file itself stays; it holds nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace platform {

class PreferenceFileLock {
 public:
  // Takes the lock on the file at path, or says why not: another copy holds it (busy is then
  // set), or the lock file cannot be made.
  static std::optional<PreferenceFileLock> acquire(const std::filesystem::path& path, std::string* problem,
                                                   bool* busy = nullptr);
  ~PreferenceFileLock();
  PreferenceFileLock(PreferenceFileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  PreferenceFileLock& operator=(PreferenceFileLock&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  PreferenceFileLock(const PreferenceFileLock&) = delete;

  static std::filesystem::path lockPathFor(const std::filesystem::path& path);

 private:
  explicit PreferenceFileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace platform
