/*
 * Checks that the random source fills whole buffers with evenly spread, non-repeating bytes, both
 * by default and from a named device, and that a source which cannot deliver raises an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/services/SecureRandom.h"

namespace platform {
namespace {

TEST(SecureRandom, FillsEveryByteUniformly) {
  // 1 << 20 bytes over 256 possible values give the expected 4096 of each.
  std::vector<std::uint8_t> bytes(1 << 20, 0);
  SecureRandom().fill(std::span<std::uint8_t>(bytes));
  std::array<int, 256> counts{};
  for (std::uint8_t b : bytes) ++counts[b];
  // Expected 4096 per value with a standard deviation of 64: these bounds are 15 deviations wide.
  for (int value = 0; value < 256; ++value) {
    EXPECT_GT(counts[value], 3100) << value;
    EXPECT_LT(counts[value], 5100) << value;
  }
}

TEST(SecureRandom, SuccessiveFillsDiffer) {
  std::array<std::byte, 32> a{}, b{};
  SecureRandom r;
  r.fill(a);
  r.fill(b);
  // Two honest 32-byte fills match with a chance of 1 in 2^256, so a match means the source
  // repeats itself.
  EXPECT_NE(a, b);
  EXPECT_NE(a, (std::array<std::byte, 32>{}));
  r.fill(std::span<std::byte>());  // nothing to fill is fine
}

TEST(SecureRandom, DeviceSource) {
  std::array<std::uint8_t, 64> a{}, b{};
  auto device = SecureRandom::fromDevice("/dev/urandom");
  device.fill(a);
  device.fill(b);
  EXPECT_NE(a, b);
}

TEST(SecureRandom, UnusableSourceThrows) {
  std::array<std::uint8_t, 4> out{};
  EXPECT_THROW(SecureRandom::fromDevice("/nonexistent/random").fill(out), std::runtime_error);
  // /dev/null opens normally but reports end of file at once. Without the exception, the caller
  // would go on with a buffer that was never filled.
  EXPECT_THROW(SecureRandom::fromDevice("/dev/null").fill(out), std::runtime_error);  // no bytes at all
}

}  // namespace
}  // namespace platform
