// slotsim-mpi simulate across the ranks of an MPI run on this machine gives the report of one
// process with as many workers: the same seeds, spins, rows, statistics and whole game; and a rank that
// refuses stops every rank with its reasons instead of leaving the others waiting. Built only
// where MPI is; the runs are small, and --oversubscribe lets more ranks than cores start.
#ifdef SLOTSIM_MPI_EXE
#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "RunCommand.h"

namespace slotsim {
namespace {

const std::string kMachines = std::string(VELMORA_TEST_DATA) + "/machines/";

nlohmann::json report(const std::string& command) {
  const CommandRun run = runCommand(command + " --json");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  nlohmann::json j = nlohmann::json::parse(run.output, nullptr, false);
  if (j.is_discarded()) {
    ADD_FAILURE() << "not JSON: " << run.output;
    return {};
  }
  // What may differ: the time, and how the workers were spread.
  for (const char* key : {"seconds", "spinsPerSecond", "ranks"}) j.erase(key);
  return j;
}

std::string mpirun(int ranks) {
  // Open MPI refuses root unless told; CI runs as root. A run that hangs is cut short.
  const std::string root = geteuid() == 0 ? " --allow-run-as-root" : "";
  return "timeout 60 " + std::string(MPIEXEC_EXECUTABLE) + root + " --oversubscribe -n " + std::to_string(ranks) + " ";
}

struct MpiCase {
  const char* name;
  int ranks;
  int workersPerRank;
  const char* arguments;
};
void PrintTo(const MpiCase& c, std::ostream* os) { *os << c.name; }

class MpiSimulate : public ::testing::TestWithParam<MpiCase> {};

TEST_P(MpiSimulate, GivesTheReportOfOneProcessWithAsManyWorkers) {
  const MpiCase& k = GetParam();
  std::string common = std::string(k.arguments) + " --seed 77";
  if (const auto at = common.find("__M__/"); at != std::string::npos) common.replace(at, 6, kMachines);
  if (const auto at = common.find("__ASSETS__/"); at != std::string::npos) {
    common.replace(at, 11, std::string(VELMORA_SOURCE_DIR) + "/assets/machines/");
  }
  const nlohmann::json spread = report(mpirun(k.ranks) + SLOTSIM_MPI_EXE + " simulate " + common + " --threads " +
                                       std::to_string(k.workersPerRank));
  const nlohmann::json one =
      report(std::string(SLOTSIM_EXE) + " simulate " + common + " --threads " + std::to_string(k.ranks * k.workersPerRank));
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(spread, one);
}

INSTANTIATE_TEST_SUITE_P(
    , MpiSimulate,
    ::testing::Values(MpiCase{"TwoRanksReference", 2, 1, "__M__/sim-bench.json --spins 200001"},
                      MpiCase{"ThreeRanksTwoWorkersGame", 3, 2, "__M__/sim-mixed.json --rules game --spins 90007"},
                      // The whole game's sums travel between the ranks too.
                      MpiCase{"TwoRanksWholeGame", 2, 2, "__ASSETS__/tamberlyn.json --rules game --spins 400003"},
                      MpiCase{"FourRanksFewerSpinsThanWorkers", 4, 1, "__M__/sim-plain.json --spins 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// One rank cannot read its machine file, as on a node without it: every rank stops, rank 0
// prints that rank's reason under its number, and the run exits non-zero.
TEST(MpiRun, ARankThatRefusesStopsEveryRankWithItsReason) {
  for (const int refusing : {0, 2}) {
    SCOPED_TRACE("refusing rank " + std::to_string(refusing));
    const std::string script = "if [ \"$OMPI_COMM_WORLD_RANK\" = " + std::to_string(refusing) + " ]; then m=" + kMachines +
                               "no-such-machine.json; else m=" + kMachines + "sim-plain.json; fi; exec " +
                               SLOTSIM_MPI_EXE + " simulate \"$m\" --spins 1000 --seed 3";
    const CommandRun run = runCommand(mpirun(3) + "sh -c '" + script + "' 2>&1");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.exitCode, 124) << "the run hung:\n" << run.output;
    EXPECT_NE(run.output.find("rank " + std::to_string(refusing) + ": " + kMachines + "no-such-machine.json"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("return to player"), std::string::npos) << run.output;
  }
}

// slotsim links no MPI: under mpirun it says what to use, once, and exact reports once.
TEST(MpiRun, SlotsimUnderMpirunSpeaksOnce) {
  const CommandRun simulate =
      runCommand(mpirun(3) + SLOTSIM_EXE + " simulate " + kMachines + "sim-plain.json --spins 100 2>&1");
  EXPECT_NE(simulate.exitCode, 0);
  const std::string hint = "start slotsim-mpi under mpirun";
  ASSERT_NE(simulate.output.find(hint), std::string::npos) << simulate.output;
  EXPECT_EQ(simulate.output.find(hint), simulate.output.rfind(hint)) << simulate.output;

  const CommandRun exact = runCommand(mpirun(3) + SLOTSIM_EXE + " exact " + kMachines + "sim-plain.json 2>&1");
  EXPECT_EQ(exact.exitCode, 0) << exact.output;
  const std::string heading = "return to player";
  ASSERT_NE(exact.output.find(heading), std::string::npos) << exact.output;
  EXPECT_EQ(exact.output.find(heading), exact.output.rfind(heading)) << exact.output;
}

}  // namespace
}  // namespace slotsim
#endif
