// The settings file: values read, and a missing or malformed file giving the defaults with one
// log line that says why.
#include <gtest/gtest.h>

#include "game/settings/Settings.h"
#include "platform/services/Log.h"
#include "platform/services/TempDir.h"
#include "support/CaseName.h"

namespace velmora_test {
namespace {

using velmora::Settings;

// The field values are plain literals compared one by one, and the log must stay empty, so a
// well-formed file that uses known fields loads without a message.
TEST(SettingsTest, ReadsEveryField) {
  TempDir dir;
  writeFile(dir / "settings.json", R"({"publisherName": "Acme", "webAddress": "acme.example",
    "storeLink": "https://store.example/acme", "adGameId": "42", "adsReadyAtStart": false,
    "version": "2.3.4", "copyrightFirstYear": 2019})");
  // The capture starts before the load, so the empty check at the end covers whatever the load
  // itself logs.
  platform::log::Capture log;
  const Settings s = Settings::load(dir / "settings.json");
  EXPECT_EQ(s.publisherName, "Acme");
  EXPECT_EQ(s.webAddress, "acme.example");
  EXPECT_EQ(s.storeLink, "https://store.example/acme");
  EXPECT_EQ(s.adGameId, "42");
  EXPECT_FALSE(s.adsReadyAtStart);
  EXPECT_EQ(s.version, "2.3.4");
  EXPECT_EQ(s.copyrightFirstYear, 2019);
  EXPECT_TRUE(log.lines().empty());
}

TEST(SettingsTest, AbsentFieldsKeepTheirDefaults) {
  TempDir dir;
  writeFile(dir / "settings.json", R"({"publisherName": "Acme"})");
  const Settings s = Settings::load(dir / "settings.json");
  EXPECT_EQ(s.publisherName, "Acme");
  // Compared with a default-constructed Settings instead of a literal, so the test still holds
  // when the default link changes.
  EXPECT_EQ(s.storeLink, Settings{}.storeLink);
}

// One bad input. The reason serves twice: as text the log line must contain and as the source of
// the case's test name, so it has to differ between cases.
struct BadFile {
  const char* content;  // nullptr: no file at all
  const char* reason;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadFile.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.reason; }

class SettingsBadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(SettingsBadFileTest, GivesTheDefaultsWithOneLogLine) {
  TempDir dir;
  // With a null content the directory stays empty, and the load is given a path where no file
  // exists.
  if (GetParam().content) writeFile(dir / "settings.json", GetParam().content);
  platform::log::Capture log;
  const Settings s = Settings::load(dir / "settings.json");
  EXPECT_EQ(s.publisherName, Settings{}.publisherName);
  EXPECT_EQ(s.adsReadyAtStart, Settings{}.adsReadyAtStart);
  // This is an ASSERT because the checks below index the first line, which would be out of bounds
  // if nothing had been logged.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.lines()[0].error);
  EXPECT_NE(log.lines()[0].text.find("settings.json"), std::string::npos);
  EXPECT_NE(log.lines()[0].text.find(GetParam().reason), std::string::npos) << log.lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBadFileTest,
    ::testing::Values(BadFile{nullptr, "cannot be read"}, BadFile{"{\"publisherName\": ", "malformed"},
                      BadFile{"[1, 2]", "one JSON object"},
                      BadFile{R"({"adsReadyAtStart": "yes"})", "\"adsReadyAtStart\" must be true or false"},
                      BadFile{R"({"copyrightFirstYear": "2020"})", "\"copyrightFirstYear\" must be an integer"},
                      BadFile{R"({"storeLink": 5})", "\"storeLink\" must be a string"},
                      BadFile{R"({"storelink": "https://x.example"})", "unknown field \"storelink\""}),
    velmora::testing::namedBy([](const BadFile& c) { return std::string(c.reason); }));

}  // namespace
}  // namespace velmora_test
