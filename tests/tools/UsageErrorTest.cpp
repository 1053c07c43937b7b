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
