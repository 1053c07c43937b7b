// The browser build keeps the preferences as one JSON text: what goes in comes back with its
// type, and a text that is not such an object is refused whole, with the reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/services/PreferenceJson.h"

namespace platform {
namespace {

TEST(PreferenceJson, ValuesComeBackWithTheirTypes) {
  const PreferenceTable::Map values{
      {"Tamberlyn_credits", std::numeric_limits<std::int32_t>::max()},
      {"Low", std::numeric_limits<std::int32_t>::min()},
      {"NextBonus", std::string("639338567104360000")},  // a number kept as text stays text
      {"Name", std::string("quote \" backslash \\ newline \n é")},
      {"Empty", std::string()},
  };
  std::string error;
  const auto back = preferencesFromJson(preferencesToJson(values), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, values);
}

TEST(PreferenceJson, NothingStoredYetIsAnEmptyObject) {
  EXPECT_EQ(preferencesToJson({}), "{}");
  const auto back = preferencesFromJson("{}", nullptr);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->empty());
}

struct BadText {
  const char* name;
  const char* text;
  const char* reason;
};

class PreferenceJsonRefuses : public testing::TestWithParam<BadText> {};

TEST_P(PreferenceJsonRefuses, TheWholeTextWithTheReason) {
  std::string error;
  EXPECT_FALSE(preferencesFromJson(GetParam().text, &error));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceJsonRefuses,
    testing::Values(BadText{"Truncated", R"({"Music": 1, "Sou)", "not JSON"},
                    BadText{"Array", "[1, 2]", "not a JSON object"},
                    BadText{"Fraction", R"({"Music": 1, "Volume": 0.5})", "\"Volume\""},
                    BadText{"TooBig", R"({"Tamberlyn_credits": 2147483648})", "\"Tamberlyn_credits\""},
                    BadText{"TooSmall", R"({"Low": -2147483649})", "\"Low\""},
                    BadText{"Nested", R"({"Music": {"on": 1}})", "\"Music\""},
                    BadText{"Boolean", R"({"Music": true})", "\"Music\""}),
    [](const testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
