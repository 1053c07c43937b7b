/*
 * Runs wrapLines over a table of texts with a measure that makes each character one unit wide, so
 * a box width reads as a number of characters and the expected lines can be counted by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/TextWrap.h"

using platform::sdl::wrapLines;

namespace {

// One unit a character, as a fixed-width font would measure it.
float characters(const std::string& s) { return static_cast<float>(s.size()); }

TEST(TextWrap, LinesBreakAtSpacesToFitTheBox) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  };
  // At width 9, "one two" takes 7 and adding " three" would make 13, so the line breaks there;
  // "three four" takes 10, one too many, so those words part as well.
  const std::vector<Case> cases{
      {"without wrapping only newlines break", "one two three\nfour", 5, false, {"one two three", "four"}},
      {"a line that fits stays whole", "one two", 7, true, {"one two"}},
      {"words go on the next line", "one two three four", 9, true, {"one two", "three", "four"}},
      {"each written line wraps on its own", "one two three\nfour five", 8, true, {"one two", "three", "four", "five"}},
      {"a word wider than the box stands alone, uncut", "a extraordinary b", 5, true, {"a", "extraordinary", "b"}},
      {"runs of spaces break like one", "one    two", 5, true, {"one", "two"}},
      {"empty lines are kept", "one\n\ntwo", 9, true, {"one", "", "two"}},
      {"no box width: nothing to wrap to", "one two three", 0, true, {"one two three"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wrapLines(c.text, c.width, c.wrap, characters), c.lines);
  }
}

}  // namespace
