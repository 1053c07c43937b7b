/*
 * Pins the random sources to exact results where they can be seeded or scripted, and to ranges
 * where they cannot. The twister is compared with known outputs and a standard generator, then its
 * mapping onto a range is checked apart from the sequence. The secure draw is fed scripted values,
 * so its rejections can be counted. The manager tests then compare its draws with separate
 * generators given the same seed. The shared twister and the engine generator outlive a single
 * test, so a test that expects exact values from them seeds them first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/random/MersenneTwister.h"
#include "engine/random/RNCrypto.h"
#include "engine/random/RNGManager.h"
#include "platform/services/Random.h"

namespace slots {
namespace {

TEST(MersenneTwister, ReproducesTheReferenceSequence) {
  MersenneTwister mt(5489u);
  const std::vector<std::uint32_t> first{3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
  for (std::uint32_t expected : first) EXPECT_EQ(mt.GenerateUInt32(), expected);
  // Discards outputs 6 to 9999, so that the next call gives the 10000th.
  for (int i = static_cast<int>(first.size()); i < 9999; ++i) mt.GenerateUInt32();
  EXPECT_EQ(mt.GenerateUInt32(), 4123659995u);  // the 10000th output
}

// The standard library's mt19937 is the published generator: the sequences must agree across
// several state regenerations, for seeds at the edges too.
TEST(MersenneTwister, MatchesTheStandardGeneratorForAnySeed) {
  for (std::uint32_t seed : {0u, 1u, 19650218u, 2147483646u, 4294967295u}) {
    MersenneTwister mt(seed);
    std::mt19937 reference(seed);
    // Runs seven outputs into a fourth block of N, past three full blocks.
    for (int i = 0; i < 3 * MersenneTwister::N + 7; ++i) {
      ASSERT_EQ(mt.GenerateUInt32(), reference()) << "seed " << seed << ", output " << i;
    }
  }
}

TEST(MersenneTwister, ScalesOutputsOntoTheRange) {
  struct Case {
    std::uint32_t r, expected;
  };
  // The results fit min + floor(r * 100 / (2^32 - 1)). One step is 42949672.95, so 42949672 still
  // gives 1 and 42949673 gives 2. Single precision would merge these two neighbours. Only the
  // largest r reaches max itself.
  for (const Case& c : {Case{0u, 1u}, Case{42949672u, 1u}, Case{42949673u, 2u}, Case{2147483648u, 51u},
                        Case{4294967294u, 100u}, Case{4294967295u, 101u}}) {
    EXPECT_EQ(MersenneTwister::scale(c.r, 1, 101), c.expected) << "r = " << c.r;
  }
  // A range of one value: every output but the largest gives the minimum.
  EXPECT_EQ(MersenneTwister::scale(0u, 1, 2), 1u);
  EXPECT_EQ(MersenneTwister::scale(4294967294u, 1, 2), 1u);
  EXPECT_EQ(MersenneTwister::scale(4294967295u, 1, 2), 2u);
  EXPECT_EQ(MersenneTwister::scale(4294967295u, 0, 4294967295u), 4294967295u);
}

TEST(MersenneTwister, NextUInt32MapsTheNextOutput) {
  MersenneTwister mt(42u);
  MersenneTwister raw(42u);
  for (int i = 0; i < 100; ++i) {
    // Both generators share a seed, so they stay in step only while each ranged draw uses up
    // exactly one output.
    ASSERT_EQ(mt.NextUInt32(10, 20), MersenneTwister::scale(raw.GenerateUInt32(), 10, 20));
  }
}

TEST(MersenneTwister, RefusesAnEmptyOrReversedRangeWithoutDrawing) {
  MersenneTwister mt(5489u);
  EXPECT_THROW(mt.NextUInt32(5, 5), std::out_of_range);
  EXPECT_THROW(mt.NextUInt32(6, 5), std::out_of_range);
  // Still the first output for this seed, so the refused calls left the state untouched.
  EXPECT_EQ(mt.GenerateUInt32(), 3499211612u);
}

// Plays back 32-bit values as the little-endian bytes a secure source would deliver.
struct ScriptedBytes {
  std::vector<std::uint32_t> values;
  std::size_t used = 0;
  RNCrypto::ByteSource source() {
    // The function keeps a pointer to this object, which must therefore outlive it and stay in
    // place. Each call uses up one value, and at() throws once the script runs out. A request may
    // be at most 4 bytes, since a larger shift of a 32-bit value is undefined.
    return [this](std::span<std::uint8_t> out) {
      const std::uint32_t v = values.at(used++);
      for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
  }
};

TEST(RNCrypto, RejectsDrawsAtOrAboveTheLimit) {
  struct Case {
    int min, max;
    std::vector<std::uint32_t> draws;
    int expected;
    // Counts rejected values too. With span 1 every value reduces to 0, so only this count shows
    // that the first two were thrown away.
    std::size_t drawsUsed;
  };
  // For -5 .. 5 the span is 10 and the limit 2147483640: 0x80000003 (2147483651) is rejected, then
  // 13 % 10 = 3 gives -2.
  const std::vector<Case> cases{
      // Span 1: the limit is 2^31, so every value of 2^31 or more is thrown away.
      {0, 1, {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu}, 0, 3},
      // Span 3: the limit is 2147483646 (the largest multiple of 3 below 2^31).
      {10, 13, {2147483646u, 2147483645u}, 10 + 2147483645 % 3, 2},
      {10, 13, {7u}, 11, 1},
      {-5, 5, {0x80000003u, 13u}, -5 + 13 % 10, 2},
      // The widest range: span 2^32 - 1 must still accept draws (a 2^31 limit would never).
      {INT32_MIN, INT32_MAX, {0xFFFFFFFFu, 0u}, INT32_MIN, 2},
      {INT32_MIN, INT32_MAX, {0xFFFFFFFEu}, INT32_MAX - 1, 1},
  };
  for (const Case& c : cases) {
    ScriptedBytes bytes{c.draws};
    EXPECT_EQ(RNCrypto::GetRandomIntBetween(c.min, c.max, bytes.source()), c.expected) << c.min << " .. " << c.max;
    EXPECT_EQ(bytes.used, c.drawsUsed) << c.min << " .. " << c.max;
  }
}

TEST(RNCrypto, AnEmptyOrReversedRangeGivesTheMinimumWithoutDrawing) {
  // With an empty script, a single draw would throw.
  ScriptedBytes bytes{{}};
  EXPECT_EQ(RNCrypto::GetRandomIntBetween(4, 4, bytes.source()), 4);
  EXPECT_EQ(RNCrypto::GetRandomIntBetween(9, 2, bytes.source()), 9);
  EXPECT_EQ(bytes.used, 0u);
}

TEST(RNCrypto, SystemSourceStaysInRangeAndReachesEveryValue) {
  for (int i = 0; i < 200; ++i) ASSERT_EQ(RNCrypto::GetRandomIntBetween(0, 1), 0);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    const int v = RNCrypto::GetRandomIntBetween(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // A fair source misses one of the five values in 400 draws with a chance below 1e-37.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RNGManager, MersenneTwisterDrawsContinueOneSharedSequence) {
  RNGManager::seedShared(5489u);
  MersenneTwister reference(5489u);
  // Two callers (two machines' reels) interleave on the one generator.
  for (int i = 0; i < 20; ++i) {
    // Alternating ranges would expose a generator kept per range, as its outputs would leave the
    // reference's order.
    const int max = i % 2 == 0 ? 9 : 101;
    ASSERT_EQ(RNGManager::getRandomRange(pRNGs::RngMersenneTwister, 1, max), reference.NextUInt32(1, max));
  }
  EXPECT_THROW(RNGManager::getRandomRange(pRNGs::RngMersenneTwister, 3, 3), std::out_of_range);
}

TEST(RNGManager, NativeDrawsComeFromTheEngineGenerator) {
  platform::engineRandom().seed(77u);
  platform::Random reference(77u);
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(RNGManager::getRandomRange(pRNGs::RngNative, 1, 7), static_cast<std::uint32_t>(reference.range(1, 7)));
  }
  // An empty range gives the minimum here, whereas the twister source throws.
  EXPECT_EQ(RNGManager::getRandomRange(pRNGs::RngNative, 5, 5), 5u);
}

TEST(RNGManager, CryptoDrawsStayInRange) {
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t v = RNGManager::getRandomRange(pRNGs::RngCrypto, 1, 4);
    ASSERT_GE(v, 1u);
    ASSERT_LE(v, 3u);
  }
}

TEST(RNGManager, AnUnknownSourceGivesZeroAndDrawsNothing) {
  RNGManager::seedShared(5489u);
  platform::engineRandom().seed(3u);
  // 0 lies below the minimum of 1, so it cannot be mistaken for a draw.
  EXPECT_EQ(RNGManager::getRandomRange(static_cast<pRNGs>(3), 1, 100), 0u);
  EXPECT_EQ(RNGManager::getRandomRange(static_cast<pRNGs>(-1), 1, 100), 0u);
  // Both generators must still be at the first output of their seeds.
  EXPECT_EQ(RNGManager::rng().GenerateUInt32(), 3499211612u);
  EXPECT_EQ(platform::engineRandom().nextU32(), platform::Random(3u).nextU32());
}

}  // namespace
}  // namespace slots
