// Upper-casing UTF-8 text letter by letter, keeping what is not well-formed UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/TextCase.h"

namespace {

// Runs a table of texts through upperCased and compares the results byte for byte. Letters with a
// single upper-case form change, while ß, symbols and ill-formed sequences come out as they went
// in. A letter right after broken bytes must still be raised, so one bad sequence cannot spoil the
// rest.
TEST(TextCase, UpperCasesLettersOfEveryScriptAndKeepsBrokenBytes) {
  struct Case {
    const char* name;
    std::string text, upper;
  };
  const std::vector<Case> cases{
      {"ascii", "3 Hot Dog on line 2 pays 1,000", "3 HOT DOG ON LINE 2 PAYS 1,000"},
      {"latin accents", "Café crème", "CAFÉ CRÈME"},
      {"greek and cyrillic", "ωмега", "ΩМЕГА"},
      {"no single upper form", "straße", "STRAßE"},
      {"four-byte letter", "\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},  // Deseret small long i
      {"symbols and digits", "★ 1,000 $", "★ 1,000 $"},
      {"a lone continuation byte", "a\x80z", "A\x80Z"},
      {"a cut sequence at the end", "caf\xC3", "CAF\xC3"},
      {"an over-long form", "\xC1\x81x", "\xC1\x81X"},
      {"a surrogate", "\xED\xA0\x80q", "\xED\xA0\x80Q"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    // Names the row in a failure, as EXPECT_EQ carries on through the table.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::upperCased(c.text), c.upper);
  }
}

}  // namespace
