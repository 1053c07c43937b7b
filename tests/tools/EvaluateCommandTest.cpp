/*
 * Tests the evaluation of a given grid of symbols, first through evaluateGrid and then through the
 * executable. Each case supplies a machine file, a grid as JSON text and an optional bet index and
 * line count, and gets either a JSON report on the output stream or a refusal on the error stream.
 * The tests require the other stream to stay empty in both outcomes. Most cases share
 * evaluate.json, whose symbol indices are mirrored by the constants below, so the two must change
 * together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "RunCommand.h"
#include "tools/EvaluateCommand.h"

namespace slotsim {
namespace {

using Json = nlohmann::json;

const std::string kMachines = std::string(VELMORA_TEST_DATA) + "/machines/";
const std::string kMachine = kMachines + "evaluate.json";

// Symbols of evaluate.json.
constexpr int Ball = 0, Bat = 1, Wild = 2, Star = 3, Bottom = 4, Mid = 5, Top = 6, G = 7;

// The outer list is the reels and the inner one the rows of a reel, so {{G, Wild, G}} becomes
// [[7,2,7]]: symbol 2 on row 1 of reel 0.
std::string gridText(const std::vector<std::vector<int>>& grid) { return Json(grid).dump(); }

TEST(SlotsimEvaluate, ReportsWhatTheMachineMakesOfEachGrid) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> grid;
    // An empty bet index or line count leaves the choice to the command; the reports below then
    // show a bet of 1 and one line played.
    std::optional<int> betIndex;
    std::optional<int> lines;
    const char* expected;  // every field of the report
  };
  const std::vector<Case> cases{
      {"nothing",
       {{G, G, G}, {G, G, G}, {G, G, G}, {G, G, G}, {G, G, G}},
       {},
       {},
       R"({"betPerLine":1,"linesPlayed":1,"wins":[],"totalWon":0,"totalWonAdjusted":0,"linked":[],"errors":[]})"},
      {"a wild starts a line",
       {{G, Wild, G}, {G, Ball, G}, {G, Ball, G}, {G, G, G}, {G, G, G}},
       {},
       {},
       R"({"betPerLine":1,"linesPlayed":1,"wins":[{"lineNumber":1,"paid":5,"matches":3,"setType":"normal",
           "setIndex":0,"setName":"Ball","readout":"3 BALL ON LINE 1 PAYS 5","symbols":[[0,1],[1,1],[2,1]]}],
           "totalWon":5,"totalWonAdjusted":5,"linked":[],"errors":[]})"},
      {"the bet and the lines asked for",
       {{Bat, G, Ball}, {Bat, G, Ball}, {Bat, G, Ball}, {Bat, G, Ball}, {G, G, G}},
       1,
       3,
       R"({"betPerLine":2,"linesPlayed":3,"wins":[
           {"lineNumber":2,"paid":30,"matches":4,"setType":"normal","setIndex":1,"setName":"Bat",
            "readout":"4 BAT ON LINE 2 PAYS 30","symbols":[[0,0],[1,0],[2,0],[3,0]]},
           {"lineNumber":3,"paid":40,"matches":4,"setType":"normal","setIndex":0,"setName":"Ball",
            "readout":"4 BALL ON LINE 3 PAYS 40","symbols":[[0,2],[1,2],[2,2],[3,2]]}],
           "totalWon":70,"totalWonAdjusted":70,"linked":[],"errors":[]})"},
      {"scatters and a tall symbol",
       {{Star, G, G}, {G, Star, G}, {Top, Mid, Bottom}, {G, G, Star}, {G, G, G}},
       {},
       {},
       R"({"betPerLine":1,"linesPlayed":1,"wins":[{"lineNumber":-1,"paid":2,"matches":3,"setType":"scatter",
           "setIndex":2,"setName":"Stars","readout":"3 STARS SCATTER PAYS 2","symbols":[[0,0],[1,1],[3,2]]}],
           "totalWon":2,"totalWonAdjusted":2,"linked":[{"reel":2,"linkName":"Tall"}],"errors":[]})"},
      {"more scatters than the table pays",
       {{Star, G, G}, {Star, G, G}, {Star, G, G}, {Star, G, G}, {Star, G, G}},
       {},
       {},
       R"({"betPerLine":1,"linesPlayed":1,"wins":[],"totalWon":0,"totalWonAdjusted":0,"linked":[],
           "errors":["ERROR: You must clamp scatter symbols.  See notification area for more info."]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, err;
    ASSERT_EQ(evaluateGrid({kMachine, gridText(c.grid), c.betIndex, c.lines}, out, err), Evaluated) << err.str();
    EXPECT_EQ(err.str(), "");
    // With exceptions turned off, bad JSON comes back as a discarded value, so the next line can
    // fail with the raw text shown.
    const Json report = Json::parse(out.str(), nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << out.str();
    // Comparing parsed values ignores spacing and the line breaks in the raw strings, yet a
    // missing or additional field still fails.
    EXPECT_EQ(report, Json::parse(c.expected)) << out.str();
  }
}

TEST(SlotsimEvaluate, RefusesWhatItCannotUseAndSaysWhy) {
  struct Case {
    std::string machine;
    std::string grid;
    std::optional<int> betIndex;
    std::optional<int> lines;
    std::string message;
  };
  const std::string plain = gridText({{G, G, G}, {G, G, G}, {G, G, G}, {G, G, G}, {G, G, G}});
  // Indices are checked at both ends: the machine has symbols 0 to 7, so 8 and -1 are the nearest
  // values outside. The same goes for the lines, where 0 and 4 lie either side of 1 to 3, and for
  // bet index 2 with two bets. The deep grid has 2 opening brackets plus 100000 more, hence the
  // 100002 in its message.
  const std::vector<Case> cases{
      {kMachines + "not-json.json", plain, {}, {}, "not valid JSON"},
      {kMachines + "wrong-fields.json", plain, {}, {}, "/Slot/reelHieght: unknown field"},
      {kMachine, "[[7,7,7],", {}, {}, "--grid: not valid JSON"},
      {kMachine, gridText({{G, G, G}}), {}, {}, "--grid: expected an array of 5 reels (the machine has 5 reels of 3 visible rows)"},
      {kMachine, gridText({{G, G, G}, {G, G, G}, {G, G}, {G, G, G}, {G, G, G}}), {}, {},
       "--grid: reel 2 must be an array of 3 symbol indices"},
      {kMachine, R"([[7,7,7],[7,7,7],[7,"ball",7],[7,7,7],[7,7,7]])", {}, {}, "--grid: reel 2 row 1: expected a symbol index, found \"ball\""},
      {kMachine, gridText({{G, G, G}, {G, G, G}, {G, G, G}, {G, G, 8}, {G, G, G}}), {}, {},
       "--grid: reel 3 row 2: symbol 8 does not exist (the machine has 8 symbols)"},
      {kMachine, gridText({{G, G, G}, {-1, G, G}, {G, G, G}, {G, G, G}, {G, G, G}}), {}, {},
       "--grid: reel 1 row 0: symbol -1 does not exist"},
      // Deep enough to overflow the stack of a printer that quotes the odd cell.
      {kMachine, "[[" + std::string(100000, '[') + std::string(100000, ']') + "]]", {}, {},
       "--grid: expected reels of symbol indices, lists 2 deep; this one nests 100002 deep"},
      {kMachine, plain, 2, {}, "--bet-index 2: the machine has 2 bets (indices 0 to 1)"},
      {kMachine, plain, {}, 0, "--lines 0: the machine has 3 paylines, so 1 to 3 can be played"},
      {kMachine, plain, {}, 4, "--lines 4: the machine has 3 paylines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::ostringstream out, err;
    EXPECT_EQ(evaluateGrid({c.machine, c.grid, c.betIndex, c.lines}, out, err), EvaluateUnusable);
    // A refusal must leave standard output empty, so that a reader of the JSON never receives part
    // of a report.
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // The machine's path is expected in every refusal, even when the grid or an option is at
    // fault.
    EXPECT_NE(err.str().find(c.machine), std::string::npos) << err.str();
  }
}

TEST(SlotsimEvaluate, TheToolRunsFromTheCommandLine) {
  struct Case {
    std::string arguments;
    int exit;
    std::string output;  // part of stdout, or of stderr when refused
  };
  // The single quotes keep the shell from treating the brackets as a file pattern. The first grid
  // is the wild case from above: three Balls pay 5 at a bet of 1, so bet index 1, a bet of 2, pays
  // 10.
  const std::vector<Case> cases{
      {"--grid '[[7,2,7],[7,0,7],[7,0,7],[7,7,7],[7,7,7]]' --bet-index 1", 0, R"("readout":"3 BALL ON LINE 1 PAYS 10")"},
      {"--grid '[[7,2,7]]'", 2, "--grid: expected an array of 5 reels"},
  };
  for (const Case& c : cases) {
    // Merging the streams lets one search cover both the report and the refusal.
    const std::string command = std::string(SLOTSIM_EXE) + " evaluate " + kMachine + " " + c.arguments + " 2>&1";
    const CommandRun run = runCommand(command);
    EXPECT_EQ(run.exitCode, c.exit) << run.output;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace slotsim
