/*
 * Fills a buffer with random bytes from the system call or from a device file. A named device is
 * read alone; otherwise the system call goes first and /dev/urandom stands in when it is
 * unavailable. Both paths loop over short reads and throw on failure, so a normal return means
 * that the whole buffer was filled.
 */
#include "platform/services/SecureRandom.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

[[noreturn]] void fail(const std::string& what, int err) {
  throw std::runtime_error("secure random source unusable: " + what + ": " + std::strerror(err));
}

void fillFromDevice(const std::string& path, std::uint8_t* out, std::size_t size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(path, errno);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, out + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // Saved before close(), which may overwrite errno. The descriptor is closed first because
      // fail() throws.
      const int err = n == 0 ? EIO : errno;  // end of file: the device gave out
      ::close(fd);
      fail(path, err);
    }
  }
  ::close(fd);
}

#if defined(__EMSCRIPTEN__)
// The browser build has no getrandom(2): getentropy reads the browser's
// crypto.getRandomValues, at most 256 bytes a call.
bool fillFromSyscall(std::uint8_t* out, std::size_t size) {
  // getentropy fails for a longer request, so 600 bytes take calls of 256, 256 and 88.
  constexpr std::size_t kMostPerCall = 256;
  for (std::size_t done = 0; done < size;) {
    const std::size_t n = std::min(kMostPerCall, size - done);
    if (::getentropy(out + done, n) != 0) fail("getentropy", errno);
    done += n;
  }
  return true;
}
#else
// Returns false when getrandom(2) does not exist (old kernels, some sandboxes).
bool fillFromSyscall(std::uint8_t* out, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::getrandom(out + done, size - done, 0);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      // A signal interrupted the call before it gave any bytes: ask again for the same part.
      continue;
    } else if (n < 0 && (errno == ENOSYS || errno == EPERM) && done == 0) {
      return false;
    } else {
      fail("getrandom", n == 0 ? EIO : errno);
    }
  }
  return true;
}
#endif

}  // namespace

SecureRandom SecureRandom::fromDevice(std::string devicePath) {
  SecureRandom r;
  r.device_ = std::move(devicePath);
  return r;
}

void SecureRandom::fill(std::span<std::uint8_t> out) {
  // An empty request returns before any source is touched, so it succeeds even with a device that
  // cannot be opened.
  if (out.empty()) return;
  if (!device_.empty()) {
    fillFromDevice(device_, out.data(), out.size());
    return;
  }
  if (!fillFromSyscall(out.data(), out.size())) fillFromDevice("/dev/urandom", out.data(), out.size());
}

void SecureRandom::fill(std::span<std::byte> out) {
  fill(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(out.data()), out.size()));
}

}  // namespace platform
