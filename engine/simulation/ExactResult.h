#pragma once
// A machine's base-game figures by calculation: what a simulated run of that machine tends to
// as its spins grow, with how far the calculation may be off where it is not exact.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/simulation/SimulationSettings.h"

namespace slots {

struct ExactRow {
  std::string name;  // the set name, as a simulated run's result rows
  int matches = 0;   // run length or scatter count
  bool scatter = false;
  double perSpin = 0.0;        // the chance per spin that the row is recorded (expected records per spin)
  double probability = 0.0;    // perSpin / lines played, as a simulated row's probability
  double returnPercent = 0.0;  // the return the row's pays bring, in percent of the bet
};

struct ExactScatterCounts {
  std::string name;
  std::vector<double> probability;  // by count 0 .. the pay table's length
  double pastTable = 0.0;           // a count beyond the pay table
};

struct ExactResult {
  SimulationSettings settings;  // spins, seed and threads unused
  int bet = 0;                  // credits per line

  double returnPercent = 0.0;  // credits won per credit bet, in percent
  double lineReturnPercent = 0.0;
  double scatterReturnPercent = 0.0;
  // The most the figures may be off, in points of return: 0 where everything is exact, else a
  // proven bound (approximations says why).
  double maxError = 0.0;
  std::vector<std::string> approximations;
  // Where the figures are bounded: the most the chance of any outcome of a spin may be off, and
  // the most a spin can pay by the tables (credits), from which maxError follows.
  double chanceError = 0.0;
  double mostPaid = 0.0;

  std::optional<double> hitFrequency;  // the share of spins that pay something
  std::string hitFrequencyNote;        // why it is missing, when it is
  double scatterTableStops = 0.0;      // game rules: the chance a spin ends its scatter evaluation early

  std::vector<double> lineReturns;  // per played line, percent of the whole bet
  std::vector<std::pair<std::string, double>> setReturns;  // line pays by set, percent of the bet
  std::vector<ExactRow> rows;                               // most returning first
  std::vector<ExactScatterCounts> scatterCounts;
  double seconds = 0.0;
};

}  // namespace slots
