/*
 * Plays spins one at a time straight from the machine's configuration and tallies what they pay.
 * calculateReturnForEditor checks the run, clears the totals and calls calcOne per spin; that
 * fills symbolsResult, then weighs the played lines and the scatters against it, so the grid must
 * be drawn before either is paid. Wins and losses gather in resultCounts through addResultCount,
 * and the statistics are worked out from those rows once all spins are done.
 */
#include "engine/simulation/ReferenceSimulator.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/random/RNGManager.h"
#include "engine/simulation/ReturnStatistics.h"
#include "engine/simulation/SimulationLimits.h"
#include "platform/GameObject.h"

namespace slots {

namespace {

// A steady clock, so that a change of the system time during a run cannot distort the measured
// duration.
const auto processStart = std::chrono::steady_clock::now();

double secondsSinceStart() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void ReferenceSimulator::awake() {
  // Must be set before the lookup, which otherwise returns at once and leaves slot as it is.
  onSceneObject_ = true;
  lookUpSlot();
}

void ReferenceSimulator::start() { lookUpSlot(); }

// The first SlotConfig among the components wins; if there is none, slot keeps its earlier value.
void ReferenceSimulator::lookUpSlot() {
  if (!onSceneObject_) return;
  for (std::size_t i = 0; i < gameObject().componentCount(); ++i) {
    if (auto* config = dynamic_cast<SlotConfig*>(&gameObject().component(i))) {
      slot = config;
      return;
    }
  }
}

int ReferenceSimulator::bet() const { return slot->betsPerLine[betPerLineEditor].value; }

std::vector<std::string> ReferenceSimulator::checkRun(std::int64_t times) const {
  if (!slot) return {"no machine configuration to simulate"};
  SimulationSettings settings;
  settings.spins = times;
  settings.betIndex = betPerLineEditor;
  settings.linesPlayed = linesPlayedEditor;
  return SimulationLimits::check(*slot, settings);
}

// Both refusals come before any total is cleared, so a run that throws leaves the last run's
// results in place.
std::int64_t ReferenceSimulator::calculateReturnForEditor(std::int64_t times) {
  lookUpSlot();
  if (!slot) throw std::logic_error("ReferenceSimulator: no machine configuration to simulate");
  if (const auto problems = checkRun(times); !problems.empty()) {
    throw std::invalid_argument(SimulationLimits::describe(problems));
  }
  itterationsCount = 0;
  itterations = times;
  totalwon = 0;
  totalbet = 0;
  totalwonSquared = 0.0;
  largestWin = 0;
  progress = 0.0f;
  resultCounts.clear();
  // Holds the starting moment, in seconds since processStart; the duration goes into
  // estimatedTimeToCompute after the loop.
  timeToCompute = secondsSinceStart();
  timeToComputeIterations = times;
  for (std::int64_t i = 0; i < times; ++i) calcOne();
  estimatedTimeToCompute = secondsSinceStart() - timeToCompute;
  calculateNetPayi();
  doneCalculating();
  return totalwon;
}

void ReferenceSimulator::calcOne() {
  generateSymbolsEditor();
  std::int64_t linePay = 0;
  for (int n = 0; n < linesPlayedEditor; ++n) linePay += calculatePayLineForEditor(n);
  const std::int64_t spinPay = linePay + calculateScatterPaysForEditor();
  if (spinPay == 0) addResultCount("Loss", 0, 0);
  totalwon += spinPay;
  // Converted before multiplying, so a large win's square cannot overflow an integer.
  totalwonSquared += static_cast<double>(spinPay) * static_cast<double>(spinPay);
  largestWin = std::max(largestWin, spinPay);
  totalbet += static_cast<std::int64_t>(linesPlayedEditor) * bet();
  progress = static_cast<float>(static_cast<double>(itterationsCount) / static_cast<double>(itterations));
  ++itterationsCount;
}

// The grid grows cell by cell because getSymbol counts what is already placed. The reel's empty
// list must be there before its first draw, as the count indexes it.
void ReferenceSimulator::generateSymbolsEditor() {
  symbolsResult.clear();
  for (int reel = 0; reel < slot->numberOfReels; ++reel) {
    symbolsResult.emplace_back();
    for (int row = 0; row < slot->reelHeight; ++row) {
      const int symbol = getSymbol(reel);
      symbolsResult[reel].push_back(symbol);
    }
  }
}

// Draws by weight and starts over whenever the symbol is refused. Frequencies 2, 0, 3 give sums 2,
// 2, 5: a draw of 1 or 2 picks symbol 0, 3 to 5 picks symbol 2, and symbol 1 is never hit because
// the first sum that reaches the draw wins.
int ReferenceSimulator::getSymbol(int reelIndex) {
  SlotConfig& c = *slot;
  std::vector<int> cumulative;
  int total = 0;
  for (std::size_t i = 0; i < c.symbolFrequencies.size(); ++i) {
    while (c.symbolInfo.size() <= i) c.symbolInfo.emplace_back();
    total += c.symbolInfo[i].perReelFrequency ? c.reelFrequencies[i].freq[reelIndex] : c.symbolFrequencies[i];
    cumulative.push_back(total);
  }
  // Only an accepted symbol ends the loop, so each cell needs at least one that the limits still
  // let in.
  for (;;) {
    const auto r = static_cast<std::int64_t>(RNGManager::getRandomRange(c.activeRNG, 1, total + 1));
    // The twister's largest output lands one past the total: no symbol, so draw again.
    const auto hit = std::find_if(cumulative.begin(), cumulative.end(), [r](int sum) { return sum >= r; });
    if (hit == cumulative.end()) continue;
    const int candidate = static_cast<int>(hit - cumulative.begin());
    const SlotSymbolInfo& info = c.symbolInfo[candidate];
    if (!info.active) continue;
    if (info.clampPerReel > 0) {
      if (getSymbolCountCurrentlyOnReel(reelIndex, candidate) >= info.clampPerReel) continue;
      if (info.clampTotal > 0 && getSymbolCountCurrentlyTotal(candidate) >= info.clampTotal) continue;
    }
    // Only a bottom piece may stand for a linked symbol; nothing is placed above it here.
    if (info.linked && info.linkPosition != LinkPosition::Bottom) continue;
    return candidate;
  }
}

int ReferenceSimulator::getSymbolCountCurrentlyOnReel(int reelIndex, int index) const {
  const auto& reel = symbolsResult[reelIndex];
  return static_cast<int>(std::count(reel.begin(), reel.end(), index));
}

int ReferenceSimulator::getSymbolCountCurrentlyTotal(int index) const {
  int count = 0;
  for (std::size_t reel = 0; reel < symbolsResult.size(); ++reel) {
    count += getSymbolCountCurrentlyOnReel(static_cast<int>(reel), index);
  }
  return count;
}

// A set's run counts from the first reel and stops at the first miss. A later set replaces the
// best only if it pays more on a run at least as long, so set order matters: 10 on a run of 3
// followed by 20 on a run of 2 leaves 10, the other way round leaves 20.
int ReferenceSimulator::calculatePayLineForEditor(int lineNumber) {
  const SlotConfig& c = *slot;
  const auto& positions = c.lines[lineNumber].positions;
  int bestPay = 0;
  int bestRun = 0;
  for (std::size_t s = 0; s < c.symbolSets.size(); ++s) {
    const SymbolSet& set = c.symbolSets[s];
    int run = 0;
    for (std::size_t k = 0; k < positions.size(); ++k) {
      const int symbol = symbolsResult[k][positions[k]];
      // A wild cannot stand in for a set without symbols, so such a set has no run.
      const bool wild = c.symbolInfo[symbol].isWild && set.allowWilds && !set.symbols.empty();
      if (!contains(set.symbols, symbol) && !wild) break;
      ++run;
    }
    if (run == 0) continue;
    const int pay = c.setPays[s].pays[run - 1] * bet();
    if (run >= bestRun && pay > bestPay) {
      bestPay = pay;
      bestRun = run;
    }
    // Every paying set is tallied, not only the one the line pays.
    if (pay >= 1) addResultCount(c.symbolSetNames[s], pay, run);
  }
  return bestPay;
}

// Counts matches anywhere in the window, with no regard to lines or wilds: height 5 and indent 1
// read rows 1 to 3. Unlike the sets on a line, all paying scatter sets add up.
std::int64_t ReferenceSimulator::calculateScatterPaysForEditor() {
  const SlotConfig& c = *slot;
  std::int64_t result = 0;
  for (std::size_t s = 0; s < c.symbolSets.size(); ++s) {
    const SymbolSet& set = c.symbolSets[s];
    if (set.typeofSet != SetsType::scatter) continue;
    int count = 0;
    for (const auto& reel : symbolsResult) {
      for (int row = c.reelIndent; row < c.reelHeight - c.reelIndent; ++row) {
        if (contains(set.symbols, reel[row])) ++count;
      }
    }
    if (count < 1) continue;
    const int pay = c.setPays[s].pays[count - 1] * bet();
    result += pay;
    if (pay >= 1) addResultCount(c.symbolSetNames[s], pay, count);
  }
  return result;
}

// One row per name and match count. The net is in bets: a pay of 10 at bet 2 gives 4, and a loss
// gives -1.
void ReferenceSimulator::addResultCount(const std::string& name, int pay, int matches) {
  ResultCount& row = resultCounts[ResultCountMap::key(name, matches)];
  row.name = name;
  row.winTotal += pay;
  row.occurenceCount += 1;
  row.matches = matches;
  row.net = pay / bet() - 1;
}

void ReferenceSimulator::calculateNetPayi() {
  // The statistics are per line played, not per spin: 1000 spins on 20 lines count as 20000.
  const double lineSpins = static_cast<double>(itterations) * static_cast<double>(linesPlayedEditor);
  const ReturnStatistics s = ReturnStatistics::calculate(resultCounts, lineSpins);
  netPayi = s.netPayi;
  variance = s.variance;
  standardDeviation = s.standardDeviation;
  volitility = s.volitility;
}

void ReferenceSimulator::doneCalculating() { resultCounts = resultCounts.orderedByWinTotal(); }

}  // namespace slots
