#pragma once
// The return simulator: plays many simulated spins on a machine's configuration, without the
// reels, and tallies every paying outcome to estimate the return to the player and its spread.
// It is the reference for the figures: written plainly, one spin after the other, with the
// configuration read afresh at every step.
//
// On a machine's scene object it finds the machine (a Slot is a SlotConfig) itself; elsewhere
// (tools, tests) the caller points `slot` at any configuration. Before a run the caller sets
// betPerLineEditor and linesPlayedEditor; afterwards it reads the totals, the statistics and
// the rows of resultCounts, most paying first.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/machine/SlotConfig.h"
#include "engine/simulation/ResultCountMap.h"
#include "platform/Component.h"

namespace slots {

class ReferenceSimulator : public platform::Component {
 public:
  std::vector<std::vector<int>> symbolsResult;  // the simulated grid: per reel, rows top to bottom
  SlotConfig* slot = nullptr;
  ResultCountMap resultCounts;                  // keyed "Name:matches"; the loss row is "Loss:0"
  std::int64_t itterationsCount = 0;            // spins done
  std::int64_t itterations = 0;                 // spins requested
  int betPerLineEditor = 0;                     // index into slot->betsPerLine
  int linesPlayedEditor = 0;                    // the first lines of slot->lines
  std::atomic<float> progress{0.0f};            // readable from another thread during a run
  std::int64_t totalwon = 0;
  std::int64_t totalbet = 0;
  double totalwonSquared = 0.0;                 // sum of the squared spin pays: the spread per spin
  std::int64_t largestWin = 0;                  // the most one spin paid
  double timeToCompute = 0.0;                   // seconds since the process started, at the run's start
  std::int64_t timeToComputeIterations = 0;
  double estimatedTimeToCompute = 0.0;          // seconds the run took
  double netPayi = 0.0;
  double variance = 0.0;
  double standardDeviation = 0.0;
  double volitility = 0.0;

  void awake() override;
  void start() override;

  // What would stop a run of that many spins with the current bet and lines; empty when it can go.
  std::vector<std::string> checkRun(std::int64_t times) const;

  // Plays the spins and returns totalwon. Throws std::invalid_argument, before any spin, with
  // every problem checkRun finds, and std::logic_error without a configuration.
  std::int64_t calculateReturnForEditor(std::int64_t times);

  void calcOne();
  void generateSymbolsEditor();
  int getSymbol(int reelIndex);
  int getSymbolCountCurrentlyOnReel(int reelIndex, int index) const;
  int getSymbolCountCurrentlyTotal(int index) const;
  int calculatePayLineForEditor(int lineNumber);
  std::int64_t calculateScatterPaysForEditor();
  void addResultCount(const std::string& name, int pay, int matches);
  void calculateNetPayi();
  void doneCalculating();

 private:
  void lookUpSlot();
  int bet() const;

  bool onSceneObject_ = false;
};

}  // namespace slots
