/*
 * Tests the random simulation of a machine through simulateMachine, and at the end through the
 * executable. A helper builds repeatable options, each test changes the few it is about, and
 * another helper runs them and returns the status with both output streams. JSON reports are used
 * to check figures and how they relate, text reports to check wording. Much of the rest is about
 * repeatability: the same seed and options must give the same totals, and the fast and reference
 * modes must agree when one worker plays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "RunCommand.h"
#include "tools/SimulateCommand.h"

namespace slotsim {
namespace {

const std::string kMachines = std::string(VELMORA_TEST_DATA) + "/machines/";

struct Outcome {
  SimulateResult status;
  std::string out, err;
  // Parsing throws on anything that is not JSON, so this suits only a finished run whose options
  // asked for JSON.
  nlohmann::json json() const { return nlohmann::json::parse(out); }
};

Outcome simulate(SimulateOptions options) {
  std::ostringstream out, err;
  const SimulateResult status = simulateMachine(options, out, err);
  return {status, out.str(), err.str()};
}

// The fixed seed and single worker make the figures the same on every run; tests that are about
// seeds, threads or text output override these fields.
SimulateOptions options(const std::string& machine, std::int64_t spins) {
  SimulateOptions o;
  o.machine = kMachines + machine;
  o.spins = spins;
  o.seed = 21;
  o.threads = 1;
  o.json = true;
  return o;
}

TEST(SlotsimSimulate, JsonReportHoldsTheFiguresAndRowsInOrder) {
  SimulateOptions o = options("sim-mixed.json", 5000);
  o.betIndex = 1;
  o.lines = 4;
  const Outcome run = simulate(o);
  ASSERT_EQ(run.status, SimulateDone) << run.err;
  EXPECT_EQ(run.err, "");
  const auto j = run.json();
  EXPECT_EQ(j["machine"], "SimMixed");
  EXPECT_EQ(j["rules"], "reference");
  EXPECT_EQ(j["seed"], 21);
  EXPECT_EQ(j["spins"], 5000);
  EXPECT_EQ(j["betPerLine"], 5);
  EXPECT_EQ(j["linesPlayed"], 4);
  // Total bet is spins times lines times bet per line: 5000 x 4 x 5 = 100000. The return below is
  // a percentage of that, so winnings of 90000 would give 90.
  EXPECT_EQ(j["totalbet"], 5000 * 4 * 5);
  const double totalwon = j["totalwon"];
  EXPECT_DOUBLE_EQ(j["return"].get<double>(), 100.0 * totalwon / (5000 * 4 * 5));
  EXPECT_LE(j["returnCI95"][0].get<double>(), j["return"].get<double>());
  EXPECT_GE(j["returnCI95"][1].get<double>(), j["return"].get<double>());
  EXPECT_DOUBLE_EQ(j["standardDeviation"].get<double>(), std::sqrt(j["variance"].get<double>()));
  // The key is spelled this way in the report itself, so the lookup must match it.
  EXPECT_DOUBLE_EQ(j["volitility"].get<double>(), 1.65 * j["standardDeviation"].get<double>());
  EXPECT_GT(j["spinsPerSecond"].get<double>(), 0.0);

  const auto& rows = j["resultCounts"];
  ASSERT_GT(rows.size(), 3u);
  // Starting from the first row's own total lets that row pass the order check, and -1 marks that
  // no loss row has been seen yet.
  long long previous = rows[0]["winTotal"], losses = -1;
  for (const auto& row : rows) {
    for (const char* field : {"name", "matches", "occurenceCount", "probability", "net", "EV", "AD", "E2", "CxF"}) {
      EXPECT_TRUE(row.contains(field)) << field;
    }
    // Equal totals may follow each other; only a rise from one row to the next is an error.
    EXPECT_LE(row["winTotal"].get<long long>(), previous);
    previous = row["winTotal"];
    if (row["key"] == "Loss:0") losses = row["occurenceCount"];
  }
  ASSERT_GE(losses, 0);
  // Every spin that is not a loss counts as a hit: 4000 losses in 5000 spins would give 0.2. The
  // divisor is written 5000.0 to avoid whole-number division.
  EXPECT_DOUBLE_EQ(j["hitFrequency"].get<double>(), 1.0 - losses / 5000.0);
}

TEST(SlotsimSimulate, OneFastWorkerAndTheReferenceGiveTheSameReport) {
  for (const char* machine : {"sim-mixed.json", "sim-bench.json"}) {
    // Both runs share the seed and the single worker, which is what allows whole reports to be
    // compared and not just averages.
    SimulateOptions o = options(machine, 3000);
    const Outcome fast = simulate(o);
    o.mode = "reference";
    const Outcome reference = simulate(o);
    ASSERT_EQ(fast.status, SimulateDone) << fast.err;
    ASSERT_EQ(reference.status, SimulateDone) << reference.err;
    auto a = fast.json(), b = reference.json();
    for (auto* j : {&a, &b}) {
      // The mode differs by design and the timings differ by chance; everything left must be
      // equal.
      for (const char* varying : {"mode", "seconds", "spinsPerSecond"}) j->erase(varying);
    }
    EXPECT_EQ(a, b) << machine;
  }
}

// The text report opens with what a designer reads first and explains its columns; a tiny run
// says its interval means little, and no interval goes below a return of 0.
TEST(SlotsimSimulate, TextReportSummarisesExplainsAndWarnsOfTinyRuns) {
  // Two spins are far too few for a useful interval, which is what brings out the warning.
  SimulateOptions tiny = options("sim-plain.json", 2);
  tiny.json = false;
  const Outcome run = simulate(tiny);
  ASSERT_EQ(run.status, SimulateDone) << run.err;
  for (const char* line : {"return to player", "a rough guide only", "hit frequency", "volatility", "largest win seen",
                           "spins per second", "AD: net - EV", "CxF: probability x E2", "netPayi"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << " in:\n" << run.out;
  }
  // The spaces around EV matter: the legend expected above contains "net - EV", and only a column
  // heading should be ruled out.
  EXPECT_EQ(run.out.find(" EV "), std::string::npos) << "EV is the same on every row: no column of it\n" << run.out;

  SimulateOptions big = options("sim-bench.json", 20000);
  const auto j = simulate(big).json();
  EXPECT_TRUE(j["returnCI95Reliable"].get<bool>());
  EXPECT_GE(j["returnCI95"][0].get<double>(), 0.0);
  EXPECT_GT(j["largestWin"].get<long long>(), 0);
  EXPECT_LE(j["largestWin"].get<long long>(), j["totalwon"].get<long long>());
  big.json = false;
  // The text report must agree with the JSON flag: a run marked reliable carries no warning.
  EXPECT_EQ(simulate(big).out.find("a rough guide only"), std::string::npos);
  const auto few = simulate(options("sim-bench.json", 2)).json();
  EXPECT_FALSE(few["returnCI95Reliable"].get<bool>());
  // With so few spins the interval is at its widest, so this is where a lower end below 0 would be
  // likely to show.
  EXPECT_GE(few["returnCI95"][0].get<double>(), 0.0);
}

TEST(SlotsimSimulate, TheFastGeneratorSaysSoAndRepeats) {
  SimulateOptions o = options("sim-bench.json", 20000);
  o.rng = "fast";
  const auto a = simulate(o).json();
  EXPECT_EQ(a["rng"], "fast");
  EXPECT_EQ(a["seed"], 21);
  // Runs the same options a second time; equal totals show that the fast source follows the seed
  // too.
  EXPECT_EQ(simulate(o).json()["totalwon"], a["totalwon"]);
  o.rng = "machine";
  const auto golden = simulate(o).json();
  EXPECT_EQ(golden["rng"], "machine");
  // Same seed, different source: unequal totals show that the option really changes which
  // generator is drawn from. The seed is fixed, so this cannot fail now and then by chance.
  EXPECT_NE(golden["totalwon"], a["totalwon"]);
  o.rng = "fast";
  o.json = false;
  EXPECT_NE(simulate(o).out.find("the fast generator (--rng fast"), std::string::npos);
}

TEST(SlotsimSimulate, ADrawnSeedIsPrintedAndRepeatsTheRun) {
  SimulateOptions o = options("sim-plain.json", 20000);
  // Without a seed the command must choose one and print it on the error stream, in the form it
  // can be passed back.
  o.seed.reset();
  o.threads = 3;
  o.json = false;
  const Outcome drawn = simulate(o);
  ASSERT_EQ(drawn.status, SimulateDone) << drawn.err;
  const auto at = drawn.err.find("--seed ");
  ASSERT_NE(at, std::string::npos) << drawn.err;
  // Skips the 7 characters of "--seed "; stoul then reads the digits and stops at the first other
  // character. The remaining options stay as they were, three workers included.
  o.seed = static_cast<std::uint32_t>(std::stoul(drawn.err.substr(at + 7)));
  const Outcome repeated = simulate(o);
  // Cuts out just the total's line, since the full text also holds timings that change between
  // runs. If the line were absent, find would return npos and substr would throw, which fails the
  // test.
  auto totalWon = [](const std::string& report) {
    const auto line = report.find("total won");
    return report.substr(line, report.find('\n', line) - line);
  };
  EXPECT_EQ(totalWon(repeated.out), totalWon(drawn.out));
  EXPECT_NE(drawn.out.find("return to player"), std::string::npos);
  EXPECT_NE(drawn.out.find("result rows, most paying first"), std::string::npos);
}

TEST(SlotsimSimulate, RefusedRunsSayWhy) {
  struct Case {
    const char* what;
    SimulateOptions options;
    SimulateResult status;
    const char* message;
  };
  SimulateOptions badBet = options("sim-plain.json", 10);
  badBet.betIndex = 7;
  SimulateOptions badLines = options("sim-plain.json", 10);
  badLines.lines = 5;
  SimulateOptions referenceGame = options("sim-plain.json", 10);
  referenceGame.mode = "reference";
  referenceGame.rules = "game";
  SimulateOptions unknownRules = options("sim-plain.json", 10);
  unknownRules.rules = "house";
  SimulateOptions fastReference = options("sim-plain.json", 10);
  fastReference.mode = "reference";
  fastReference.rng = "fast";
  // With the largest 64-bit spin count the totals could not be held in 64 bits. The refusal has to
  // come before play starts, or this case would in practice never finish.
  SimulateOptions endless = options("sim-plain.json", std::numeric_limits<std::int64_t>::max());
  SimulateOptions missing = options("no-such-machine.json", 10);
  SimulateOptions broken = options("not-json.json", 10);
  // The statuses fall into two groups: a readable machine with options that cannot be played is
  // refused, while a missing or malformed file is unreadable. The limits are just exceeded for
  // lines, 5 asked of 4.
  for (const Case& c : {Case{"bet", badBet, SimulateRefused, "bet index 7 is outside betsPerLine, which has 2 entries"},
                        Case{"lines", badLines, SimulateRefused, "number of paylines (4), asked for 5"},
                        Case{"rules", referenceGame, SimulateRefused, "reference simulator plays the reference rules only"},
                        Case{"unknown rules", unknownRules, SimulateRefused, "unknown rules \"house\""},
                        Case{"fast generator in the reference", fastReference, SimulateRefused,
                             "the reference simulator draws from the machine's own source"},
                        Case{"totals past 64 bits", endless, SimulateRefused, "spins are more than a run can count"},
                        Case{"missing", missing, SimulateUnreadable, "no such file"},
                        Case{"broken", broken, SimulateUnreadable, "not-json.json"}}) {
    const Outcome run = simulate(c.options);
    EXPECT_EQ(run.status, c.status) << c.what;
    // Nothing may reach standard output, even though the options ask for a JSON report.
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
  }
}

TEST(SlotsimSimulate, TheToolRunsFromTheCommandLine) {
  // Standard error is not a terminal here: no progress bar, and with a seed nothing at all.
  const std::string command = std::string(SLOTSIM_EXE) + " simulate " + kMachines +
                              "sim-bench.json --rules game --spins 20000 --seed 4 --threads 2 --json 2>/dev/null";
  const CommandRun run = runCommand(command);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto j = nlohmann::json::parse(run.output);
  EXPECT_EQ(j["rules"], "game");
  EXPECT_EQ(j["threads"], 2);
  // Each spin costs 20 in total on this machine with its default bet and lines, so 20000 spins
  // make 400000.
  EXPECT_EQ(j["totalbet"], 20000 * 20);
  EXPECT_GT(j["totalwon"].get<long long>(), 0);

  // The order of the redirections matters: standard error is first pointed at the pipe, then
  // standard output is thrown away, so only error text is captured. Swapped, both would be
  // discarded and the check below would pass whatever was written.
  const std::string quiet = std::string(SLOTSIM_EXE) + " simulate " + kMachines +
                            "sim-plain.json --spins 5000 --seed 4 --json 2>&1 >/dev/null";
  EXPECT_EQ(runCommand(quiet).output, "");
}

}  // namespace
}  // namespace slotsim
