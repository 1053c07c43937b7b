#include "engine/random/RNCrypto.h"

#include <array>

#include "platform/services/SecureRandom.h"

namespace slots {

int RNCrypto::GetRandomIntBetween(int minValue, int maxValue) {
  platform::SecureRandom source;
  return GetRandomIntBetween(minValue, maxValue, [&source](std::span<std::uint8_t> out) { source.fill(out); });
}

int RNCrypto::GetRandomIntBetween(int minValue, int maxValue, const ByteSource& fill) {
  if (maxValue <= minValue) return minValue;
  const std::int64_t span = static_cast<std::int64_t>(maxValue) - minValue;
  // Accepting only draws below a multiple of the span keeps the values uniform. Spans up to 2^31
  // use a 2^31 ceiling; a wider span (only reachable with ranges across most of the int range)
  // needs the full 2^32 or no draw would ever be accepted.
  const std::int64_t ceiling = span <= (std::int64_t{1} << 31) ? (std::int64_t{1} << 31) : (std::int64_t{1} << 32);
  const std::int64_t limit = (ceiling / span) * span;
  std::array<std::uint8_t, 4> bytes{};
  std::int64_t u = 0;
  do {
    fill(bytes);
    u = static_cast<std::int64_t>(static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                  (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                  (static_cast<std::uint32_t>(bytes[3]) << 24));
  } while (u >= limit);
  return static_cast<int>(minValue + u % span);
}

}  // namespace slots
