// slotsim simulate across the ranks of an MPI run on this machine gives the report of one
// process with as many workers: the same seeds, spins, rows and statistics. Built only where
// MPI is; the runs are small, and --oversubscribe lets more ranks than cores start.
#ifdef VELMORA_MPI
#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "RunCommand.h"

namespace slotsim {
namespace {

const std::string kMachines = std::string(VELMORA_TEST_DATA) + "/machines/";

nlohmann::json report(const std::string& launcher, const std::string& arguments) {
  const CommandRun run = runCommand(launcher + std::string(SLOTSIM_EXE) + " simulate " + arguments + " --json");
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
  // Open MPI refuses root unless told; CI runs as root.
  const std::string root = geteuid() == 0 ? " --allow-run-as-root" : "";
  return std::string(MPIEXEC_EXECUTABLE) + root + " --oversubscribe -n " + std::to_string(ranks) + " ";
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
  common.replace(common.find("__M__/"), 6, kMachines);
  const nlohmann::json spread =
      report(mpirun(k.ranks), common + " --threads " + std::to_string(k.workersPerRank));
  const nlohmann::json one = report("", common + " --threads " + std::to_string(k.ranks * k.workersPerRank));
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(spread, one);
}

INSTANTIATE_TEST_SUITE_P(
    , MpiSimulate,
    ::testing::Values(MpiCase{"TwoRanksReference", 2, 1, "__M__/sim-bench.json --spins 200001"},
                      MpiCase{"ThreeRanksTwoWorkersGame", 3, 2, "__M__/sim-mixed.json --rules game --spins 90007"},
                      MpiCase{"FourRanksFewerSpinsThanWorkers", 4, 1, "__M__/sim-plain.json --spins 3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slotsim
#endif
