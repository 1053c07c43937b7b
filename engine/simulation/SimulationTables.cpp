/*
 * Turns a machine's configuration and a run's settings into flat arrays, so that a spin can be
 * drawn and paid by lookups and bit masks. The constructor fixes the dimensions, then compiles
 * draws, limits, lines, scatters and, under the game's rules, features. Lines come before scatters
 * because a symbol's face copies its line mask, and features come last because they walk the
 * finished combos. Lines and scatters share one key index, so combos of equal name and match count
 * end in the same result row. The configuration has to pass check first: set bits and packed
 * counts rely on its bounds.
 */
#include "engine/simulation/SimulationTables.h"

#include <algorithm>
#include <map>

#include "engine/outcome/SpinEvaluator.h"
#include "engine/random/MersenneTwister.h"
#include "engine/simulation/ResultCountMap.h"

namespace slots {

namespace {

// The info list may be shorter than the list of symbols; a symbol past its end gets the default
// info.
SlotSymbolInfo infoOf(const SlotConfig& c, int s) {
  return s < static_cast<int>(c.symbolInfo.size()) ? c.symbolInfo[s] : SlotSymbolInfo{};
}

int scatterSetCount(const SlotConfig& c) {
  return static_cast<int>(std::count_if(c.symbolSets.begin(), c.symbolSets.end(),
                                        [](const SymbolSet& s) { return s.typeofSet == SetsType::scatter; }));
}

// The symbol a drawn value picks: how many running weights lie below it.
int symbolForValue(const std::vector<std::int64_t>& cumulative, std::int64_t value) {
  // From value 1 up, a symbol of weight 0 is never picked: weights 2, 0, 3 run up to 2, 2, 5,
  // where value 2 gives symbol 0 and value 3 gives symbol 2. A value above the total gives the
  // symbol count, "none".
  return static_cast<int>(std::lower_bound(cumulative.begin(), cumulative.end(), value) - cumulative.begin());
}

// Needs cumulative and total filled in. Both lookups agree with symbolForValue; what they cannot
// settle is marked ambiguous or, for byValue, left empty.
void buildDraw(SimulationTables::ReelDraw& d, int symbols) {
  const auto max = static_cast<std::uint32_t>(d.total + 1);
  // The twister's scaling is monotonic in its output: each running weight is passed from one
  // output on, found by bisection with the scaling itself, so the lookup is exact.
  d.threshold.resize(d.cumulative.size());
  for (std::size_t j = 0; j < d.cumulative.size(); ++j) {
    std::uint64_t lo = 0, hi = 0xFFFFFFFFull;  // scale(hi) = total + 1 passes every weight
    // scale(hi) stays above the weight throughout, so lo and hi meet at the smallest output that
    // passes it. The bounds are 64-bit because lo + hi can exceed 32 bits.
    while (lo < hi) {
      const std::uint64_t mid = (lo + hi) / 2;
      if (MersenneTwister::scale(static_cast<std::uint32_t>(mid), 1, max) > d.cumulative[j]) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    d.threshold[j] = static_cast<std::uint32_t>(lo);
  }
  // upper_bound, because an output equal to a threshold has already passed that weight.
  auto byOutput = [&](std::uint32_t r) {
    return static_cast<int>(std::upper_bound(d.threshold.begin(), d.threshold.end(), r) - d.threshold.begin());
  };
  // Entries are bytes and 0xFF is taken by the marker, so the largest index stored, the symbol
  // count for "none", has to stay below it.
  const bool small = symbols < SimulationTables::ambiguous;
  for (std::uint32_t b = 0; b < 4096; ++b) {
    // A bucket holds the 2^20 outputs that share their top 12 bits. The symbol never falls as the
    // output rises, so equal symbols at both ends mean one symbol throughout; a bucket with a
    // threshold inside it is left to the full search.
    const int first = byOutput(b << 20);
    const int last = byOutput((b << 20) | 0xFFFFFu);
    d.byOutput[b] = (small && first == last) ? static_cast<std::uint8_t>(first) : SimulationTables::ambiguous;
  }
  if (small && d.total <= 0xFFFF) {
    // Drawn values start at 1, so entry 0 is a filler that keeps the index equal to the value.
    d.byValue.resize(static_cast<std::size_t>(d.total) + 1);
    for (int a = 1; a <= d.total; ++a) d.byValue[a] = static_cast<std::uint8_t>(symbolForValue(d.cumulative, a));
  }
}

}  // namespace

// Gathers all the problems instead of stopping at the first, so one run reports everything that
// has to change.
std::vector<std::string> SimulationTables::check(const SlotConfig& config) {
  std::vector<std::string> problems;
  if (config.symbolSets.size() > static_cast<std::size_t>(maxSets)) {
    problems.push_back("the fast simulator takes up to " + std::to_string(maxSets) + " symbol sets, the machine has " +
                       std::to_string(config.symbolSets.size()) + ": use the reference simulator");
  }
  if (config.symbolFrequencies.size() > static_cast<std::size_t>(maxSymbols)) {
    problems.push_back("the fast simulator takes up to " + std::to_string(maxSymbols) + " symbols, the machine has " +
                       std::to_string(config.symbolFrequencies.size()) + ": use the reference simulator");
  }
  // Multiplied in 64 bits, so that large dimensions cannot wrap to a small product and pass;
  // negative ones count as 0.
  const long long cells = static_cast<long long>(std::max(config.numberOfReels, 0)) * std::max(0, config.reelHeight);
  if (cells > maxCells) {
    problems.push_back("the fast simulator counts up to " + std::to_string(maxCells) +
                       " cells (reels x reelHeight), the machine has " + std::to_string(cells) +
                       ": use the reference simulator");
  }
  return problems;
}

// The window leaves out reelIndent rows at the top and bottom: height 5 and indent 1 show rows 1
// to 3. An indent too large for the height gives an empty window, not a negative one.
SimulationTables::SimulationTables(const SlotConfig& c, const SimulationSettings& settings)
    : rules(settings.rules),
      source(c.activeRNG),
      generator(settings.generator),
      reels(c.numberOfReels),
      height(c.reelHeight),
      visibleBegin(c.reelIndent),
      visibleEnd(std::max(c.reelIndent, c.reelHeight - c.reelIndent)),
      symbols(static_cast<int>(c.symbolFrequencies.size())),
      bet(c.betsPerLine[settings.betIndex].value),
      linesPlayed(settings.linesPlayed) {
  compileDraws(c);
  compileLimits(c);
  // Result rows: one key per distinct "Name:matches", combos sharing a key add up in it.
  std::map<std::string, int> keyIndex;
  // Has to be the first combo added: lossCombo is the fixed index 0.
  addCombo(keyIndex, "Loss", 0, 0);
  compileLines(c, keyIndex);
  compileScatters(c, keyIndex);
  if (rules == SimulationRules::game) compileFeatures(settings.features);
}

// Asks the feature rules about each combo as if it had just been won, giving them its set name and
// match count. Combo 0, the loss row, is no win and keeps the defaults.
void SimulationTables::compileFeatures(const FeatureRules& f) {
  meters = static_cast<int>(f.jackpots.restartValues.size());
  comboFeatures.resize(combos.size());
  for (std::size_t i = 1; i < combos.size(); ++i) {
    SpinWin win;
    win.setName = keys[combos[i].key].name;
    win.matches = keys[combos[i].key].matches;
    ComboFeature& feature = comboFeatures[i];
    feature.freeSpins = f.freeSpinsFor(win);
    feature.bonusGame = f.startsBonusGame(win);
    if (const std::optional<int> meter = f.jackpotOf(win)) {
      feature.meter = *meter;
      // Added to the table pay, this makes the restart value times the bet: restart value 100, bet
      // 2 and pay 50 give an extra of 150.
      feature.jackpotExtra = std::int64_t{f.jackpots.restartValues[static_cast<std::size_t>(*meter)]} * bet - combos[i].pay;
    }
  }
}

// Needs lineSets, lineLength and lineCells complete. Each early return leaves linesInFourRows
// false, and then lineRowBase may be filled without the group arrays, so the flag has to be tested
// before any of them is used.
void SimulationTables::compileLineGroups() {
  if (longestLine < 1 || longestLine > maxGroupedLength) return;
  if (std::any_of(lineLength.begin(), lineLength.end(), [&](int length) { return length != longestLine; })) return;
  lineRowBase.assign(longestLine, height);
  std::vector<int> top(longestLine, 0);
  for (int l = 0; l < linesPlayed; ++l) {
    for (int k = 0; k < longestLine; ++k) {
      const int row = lineCells[l * longestLine + k] - k * height;
      lineRowBase[k] = std::min(lineRowBase[k], row);
      top[k] = std::max(top[k], row);
    }
  }
  for (int k = 0; k < longestLine; ++k) {
    // The span has to be at most four rows: rows 1 to 4 fit (4 - 1 = 3), rows 0 to 4 do not.
    if (top[k] - lineRowBase[k] >= groupLanes) return;
  }
  // Rounded up: 9 lines take 3 groups, and the last 3 of the 12 lanes keep the zeros assigned
  // here.
  const int groups = (linesPlayed + groupLanes - 1) / groupLanes;
  lineGroupRows.assign(static_cast<std::size_t>(groups) * longestLine * groupLanes, 0);
  lineGroupSets.assign(static_cast<std::size_t>(groups) * groupLanes, 0);
  for (int l = 0; l < linesPlayed; ++l) {
    const int g = l / groupLanes, lane = l % groupLanes;
    lineGroupSets[g * groupLanes + lane] = lineSets;
    for (int k = 0; k < longestLine; ++k) {
      const int row = lineCells[l * longestLine + k] - k * height;
      lineGroupRows[(g * longestLine + k) * groupLanes + lane] = static_cast<std::uint8_t>(row - lineRowBase[k]);
    }
  }
  linesInFourRows = true;
}

// Appends a combo on every call, even for a known key, since two sets of one name can pay
// differently for the same count. A new key's number is the size of keys before the push, which
// keeps the map and the vector in step.
int SimulationTables::addCombo(std::map<std::string, int>& keyIndex, const std::string& name, int matches, int pay) {
  const auto [it, added] = keyIndex.try_emplace(ResultCountMap::key(name, matches), static_cast<int>(keys.size()));
  if (added) keys.push_back({name, matches});
  combos.push_back({it->second, pay});
  return static_cast<int>(combos.size()) - 1;
}

void SimulationTables::compileDraws(const SlotConfig& c) {
  draws.resize(reels);
  for (int r = 0; r < reels; ++r) {
    ReelDraw& d = draws[r];
    std::int64_t total = 0;
    for (int s = 0; s < symbols; ++s) {
      // A symbol flagged perReelFrequency has its own weight on each reel; the others weigh the
      // same on all of them.
      total += infoOf(c, s).perReelFrequency ? c.reelFrequencies[s].freq[r] : c.symbolFrequencies[s];
      d.cumulative.push_back(total);
    }
    d.total = static_cast<int>(total);
    // The search ends at r at the latest, where a reel meets itself. Reels weighted A, B, A give
    // 0, 1, 0.
    int same = 0;
    while (draws[same].cumulative != d.cumulative) ++same;
    sharedDraw.push_back(same);
    // A reel that repeats an earlier one gets no lookups of its own, so draws must be reached
    // through sharedDraw.
    if (same == r) buildDraw(d, symbols);
  }
}

void SimulationTables::compileLimits(const SlotConfig& c) {
  const bool game = rules == SimulationRules::game;
  // The last entry stands for "none": rejected, without limits, forcing nothing.
  rejected.assign(symbols + 1, 1);
  perReelLimit.assign(symbols + 1, unlimited);
  totalLimit.assign(symbols + 1, unlimited);
  forcedAbove.assign(symbols + 1, -1);
  for (int s = 0; s < symbols; ++s) {
    const SlotSymbolInfo i = infoOf(c, s);
    // Of a linked symbol, just the bottom part can be drawn at random.
    rejected[s] = !i.active || (i.linked && i.linkPosition != LinkPosition::Bottom);
    if (i.clampPerReel >= 1) {
      perReelLimit[s] = i.clampPerReel;
      // A total limit counts only beside a per-reel limit; alone it is ignored.
      if (i.clampTotal >= 1) totalLimit[s] = i.clampTotal;
    }
    // Middle parts are included, so that a chain can go on upwards until it reaches the top part,
    // which has -1.
    if (game && i.linked && i.linkPosition != LinkPosition::Top) forcedAbove[s] = i.link;
  }
  acceptPerReel.assign(symbols + 1, 0);
  columnsMatter = false;
  for (int s = 0; s < symbols; ++s) {
    acceptPerReel[s] = rejected[s] ? 0 : perReelLimit[s];
    const bool perReelBinds = perReelLimit[s] < height;
    // A total limit matters only below what the reels could hold anyway: with 5 reels and 1 per
    // reel, a total of 4 can bind and 5 cannot.
    const bool totalBinds = totalLimit[s] != unlimited &&
                            static_cast<long long>(totalLimit[s]) < static_cast<long long>(reels) * std::min(perReelLimit[s], height);
    if (perReelBinds || totalBinds || forcedAbove[s] >= 0) columnsMatter = true;
  }
}

void SimulationTables::compileLines(const SlotConfig& c, std::map<std::string, int>& keyIndex) {
  const bool game = rules == SimulationRules::game;
  const int sets = static_cast<int>(c.symbolSets.size());
  for (int l = 0; l < linesPlayed; ++l) {
    longestLine = std::max(longestLine, static_cast<int>(c.lines[l].positions.size()));
  }
  lineMatch.assign(symbols, 0);
  for (int s = 0; s < sets; ++s) {
    const SymbolSet& set = c.symbolSets[s];
    if (game && set.typeofSet == SetsType::scatter) continue;
    const std::uint64_t bit = std::uint64_t{1} << s;
    lineSets |= bit;
    for (int sym = 0; sym < symbols; ++sym) {
      const bool member = std::find(set.symbols.begin(), set.symbols.end(), sym) != set.symbols.end();
      // Wilds do not give a run to a set that lists no symbols.
      const bool wild = infoOf(c, sym).isWild && set.allowWilds && !set.symbols.empty();
      if (member || wild) lineMatch[sym] |= bit;
    }
  }
  lineLength.resize(linesPlayed);
  blankCell = reels * height;
  // Lines shorter than the longest are padded with blankCell, one past the grid, so all lines have
  // the same stride.
  lineCells.assign(static_cast<std::size_t>(linesPlayed) * longestLine, blankCell);
  for (int l = 0; l < linesPlayed; ++l) {
    const auto& positions = c.lines[l].positions;
    lineLength[l] = static_cast<int>(positions.size());
    for (int k = 0; k < lineLength[l]; ++k) lineCells[l * longestLine + k] = k * height + positions[k];
  }
  std::vector<std::uint8_t> read(height, game ? 0 : 1);
  for (int row = visibleBegin; row < visibleEnd; ++row) read[row] = 1;
  for (int cell : lineCells) {
    // The padding has to be skipped: blankCell is a multiple of height and would mark row 0 as
    // read.
    if (cell != blankCell) read[cell % height] = 1;
  }
  for (int row = 0; row < height; ++row) {
    if (read[row]) freshRows.push_back(row);
  }
  // Indexed by the run itself, 0 included, hence one more than the longest line.
  const int runs = longestLine + 1;
  payingRun.assign(runs + 1, 0);
  runPay.assign(static_cast<std::size_t>(sets) * runs, 0);
  runCombo.assign(static_cast<std::size_t>(sets) * runs, -1);
  for (int s = 0; s < sets; ++s) {
    if (!(lineSets >> s & 1u)) continue;
    const auto& pays = c.setPays[s].pays;
    // Runs past the end of the pay table keep pay 0 and combo -1. With pays 0, 0, 5 and bet 2, run
    // 3 pays 10 and gets a combo, runs 1 and 2 none.
    for (int run = 1; run <= longestLine && run <= static_cast<int>(pays.size()); ++run) {
      const int pay = pays[run - 1] * bet;
      runPay[s * runs + run] = pay;
      if (pay >= 1) {
        payingRun[run] |= std::uint64_t{1} << s;
        runCombo[s * runs + run] = addCombo(keyIndex, c.symbolSetNames[s], run, pay);
      }
    }
  }
  compileLineGroups();
  payingFrom.assign(runs + 1, 0);
  paysFromShortestRun = true;
  for (int s = 0; s < sets; ++s) {
    const std::uint64_t bit = std::uint64_t{1} << s;
    int shortest = 1;
    while (shortest <= longestLine && !(payingRun[shortest] & bit)) ++shortest;
    if (shortest > longestLine) continue;  // pays for no run
    payingFrom[shortest] |= bit;
    // One gap above the shortest paying run clears the flag for all sets: a table of 4 entries on
    // lines of 5 leaves run 5 unpaid.
    for (int run = shortest; run <= longestLine; ++run) paysFromShortestRun = paysFromShortestRun && (payingRun[run] & bit);
  }
}

void SimulationTables::compileScatters(const SlotConfig& c, std::map<std::string, int>& keyIndex) {
  const bool game = rules == SimulationRules::game;
  const int sets = static_cast<int>(c.symbolSets.size());
  scatterSets = scatterSetCount(c);
  // Rounded up: 5 scatter sets take 2 words.
  scatterWords = (scatterSets + lanesPerWord - 1) / lanesPerWord;
  visibleCells = reels * (visibleEnd - visibleBegin);
  const int counts = visibleCells + 1;
  scatterAdd.assign(static_cast<std::size_t>(symbols + 1) * scatterWords, 0);  // "none" counts nowhere
  faces.assign(symbols + 1, Face{});
  for (int sym = 0; sym < symbols; ++sym) faces[sym].lines = lineMatch[sym];
  scatterPay.assign(static_cast<std::size_t>(scatterSets) * counts, 0);
  scatterCombo.assign(static_cast<std::size_t>(scatterSets) * counts, -1);
  scatterStops.assign(static_cast<std::size_t>(scatterSets) * counts, 0);
  for (int s = 0, j = 0; s < sets; ++s) {
    const SymbolSet& set = c.symbolSets[s];
    if (set.typeofSet != SetsType::scatter) continue;
    for (int sym = 0; sym < symbols; ++sym) {
      if (std::find(set.symbols.begin(), set.symbols.end(), sym) == set.symbols.end()) continue;
      // Scatter set 5 sits in word 1, shifted by 16. Adding up the cells of a window cannot carry
      // into the next lane, as check holds the cells to 16 bits.
      scatterAdd[sym * scatterWords + j / lanesPerWord] |= std::uint64_t{1} << (16 * (j % lanesPerWord));
    }
    // Copied again after each of the first four scatter sets, so that the face ends with the
    // complete first word.
    for (int sym = 0; sym < symbols && j < lanesPerWord; ++sym) faces[sym].scatter = scatterAdd[sym * scatterWords];
    const auto& pays = c.setPays[s].pays;
    for (int count = 1; count < counts; ++count) {
      const int at = j * counts + count;
      if (count > static_cast<int>(pays.size())) {
        // Unreachable under the simulator's rules (the limits see to it). The game stops here,
        // but only at a count it would pay: below 3 it passes on to the next set.
        scatterStops[at] = game && count >= SpinEvaluator::kScatterThreshold;
        continue;
      }
      // With pays 1, 2, 5 and bet 2, a count of 2 pays 4 under the reference rules and nothing
      // under the game's; a count of 3 pays 10 under both.
      const int pay = pays[count - 1] * bet;
      if (game) {
        // The machine makes a record from 3 up, paying or not: a trigger is an outcome too.
        if (count >= SpinEvaluator::kScatterThreshold) {
          scatterPay[at] = pay;
          scatterCombo[at] = addCombo(keyIndex, c.symbolSetNames[s], count, pay);
        }
      } else {
        scatterPay[at] = pay;
        if (pay >= 1) scatterCombo[at] = addCombo(keyIndex, c.symbolSetNames[s], count, pay);
      }
    }
    // j numbers the scatter sets alone, while s runs over all sets and indexes the configuration.
    ++j;
  }
}

}  // namespace slots
