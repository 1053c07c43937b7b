/*
 * Tests the calculation of a machine's return without random play, by calling exactMachine and
 * reading its JSON report, and once through the executable. The helpers build options for a
 * fixture machine and collect the status and both streams into one value. The cases cover an exact
 * result, a result that is only bounded, and the refusals, which must leave standard output empty.
 * The same machines and rules are reused with different error limits to show that the limit alone
 * decides between a bounded report and a refusal.
 */
#include "tools/ExactCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "RunCommand.h"

namespace slotsim {
namespace {

const std::string kMachines = std::string(VELMORA_TEST_DATA) + "/machines/";

struct Outcome {
  ExactStatus status;
  std::string out, err;
};

Outcome exact(ExactOptions o) {
  std::ostringstream out, err;
  const ExactStatus status = exactMachine(o, out, err);
  return {status, out.str(), err.str()};
}

// The error limit keeps its default, which the refusal test below sees quoted as 0.5; tests that
// need another limit set it afterwards.
ExactOptions options(const std::string& machine, const std::string& rules) {
  ExactOptions o;
  o.machine = kMachines + machine;
  o.rules = rules;
  o.json = true;
  return o;
}

TEST(SlotsimExact, JsonReportHoldsTheReturnItsPartsAndTheRows) {
  const Outcome r = exact(options("sim-plain.json", "game"));
  ASSERT_EQ(r.status, ExactDone) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["rules"], "game");
  EXPECT_EQ(j["exact"], true);
  EXPECT_EQ(j["maxError"], 0.0);
  // The parts are floating-point sums, so they are compared within a small tolerance and not for
  // equality.
  EXPECT_NEAR(j["return"].get<double>(), j["lineReturn"].get<double>() + j["scatterReturn"].get<double>(), 1e-9);
  double byLine = 0.0;
  for (const auto& line : j["lines"]) byLine += line["return"].get<double>();
  EXPECT_NEAR(byLine, j["lineReturn"].get<double>(), 1e-9);
  ASSERT_TRUE(j["hitFrequency"].is_number());
  // The rows end with the loss row, and the scatter set's counts add up to one.
  bool loss = false;
  // A match on any row sets the flag and later rows cannot clear it.
  for (const auto& row : j["resultCounts"]) loss |= row["key"] == "Loss:0";
  EXPECT_TRUE(loss);
  // The sum starts from the chance of more scatters than the pay table lists; without that share
  // the counts would fall short of 1.
  double total = j["scatterCounts"][0]["pastTable"].get<double>();
  for (double p : j["scatterCounts"][0]["byCount"]) total += p;
  EXPECT_NEAR(total, 1.0, 1e-12);
  EXPECT_EQ(r.err, "");
}

TEST(SlotsimExact, BoundsWhatItCannotWorkOutExactly) {
  // Game rules with Trophy's total limit tying the kept columns: a bound, and why, when a
  // bound that wide is allowed.
  ExactOptions wide = options("sim-bench.json", "game");
  // Large enough to let the bounded result through; with the default limit the same machine and
  // rules are refused in the next test.
  wide.maxError = 1e9;
  const Outcome r = exact(wide);
  ASSERT_EQ(r.status, ExactDone) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["exact"], false);
  EXPECT_GT(j["maxError"].get<double>(), 0.0);
  ASSERT_EQ(j["approximations"].size(), 1u);
  const std::string why = j["approximations"][0];
  EXPECT_NE(why.find("clampTotal"), std::string::npos) << why;
  EXPECT_NE(why.find("expected number of draws per spin"), std::string::npos) << why;
}

TEST(SlotsimExact, RefusesABoundWiderThanAsked) {
  // Trophy's limit binds often here: a bound of thousands of points is no return. Refused, with
  // why and what to use, and nothing on standard output.
  ExactOptions bounded = options("sim-bench.json", "game");
  const Outcome refused = exact(bounded);
  EXPECT_EQ(refused.status, ExactRefused);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("more than --max-error 0.5"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("slotsim simulate --rules game"), std::string::npos) << refused.err;
  // An exact figure passes any bound, none at all too.
  ExactOptions exactOne = options("sim-plain.json", "game");
  // This machine's reported maxError is 0.0, as checked in the first test, so even a limit of 0 is
  // not exceeded.
  exactOne.maxError = 0.0;
  EXPECT_EQ(exact(exactOne).status, ExactDone);
}

TEST(SlotsimExact, RefusesClearlyAndExitsAsSimulateDoes) {
  ExactOptions bet = options("sim-plain.json", "reference");
  bet.betIndex = 9;
  const Outcome refused = exact(bet);
  EXPECT_EQ(refused.status, ExactRefused);
  EXPECT_NE(refused.err.find("bet index 9"), std::string::npos) << refused.err;
  EXPECT_EQ(refused.out, "");

  // Here the options are valid but the machine cannot be worked out this way, so the message must
  // point to the command that can play it.
  const Outcome linked = exact(options("sim-mixed.json", "game"));
  EXPECT_EQ(linked.status, ExactRefused);
  EXPECT_NE(linked.err.find("use simulate"), std::string::npos) << linked.err;

  // A file that cannot be parsed has its own status, distinct from a readable machine with options
  // that are refused.
  EXPECT_EQ(exact(options("not-json.json", "game")).status, ExactUnreadable);
  const Outcome unknown = exact(options("sim-plain.json", "house"));
  EXPECT_EQ(unknown.status, ExactRefused);
  EXPECT_NE(unknown.err.find("unknown rules \"house\""), std::string::npos) << unknown.err;
}

TEST(SlotsimExact, TheToolTellsTheSameAsTheFunction) {
  // Standard error is left out of the captured text, because anything mixed into it would break
  // the JSON parse below.
  const CommandRun run = runCommand(std::string(SLOTSIM_EXE) + " exact " + kMachines + "sim-plain.json --rules game --json");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json j = nlohmann::json::parse(run.output);
  const nlohmann::json direct = nlohmann::json::parse(exact(options("sim-plain.json", "game")).out);
  EXPECT_EQ(j["return"], direct["return"]);
  EXPECT_NE(runCommand(std::string(SLOTSIM_EXE) + " exact " + kMachines + "sim-plain.json --rules odd 2>&1").exitCode, 0);
}

}  // namespace
}  // namespace slotsim
