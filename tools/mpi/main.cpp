// slotsim-mpi: slotsim's simulate spread over the ranks of an MPI run. A program of its own so
// that slotsim, and the player's package with it, does not link MPI.
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/CommandLine.h"
#include "tools/SimulateCommand.h"
#include "tools/mpi/MpiSession.h"

int main(int argc, char** argv) {
  slotsim::MpiSession session;
  CLI::App app{"slotsim-mpi: slotsim simulate across the ranks of an MPI run (mpirun -n N slotsim-mpi simulate ...)",
               "slotsim-mpi"};
  app.require_subcommand(1);
  slotsim::addSimulateCommand(app, &session);
  // A usage error is the same on every rank, so each exits without a collective call; rank 0 says why.
  std::ostream silent(nullptr);
  return platform::parseCommandLine(app, argc, argv, session.rank() == 0 ? std::cerr : silent).value_or(0);
}
