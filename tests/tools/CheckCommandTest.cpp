/*
 * Checks how slotsim validates machine files, at three levels: checkMachine called directly with a
 * string stream, the check subcommand registered on a CLI::App, and the built executable run
 * through the shell. The direct tests split the report into lines and look for expected text in
 * them, so they depend on one problem per line. The other two levels look mainly at the exit
 * status. The inputs are fixture files under the test data folder, so a change to a fixture
 * changes the counts and paths expected here.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "RunCommand.h"
#include "tools/CheckCommand.h"

namespace slotsim {
namespace {

const std::string kMachines = std::string(VELMORA_TEST_DATA) + "/machines/";

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline yields no extra empty line, so the vector's size is the number of lines the
  // report holds.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The index is signed so that -1 can mean "not found" and callers can compare positions to check
// order as well as presence.
std::ptrdiff_t indexOfLineContaining(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

TEST(SlotsimCheck, ASoundFileSaysSo) {
  std::ostringstream out;
  EXPECT_EQ(checkMachine(kMachines + "sound.json", out), CheckSound);
  EXPECT_EQ(out.str(), kMachines + "sound.json: machine \"Sandlot\" is sound (5 reels of 3 visible rows, 5 with the "
                                   "hidden ones, 8 symbols, 4 sets, 5 paylines)\n");
}

TEST(SlotsimCheck, ReportsEveryProblemOfABrokenFile) {
  struct Case {
    std::string file;
    CheckResult result;
    std::vector<std::string> lines;  // each must appear, prefixed by the file's path
  };
  // A file that was read ends its report with a count line: wrong-fields.json has 5 problems and
  // so 6 lines, unsound.json 6 problems and so 7. An unreadable file gives a single line and no
  // count.
  const std::vector<Case> cases{
      {"not-json.json", CheckUnreadable, {":3:33: not valid JSON"}},
      {"no-such-machine.json", CheckUnreadable, {": cannot be read: no such file"}},
      {"wrong-fields.json",
       CheckProblems,
       {": /Slot/reelHieght: unknown field (did you mean \"reelHeight\"?)",
        ": /Slot/numberOfReels: expected a whole number within the 32-bit range, found the string \"5\"",
        ": /Slot/activeRNG: expected one of", ": /Slot/symbolInfo/2/linkPosition: expected one of",
        ": /SlotLines/strokeColor: expected a colour", ": 5 problems"}},
      {"unsound.json",
       CheckProblems,
       {": /Slot/symbolPrefabs/1: symbol 1 has a weight in symbolFrequencies but no template",
        ": /Slot/lines/0/positions: payline 1 crosses 4 reels but the machine has 3",
        ": /Slot/lines/1/positions/1: payline 2 has row 5 on reel 2",
        ": /Slot/setPays/0/pays: normal set 0 (Ball) has 3 pays but the longest payline crosses 4 reels",
        ": /Slot/setPays/1/pays: scatter set 1 (Scatter) has 5 pays but up to 9 of its symbols",
        ": /Slot/betsPerLine: no entry is allowed", ": 6 problems"}},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(checkMachine(kMachines + c.file, out), c.result) << c.file;
    const auto lines = linesOf(out.str());
    // The searches below only prove that expected lines are there; this count is what catches an
    // unexpected extra problem.
    EXPECT_EQ(lines.size(), c.lines.size()) << out.str();
    for (const auto& expected : c.lines) {
      EXPECT_GE(indexOfLineContaining(lines, kMachines + c.file + expected), 0)
          << c.file << ": no line has \"" << expected << "\" in:\n"
          << out.str();
    }
  }
}

TEST(SlotsimCheck, FileErrorsComeBeforeWhatValidationFinds) {
  std::ostringstream out;
  EXPECT_EQ(checkMachine(kMachines + "mixed.json", out), CheckProblems);
  const auto lines = linesOf(out.str());
  const auto fieldError = indexOfLineContaining(lines, "/Slot/setPays/0/paysound: unknown field (did you mean \"paySound\"?)");
  const auto problem = indexOfLineContaining(lines, "/Slot/spinningSpeed: must be greater than 0");
  EXPECT_GE(fieldError, 0) << out.str();
  // A missing problem line gives -1, which also fails here, because fieldError is expected to be 0
  // or more.
  EXPECT_GT(problem, fieldError) << out.str();
}

// The subcommand as registered: the worst file decides the exit status.
TEST(SlotsimCheck, TheSubcommandExitsWithTheWorstResult) {
  struct Case {
    std::vector<std::string> files;
    int exit;
  };
  // The last case puts the unreadable file first, so a result that merely followed the last file
  // would give 0 instead of 2.
  for (const Case& c : {Case{{"sound.json"}, 0}, Case{{"sound.json", "unsound.json"}, 1},
                        Case{{"not-json.json", "unsound.json", "sound.json"}, 2}}) {
    CLI::App app;
    addCheckCommand(app);
    std::string commandLine = "check";
    for (const auto& f : c.files) commandLine += " " + kMachines + f;
    // Stays 0 when parse returns normally; a failing status arrives as a CLI::Error, whose exit
    // code is read below.
    int exit = 0;
    ::testing::internal::CaptureStdout();
    try {
      app.parse(commandLine);
    } catch (const CLI::Error& e) {
      exit = e.get_exit_code();
    }
    // Capturing ends after the try block, so it stops whether or not parse threw, and before the
    // next round starts a new capture.
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(exit, c.exit) << out;
    EXPECT_FALSE(out.empty());
  }
}

TEST(SlotsimCheck, TheToolRunsFromTheCommandLine) {
  const std::string command = std::string(SLOTSIM_EXE) + " check " + kMachines + "unsound.json 2>&1";
  const CommandRun run = runCommand(command);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("unsound.json: 6 problems"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace slotsim
