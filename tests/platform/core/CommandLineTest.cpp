// One way of reading every program's command line: usage errors exit 2 with the nearest option
// or subcommand; help exits 0; a command's own failure keeps its status.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/CommandLine.h"

namespace platform {
namespace {

// An exact match such as "--seed" gets no suggestion, just like a word with nothing close to it
// such as "--volume". A swapped pair of letters ("--scirpt") still counts as near.
TEST(NearestName, SuggestsOnlyPlausibleTypos) {
  const std::vector<std::string> options{"--seed", "--headless", "--frames", "--dt", "--script"};
  struct Case {
    const char* word;
    const char* nearest;
  };
  const std::vector<Case> cases{
      {"--sed", "--seed"},      {"--headles", "--headless"}, {"--haedless", "--headless"},
      {"--fram", "--frames"},   {"--dx", "--dt"},                {"--volume", ""},
      {"--seed", ""},           {"-", ""},                   {"--scirpt", "--script"},
  };
  for (const Case& c : cases) EXPECT_EQ(nearestName(c.word, options), c.nearest) << c.word;
  EXPECT_EQ(nearestName("chek", {"check", "evaluate", "simulate"}), "check");
}

class CommandLine : public ::testing::Test {
 protected:
  // The parser writes through references into the fixture's members, so a test reads seed or spins
  // directly after parse().
  CommandLine() {
    app.add_option("--seed", seed);
    app.add_flag("--headless", headless);
    CLI::App* check = app.add_subcommand("check");
    check->add_option("--spins", spins);
    // The thrown status 1 stands for a command that ran and failed. It differs from kUsageError,
    // so the two kinds of failure can be told apart.
    check->callback([this] {
      if (spins < 0) throw CLI::RuntimeError(1);
    });
  }
  // Takes the arguments by value, because the program name must go in front as argv[0] and the
  // caller's list must stay as it was.
  std::optional<int> parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tool");
    return parseCommandLine(app, static_cast<int>(args.size()), args.data(), err);
  }
  CLI::App app{"a tool", "tool"};
  int seed = 0, spins = 0;
  bool headless = false;
  std::ostringstream err;
};

TEST_F(CommandLine, UsageErrorsExitTwoWithTheNearestName) {
  struct Case {
    std::vector<const char*> args;
    const char* says;
  };
  const std::vector<Case> cases{
      {{"--sed", "3"}, "Did you mean --seed?"},
      {{"check", "--spinz", "5"}, "Did you mean --spins?"},
      {{"--seed", "three"}, "--seed"},
      {{"--seed"}, "--seed"},
      {{"chek"}, "Did you mean check?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    // The stream is shared by the loop, so text left from the previous case could satisfy this
    // one's search.
    err.str("");
    EXPECT_EQ(parse(c.args), std::optional<int>(kUsageError));
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Run with --help"), std::string::npos) << err.str();
  }
}

TEST_F(CommandLine, HelpAndACommandsOwnStatusAreKept) {
  // An empty result means that parsing succeeded and the program should carry on.
  EXPECT_EQ(parse({"--seed", "4", "--headless"}), std::nullopt);
  EXPECT_EQ(seed, 4);
  // Help goes to standard output and not to err, so capturing has to begin before the parse.
  testing::internal::CaptureStdout();
  EXPECT_EQ(parse({"--help"}), std::optional<int>(0));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("--seed"), std::string::npos);
  EXPECT_EQ(parse({"check", "--spins", "-1"}), std::optional<int>(1));
  EXPECT_EQ(err.str(), "") << "a command's own failure says why itself";
}

}  // namespace
}  // namespace platform
