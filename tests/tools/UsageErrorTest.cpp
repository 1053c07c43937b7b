// Mistyped command lines of the built tool: exit 2, with the nearest subcommand or option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunCommand.h"

namespace slotsim {
namespace {

TEST(SlotsimUsage, MistypesExitTwoAndSuggestTheNearestName) {
  struct Case {
    const char* args;
    const char* says;
  };
  const std::vector<Case> cases{
      {"chek x.json", "Did you mean check?"},
      {"simulate --spinz 5 x.json", "Did you mean --spins?"},
      {"check", "MACHINE is required"},
      {"", "A subcommand is required"},
      // Counts are read as typed: out of range says what is wanted, never cut to a limit.
      {"simulate x.json --threads 0", "--threads: expected a whole number from 1 to 1024, found 0"},
      {"simulate x.json --threads 100000", "--threads: expected a whole number from 1 to 1024, found 100000"},
      {"simulate x.json --spins 99999999999999999999",
       "--spins: expected a whole number from 1 to 9223372036854775807, found 99999999999999999999"},
      {"simulate x.json --spins 2.5", "--spins: expected a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const CommandRun run = runCommand(std::string(SLOTSIM_EXE) + " " + c.args + " 2>&1");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace slotsim
