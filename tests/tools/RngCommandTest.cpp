// slotsim rng: the raw words of each source, as a statistical test suite reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

#include "engine/random/MersenneTwister.h"
#include "engine/simulation/FastGenerator.h"
#include "platform/services/Random.h"
#include "tools/RngCommand.h"

namespace slotsim {
namespace {

// The words written for the request, read back little-endian.
std::vector<std::uint32_t> wordsOf(const RngRequest& request, int* status) {
  std::FILE* f = std::tmpfile();
  *status = writeRandomWords(request, f);
  // Moves back to the start, which C also requires between writing to a stream and reading from
  // it.
  std::rewind(f);
  std::vector<std::uint32_t> words;
  unsigned char b[4];
  // Stops at the end of the file; a last group of fewer than 4 bytes would be dropped.
  while (std::fread(b, 1, 4, f) == 4) {
    // Only the top byte needs the cast: a byte promotes to int, and 128 or more shifted by 24
    // would not fit a signed one. Bytes 01 02 00 80 give 0x80000201.
    words.push_back(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
  }
  std::fclose(f);
  return words;
}

TEST(SlotsimRng, WritesTheSeededSourcesWordForWord) {
  int status = -1;
  const auto mt = wordsOf({"mt", 5489u, 40000}, &status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(mt.size(), 40000u);  // more than one block, and a part of one
  slots::MersenneTwister reference(5489u);
  // A fixed value ties the generator to the known first output for this seed; the loop alone would
  // pass if the command and the class were wrong in the same way.
  EXPECT_EQ(mt[0], 3499211612u);
  for (std::uint32_t w : mt) ASSERT_EQ(w, reference.GenerateUInt32());

  const auto fast = wordsOf({"fast", 11u, 700}, &status);
  slots::FastGenerator fastReference(11u);
  ASSERT_EQ(fast.size(), 700u);
  for (std::uint32_t w : fast) ASSERT_EQ(w, fastReference.GenerateUInt32());

  const auto native = wordsOf({"native", 7u, 100}, &status);
  platform::Random engine(7u);
  ASSERT_EQ(native.size(), 100u);
  for (std::uint32_t w : native) ASSERT_EQ(w, engine.nextU32());
}

TEST(SlotsimRng, TheSecureSourceGivesFreshWords) {
  int status = -1;
  const auto words = wordsOf({"crypto", 0u, 1000}, &status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(words.size(), 1000u);
  // Repeats among 1000 random 32-bit words are very unlikely, so the margin of ten only avoids a
  // chance failure.
  EXPECT_GT(std::set<std::uint32_t>(words.begin(), words.end()).size(), 990u);
  EXPECT_NE(words, wordsOf({"crypto", 0u, 1000}, &status));
}

TEST(SlotsimRng, AnUnknownSourceIsRefused) {
  int status = -1;
  EXPECT_TRUE(wordsOf({"dice", 1u, 10}, &status).empty());
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace slotsim
