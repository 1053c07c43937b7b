#pragma once
// Whether this process is one rank of a run that mpirun started. Read from the launcher's
// environment, so that a build without MPI can still tell and say so.
#include <cstdlib>

namespace slotsim {

inline bool startedByMpirun() {
  // Open MPI's launcher, and the PMI ones of other MPI implementations.
  for (const char* name : {"OMPI_COMM_WORLD_SIZE", "PMI_SIZE", "PMIX_RANK"}) {
    if (std::getenv(name) != nullptr) return true;
  }
  return false;
}

}  // namespace slotsim
