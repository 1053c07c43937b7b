#pragma once
// Whether this process is one rank of a run that mpirun started, and which, read from the
// launcher's environment: slotsim links no MPI but can still tell, and say it once.
#include <cstdlib>

namespace slotsim {

inline bool startedByMpirun() {
  // Open MPI's launcher, and the PMI ones of other MPI implementations.
  for (const char* name : {"OMPI_COMM_WORLD_SIZE", "PMI_SIZE", "PMIX_RANK"}) {
    if (std::getenv(name) != nullptr) return true;
  }
  return false;
}

// This process's rank under mpirun; 0 outside one.
inline int launcherRank() {
  for (const char* name : {"OMPI_COMM_WORLD_RANK", "PMI_RANK", "PMIX_RANK"}) {
    if (const char* value = std::getenv(name)) return std::atoi(value);
  }
  return 0;
}

}  // namespace slotsim
