#pragma once
// Draws from the system's cryptographically secure random source.
#include <cstdint>
#include <functional>
#include <span>

namespace slots {

class RNCrypto {
 public:
  using ByteSource = std::function<void(std::span<std::uint8_t>)>;

  // Uniform in minValue .. maxValue - 1, from a secure source opened for this call alone.
  // An empty or reversed range gives minValue.
  static int GetRandomIntBetween(int minValue, int maxValue);

  // The same draw from the given byte source, which fills 4 bytes per attempt.
  static int GetRandomIntBetween(int minValue, int maxValue, const ByteSource& fill);
};

}  // namespace slots
