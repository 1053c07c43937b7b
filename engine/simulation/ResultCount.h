#pragma once
#include <cstdint>
#include <string>

namespace slots {

// One outcome kind of a simulated run: a set's pay for a number of matches, or "Loss".
// Counts and totals are 64-bit: a designer's run of hundreds of millions of spins over many
// lines overflows 32 bits.
struct ResultCount {
  std::string name;                 // the set name, or "Loss"
  std::int64_t occurenceCount = 0;  // times this outcome was recorded
  double probability = 0.0;         // occurenceCount / (spins x lines played)
  int net = 0;                      // pay / bet - 1 in whole bets (integer division); -1 for Loss
  double EV = 0.0;                  // mean net result per line played (the same in every row)
  double AD = 0.0;                  // net - EV
  double E2 = 0.0;                  // AD squared
  double CxF = 0.0;                 // probability x E2: this row's share of the variance
  std::int64_t winTotal = 0;        // sum of the pays recorded in this row
  int matches = 0;                  // run length or scatter count (0 for Loss)

  bool operator==(const ResultCount&) const = default;
};

}  // namespace slots
