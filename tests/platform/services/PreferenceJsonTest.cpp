// The browser build keeps the preferences as one JSON text: what goes in comes back with its
// type, and a text that is not such a document is refused whole, with the reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "platform/services/PreferenceJson.h"

namespace platform {
namespace {

TEST(PreferenceJson, KeysAndRowsComeBackWithTheirTypes) {
  const PreferenceTable::Map keys{
      {"Tamberlyn_credits", std::numeric_limits<std::int32_t>::max()},
      {"Low", std::numeric_limits<std::int32_t>::min()},
      {"NextBonus", std::string("639338567104360000")},  // a number kept as text stays text
      {"Name", std::string("quote \" backslash \\ newline \n é")},
      {"Empty", std::string()},
  };
  const PreferenceRows::Tables rows{
      {"games", {{std::numeric_limits<std::int64_t>::min(), "first"}, {7, "{\"bet\": 20}"}, {std::numeric_limits<std::int64_t>::max(), ""}}},
  };
  std::string error;
  const auto back = preferencesFromJson(preferencesToJson(keys, rows), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->keys, keys);
  EXPECT_EQ(back->rows, rows);
}

TEST(PreferenceJson, NothingStoredYetIsAnEmptyDocument) {
  const auto back = preferencesFromJson(preferencesToJson({}, {}), nullptr);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->keys.empty());
  EXPECT_TRUE(back->rows.empty());
}

struct BadText {
  const char* name;
  const char* text;
  const char* reason;
};
// A case is shown by its name: gtest would print the struct as its bytes.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class PreferenceJsonRefuses : public testing::TestWithParam<BadText> {};

TEST_P(PreferenceJsonRefuses, TheWholeTextWithTheReason) {
  std::string error;
  EXPECT_FALSE(preferencesFromJson(GetParam().text, &error));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceJsonRefuses,
    testing::Values(BadText{"Truncated", R"({"keys": {"Music": 1, "Sou)", "not JSON"},
                    BadText{"Array", "[1, 2]", "not an object with \"keys\""},
                    BadText{"NoKeys", R"({"Music": 1})", "not an object with \"keys\""},
                    BadText{"Fraction", R"({"keys": {"Music": 1, "Volume": 0.5}})", "\"Volume\""},
                    BadText{"TooBig", R"({"keys": {"Tamberlyn_credits": 2147483648}})", "\"Tamberlyn_credits\""},
                    BadText{"TooSmall", R"({"keys": {"Low": -2147483649}})", "\"Low\""},
                    BadText{"Nested", R"({"keys": {"Music": {"on": 1}}})", "\"Music\""},
                    BadText{"Boolean", R"({"keys": {"Music": true}})", "\"Music\""},
                    BadText{"RowIdNotANumber", R"({"keys": {}, "rows": {"games": {"seven": "x"}}})", "\"seven\""},
                    BadText{"RowIdTooBig", R"({"keys": {}, "rows": {"games": {"9223372036854775808": "x"}}})", "\"9223372036854775808\""},
                    BadText{"RowNotText", R"({"keys": {}, "rows": {"games": {"7": 7}}})", "\"7\""},
                    BadText{"TableName", R"({"keys": {}, "rows": {"drop table": {}}})", "\"drop table\""}),
    [](const testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
