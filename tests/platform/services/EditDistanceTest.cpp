// The distance that picks the word a misspelt one was meant to be.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/services/EditDistance.h"

namespace {

TEST(EditDistance, CountsInsertionsDeletionsAndSubstitutions) {
  struct Case {
    std::string_view a, b;
    std::size_t distance;
  };
  const Case cases[] = {
      {"", "", 0},           {"", "reel", 4},        {"reel", "", 4},         {"reels", "reels", 0},
      {"reesl", "reels", 2}, {"--fram", "--frames", 2}, {"kitten", "sitting", 3}, {"flaw", "lawn", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::editDistance(c.a, c.b), c.distance) << c.a << " -> " << c.b;
    EXPECT_EQ(platform::editDistance(c.b, c.a), c.distance) << c.b << " -> " << c.a;
  }
}

}  // namespace
