// The script parser: every command's good forms, and bad lines with the message that says what
// was expected.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/run/Script.h"
#include "support/CaseName.h"

namespace velmora_test {
namespace {

using velmora::Script;
using velmora::ScriptCommand;
using velmora::ScriptError;
using Kind = ScriptCommand::Kind;

ScriptCommand good(const std::string& line) {
  auto parsed = Script::parseLine(line, 7);
  // ADD_FAILURE marks the test failed but does not return. An ASSERT would not compile here,
  // because those need a function returning void.
  if (auto* e = std::get_if<ScriptError>(&parsed)) ADD_FAILURE() << line << ": " << e->message;
  if (!std::holds_alternative<ScriptCommand>(parsed)) return {};
  ScriptCommand c = std::get<ScriptCommand>(parsed);
  // The line number given to parseLine has to come back in the command, since a command has no
  // other tie to its place in the script.
  EXPECT_EQ(c.line, 7) << line;
  return c;
}

// Commands share the fields of one ScriptCommand: name holds a handler, a label, a scene or a dump
// file, and on holds off/on, unready/ready or stopped/playing. The kind therefore tells how the
// other fields are to be read.
TEST(ScriptParseTest, ReadsEveryCommand) {
  EXPECT_EQ(good("wait 9.5").seconds, 9.5);
  // Spaces in front and the comment behind must be gone before the words are counted, or "#" and
  // "nothing" would be two words too many. Zero is the low end of the range that wait accepts.
  EXPECT_EQ(good("  wait 0   # nothing").seconds, 0.0);

  ScriptCommand tap = good("tap BUTTON_CLICK_Play");
  EXPECT_EQ(tap.kind, Kind::Tap);
  EXPECT_EQ(tap.name, "BUTTON_CLICK_Play");
  // With no number after the handler the argument tests as false; with one, as on the next line,
  // it holds that number.
  EXPECT_FALSE(tap.argument);
  EXPECT_EQ(good("tap CLICK_Shoot 2").argument, 2);

  ScriptCommand toggle = good("toggle SELECT_Music off");
  EXPECT_EQ(toggle.kind, Kind::Toggle);
  EXPECT_FALSE(toggle.on);
  EXPECT_TRUE(good("toggle SELECT_Sound on").on);

  EXPECT_EQ(good("ads ready").kind, Kind::AdsReady);
  EXPECT_TRUE(good("ads ready").on);
  EXPECT_FALSE(good("ads unready").on);
  EXPECT_EQ(good("ads next finished").adResult, platform::AdResult::Finished);
  EXPECT_EQ(good("ads next skipped").adResult, platform::AdResult::Skipped);
  EXPECT_EQ(good("ads next failed").adResult, platform::AdResult::Failed);

  // The sign and the unit are both required, and the result is a signed count of ticks. In the
  // last case 1.5 hours must give exactly 90 minutes, so the fraction may not be cut off before
  // the unit is applied.
  EXPECT_EQ(good("clock +20h").clockDelta, 20 * platform::kTicksPerHour);
  EXPECT_EQ(good("clock +90m").clockDelta, 90 * platform::kTicksPerMinute);
  EXPECT_EQ(good("clock -30s").clockDelta, -30 * platform::kTicksPerSecond);
  EXPECT_EQ(good("clock +1.5h").clockDelta, 90 * platform::kTicksPerMinute);

  // The outer list is the reels and each inner list one reel's symbols, so this is two reels of
  // three rows. The comment after the grid must not reach the JSON parser.
  ScriptCommand force = good("force [[0,1,2],[3,4,5]]  # two reels");
  EXPECT_EQ(force.kind, Kind::Force);
  EXPECT_EQ(force.grid, (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4, 5}}));
  // A negative index passes: the parser asks for whole numbers and equal reel lengths and does not
  // compare the index with a machine's symbols.
  EXPECT_EQ(good("force [[-1],[2]]").grid, (std::vector<std::vector<int>>{{-1}, {2}}));

  // In the raw string \n is a backslash and an n, as a script author would type it. The parser
  // turns the pair into the real line break that the ordinary literal below compares with.
  ScriptCommand expect = good(R"(expect NextBonusText "Next Bonus In:\n19: 59: 59")");
  EXPECT_EQ(expect.kind, Kind::Expect);
  EXPECT_EQ(expect.name, "NextBonusText");
  EXPECT_EQ(expect.text, "Next Bonus In:\n19: 59: 59");
  EXPECT_EQ(good(R"(expect Tickets "5,000")").text, "5,000");
  // Inside quotes a # is text and does not start a comment, and the escapes for a quote, a
  // backslash and a tab are resolved.
  EXPECT_EQ(good(R"(expect Caption "say \"hi\" # \\ \t")").text, "say \"hi\" # \\ \t");
  // An empty pair of quotes is a text in its own right, unlike a missing one, which is an error in
  // the bad lines below.
  EXPECT_EQ(good(R"(expect Caption "")").text, "");
  EXPECT_EQ(good("expect GameLabel Game").text, "Game");

  ScriptCommand scene = good(R"(expect-scene "Title Screen")");
  EXPECT_EQ(scene.kind, Kind::ExpectScene);
  EXPECT_EQ(scene.name, "Title Screen");

  ScriptCommand pref = good("expect-pref Tamberlyn_credits 5000");
  EXPECT_EQ(pref.kind, Kind::ExpectPref);
  // Quotes decide the type of a preference: bare 5000 is a number and "123" is a string. Likewise
  // bare absent means that the key has no value, while "absent" is a string with that content.
  EXPECT_EQ(pref.pref, platform::PreferenceValue(5000));
  EXPECT_EQ(good(R"(expect-pref NextBonus "123")").pref, platform::PreferenceValue(std::string("123")));
  EXPECT_EQ(good("expect-pref Music absent").pref, std::nullopt);
  EXPECT_EQ(good(R"(expect-pref Music "absent")").pref, platform::PreferenceValue(std::string("absent")));

  ScriptCommand audio = good("expect-audio audio/title_music.ogg stopped");
  EXPECT_EQ(audio.kind, Kind::ExpectAudio);
  EXPECT_FALSE(audio.on);
  EXPECT_TRUE(good("expect-audio audio/title_music.ogg playing").on);

  ScriptCommand count = good("expect-count Title 1");
  EXPECT_EQ(count.kind, Kind::ExpectCount);
  EXPECT_EQ(count.name, "Title");
  EXPECT_EQ(count.argument, 1);

  ScriptCommand dump = good(R"(dump "out dir/state.json")");
  EXPECT_EQ(dump.kind, Kind::Dump);
  EXPECT_EQ(dump.name, "out dir/state.json");
}

// Such lines give the variant's empty alternative, neither a command nor an error. The lone
// carriage return counts as blank, so an empty line of a file with CRLF endings is skipped too.
TEST(ScriptParseTest, BlankAndCommentLinesAreNothing) {
  for (const char* line : {"", "   ", "# a comment", "   # indented", "\t\r"}) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Script::parseLine(line, 1))) << '"' << line << '"';
  }
}

// One bad line with the words its message must contain. Matching a part lets the rest of the
// wording change without touching the table.
struct BadLine {
  const char* line;
  const char* message;  // a part of the message
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadLine. Without it a failing case would be printed as the bytes of two pointers.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }

class ScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLineTest, SaysWhatWasExpected) {
  auto parsed = Script::parseLine(GetParam().line, 3);
  // This has to be an ASSERT: the std::get below throws when the variant holds something else.
  ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << GetParam().line;
  const ScriptError& e = std::get<ScriptError>(parsed);
  EXPECT_EQ(e.line, 3);
  EXPECT_NE(e.message.find(GetParam().message), std::string::npos) << e.message;
}

// The text of a line also feeds its case name. Some limits behind the cases: nan and inf are
// numbers to the usual library parsers, so they need refusing on purpose; 1e999 is beyond a
// double; 99999999999 is beyond a 32-bit int; and 999999999 hours is about 114,000 years, far over
// the hundred allowed. In the uneven grid reel 0 sets the row count, 2, and reel 1 is measured
// against it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptBadLineTest,
    ::testing::Values(
        BadLine{"jump 3", "unknown command \"jump\""},
        BadLine{"Wait 1", "unknown command \"Wait\""},
        BadLine{"wait", "wait takes a number of seconds"},
        BadLine{"wait abc", "not \"abc\""},
        BadLine{"wait -1", "from 0 to 3600"},
        BadLine{"wait 3601", "from 0 to 3600"},
        BadLine{"wait nan", "not \"nan\""},
        BadLine{"wait inf", "not \"inf\""},
        // Numbers are decimal only, whichever library parses them.
        BadLine{"wait 0x10", "not \"0x10\""},
        BadLine{"wait 1e", "not \"1e\""},
        BadLine{"wait 1e999", "not \"1e999\""},
        BadLine{"wait 1 2", "wait takes a number of seconds"},
        BadLine{"tap", "tap takes a button handler"},
        BadLine{"tap CLICK_Shoot two", "not \"two\""},
        BadLine{"tap CLICK_Shoot 1 2", "tap takes a button handler"},
        BadLine{"toggle SELECT_Music", "toggle takes a toggle handler and on or off"},
        BadLine{"toggle SELECT_Music yes", "not \"yes\""},
        BadLine{"ads", "ads takes ready, unready"},
        BadLine{"ads maybe", "ads takes ready, unready"},
        BadLine{"ads ready now", "ads takes ready, unready"},
        BadLine{"ads next", "ads takes ready, unready"},
        BadLine{"ads next watched", "finished, skipped or failed, not \"watched\""},
        BadLine{"clock 20h", "not \"20h\""},
        BadLine{"clock +20", "not \"+20\""},
        BadLine{"clock +20d", "not \"+20d\""},
        BadLine{"clock +h", "not \"+h\""},
        BadLine{"clock ++5h", "not \"++5h\""},
        BadLine{"clock +999999999h", "at most a hundred years"},
        BadLine{"force", "force takes a grid"},
        BadLine{"force [[0,1],[2]", "not valid JSON"},
        BadLine{"force []", "not a list of reels"},
        BadLine{"force {\"a\":1}", "not a list of reels"},
        BadLine{"force [[0,1],[2]]", "same number of rows; reel 1 has 1, reel 0 has 2"},
        BadLine{"force [[0],[]]", "reel 1 is not a list of symbols"},
        BadLine{"force [[0],[\"bat\"]]", "reel 1 holds"},
        BadLine{"force [[0.5]]", "not a symbol index"},
        BadLine{"force [[99999999999]]", "not a symbol index"},
        BadLine{"expect Tickets", "expect takes a label name and its text"},
        BadLine{"expect Tickets \"5,000", "not closed"},
        BadLine{"expect Tickets \"5,000\"x", "followed by a space"},
        BadLine{"expect Tickets \"a\\qb\"", "unknown escape \\q"},
        BadLine{"expect Tickets 5 000", "expect takes a label name and its text"},
        BadLine{"expect-count Title", "expect-count takes a label name and a count"},
        BadLine{"expect-count Title -1", "not \"-1\""},
        BadLine{"expect-scene", "expect-scene takes a scene name"},
        BadLine{"expect-scene Title Screen", "expect-scene takes a scene name"},
        BadLine{"expect-pref Music", "expect-pref takes a key"},
        BadLine{"expect-pref Music one", "not \"one\""},
        BadLine{"expect-pref Music 99999999999", "not \"99999999999\""},
        BadLine{"expect-audio title.ogg loud", "not \"loud\""},
        BadLine{"dump", "dump takes a file name"},
        BadLine{"dump a.json b.json", "dump takes a file name"}),
    velmora::testing::namedBy([](const BadLine& c) { return std::string(c.line); }));

// A grid nested a hundred thousand deep is refused from its text, before a parser or the
// message quoting it can recurse that deep; brackets within a string do not count.
TEST(ScriptParseTest, DeepNestingInAGridIsRefusedBeforeParsing) {
  // The brackets balance, so depth is the one thing wrong with the text: two written out plus
  // 100,000 repeated gives the 100002 in the message.
  const std::string deep = "force [[" + std::string(100000, '[') + std::string(100000, ']') + "]]";
  auto parsed = Script::parseLine(deep, 4);
  ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
  EXPECT_NE(std::get<ScriptError>(parsed).message.find("nests lists 100002 deep, not 2"), std::string::npos)
      << std::get<ScriptError>(parsed).message;
  // Counting the four quoted brackets would make this six deep and give the nesting message. It is
  // really two deep, so it gets as far as the check of reel 0, which finds a string.
  auto quoted = Script::parseLine("force [[0,\"[[[[\"]]", 5);
  ASSERT_TRUE(std::holds_alternative<ScriptError>(quoted));
  EXPECT_NE(std::get<ScriptError>(quoted).message.find("reel 0 holds"), std::string::npos);
}

TEST(ScriptParseTest, ParsesAWholeScriptWithLineNumbersAndEveryError) {
  const Script ok = Script::parse("# fresh install\nwait 9.5\n\ntap BUTTON_CLICK_Play\r\nexpect Tickets \"5,000\"");
  EXPECT_TRUE(ok.ok());
  ASSERT_EQ(ok.commands.size(), 3u);
  EXPECT_EQ(ok.commands[0].line, 2);
  EXPECT_EQ(ok.commands[1].line, 4);
  EXPECT_EQ(ok.commands[1].name, "BUTTON_CLICK_Play");
  EXPECT_EQ(ok.commands[2].line, 5);

  const Script bad = Script::parse("wait 1\nwiat 2\ntap\nwait 3\n");
  EXPECT_FALSE(bad.ok());
  ASSERT_EQ(bad.errors.size(), 2u);
  EXPECT_EQ(bad.errors[0].line, 2);
  EXPECT_EQ(bad.errors[1].line, 3);

  // A script with nothing in it is valid and simply has nothing to do.
  EXPECT_TRUE(Script::parse("").ok());
  EXPECT_TRUE(Script::parse("").commands.empty());
}

}  // namespace
}  // namespace velmora_test
