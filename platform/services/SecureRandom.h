#pragma once
// The cryptographically secure random byte source of the operating system: getrandom(2), or the
// random device where the system call is missing. Cheap to create: it keeps no open descriptor.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

class SecureRandom {
 public:
  SecureRandom() = default;
  // A source that reads only the given device (tests, and systems without getrandom).
  static SecureRandom fromDevice(std::string devicePath);

  // Fills every byte. Throws std::runtime_error only when the source cannot deliver.
  void fill(std::span<std::byte> out);
  void fill(std::span<std::uint8_t> out);

 private:
  std::string device_;  // empty: getrandom(2) first, then /dev/urandom
};

}  // namespace platform
