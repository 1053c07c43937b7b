#pragma once
// A machine's configuration compiled once per run for the fast simulator: per reel the draw as
// lookup tables, per symbol its limits and the sets it counts for as bit masks, per payline its
// cells in the flat grid, per set and run (or scatter count) its pay and its result row. The
// workers only read it.
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/machine/SlotConfig.h"
#include "engine/simulation/SimulationSettings.h"

namespace slots {

class SimulationTables {
 public:
  static constexpr int maxSets = 64;        // one bit per set in a line mask
  static constexpr int lanesPerWord = 4;    // scatter counts, 16 bits each, packed in 64-bit words
  static constexpr int maxCells = 0xFFFF;  // the cells of all reels, hidden rows too: counts are 16-bit
  static constexpr int maxSymbols = 0xFFFE;  // so are symbols, with one more for "none"
  static constexpr std::uint8_t ambiguous = 0xFF;  // a lookup entry that needs the full search
  static constexpr int unlimited = INT_MAX;

  // The draw of one reel. A drawn value a picks the first symbol whose running weight is at
  // least a; the symbol count means "none" (the twister's one-past-the-end value).
  struct ReelDraw {
    std::vector<std::int64_t> cumulative;  // running weights, one per symbol
    int total = 0;
    // For the twister, by raw output: the smallest output that passes cumulative[j], and the
    // symbol for each 2^20 outputs (by the top 12 bits) where one symbol covers them all.
    std::vector<std::uint32_t> threshold;
    std::array<std::uint8_t, 4096> byOutput{};
    // For the sources that draw a value in 1 .. total: the symbol by value, when it is small.
    std::vector<std::uint8_t> byValue;
  };

  // One result row kind: a set's pay for a run or a count, or the loss row.
  struct Combo {
    int key = 0;  // index into keys
    int pay = 0;
  };
  struct Key {
    std::string name;
    int matches = 0;
  };

  // What the fast simulator cannot take beyond SimulationLimits; empty when it can run.
  static std::vector<std::string> check(const SlotConfig& config);

  // Requires a configuration that passes SimulationLimits::check and check above.
  SimulationTables(const SlotConfig& config, const SimulationSettings& settings);

  SimulationRules rules;
  pRNGs source;
  SimulationGenerator generator;
  int reels = 0;
  int height = 0;
  int visibleBegin = 0;  // rows visibleBegin .. visibleEnd - 1 are in the window
  int visibleEnd = 0;
  int symbols = 0;
  int bet = 0;
  int linesPlayed = 0;

  std::vector<ReelDraw> draws;
  // Per reel: the first reel whose weights are the same, whose draw a worker uses, so that
  // reels alike share one lookup table in the cache.
  std::vector<int> sharedDraw;
  // Per symbol, with one more entry for "none": never accepted at random (inactive, or an upper
  // linked part), and the per-reel and total limits (unlimited where there is none).
  std::vector<std::uint8_t> rejected;
  std::vector<int> perReelLimit;
  std::vector<int> totalLimit;
  std::vector<int> forcedAbove;  // game rules: the part a lower linked part forces above it, or -1
  // Per symbol, for the draw's one test: the per-reel limit, 0 where the symbol is never
  // accepted at random.
  std::vector<int> acceptPerReel;

  // Game rules: whether a reel's kept column can change what it shows next (a limit that can
  // bind, a linked symbol). Where it cannot, every cell is an independent draw, and a spin
  // draws afresh only the rows it reads.
  bool columnsMatter = true;
  // The rows a fresh spin draws, top first: all of them under the reference rules (the draws
  // of the hidden rows are part of its stream), else the window and the rows lines cross.
  std::vector<int> freshRows;

  // Lines: the sets each symbol continues a run of, the played lines' cells in the flat grid
  // (reel-major, reel * height + row), and the pays by set and run.
  std::vector<std::uint64_t> lineMatch;
  std::uint64_t lineSets = 0;
  int longestLine = 0;
  std::vector<int> lineLength;
  std::vector<int> lineCells;            // line * longestLine + reel; past a line's end, blankCell
  int blankCell = 0;                     // reels * height: a cell no set runs through
  std::vector<std::uint64_t> payingRun;  // [run]: the sets whose pay for that run is at least 1 ([0]: none)
  // Where every set pays for each run from its shortest paying one up (pay tables rise, as
  // they do), a set pays exactly when it runs that far: payingFrom[run] holds the sets whose
  // shortest paying run that is, and a line's paying sets are its runs ANDed with them.
  bool paysFromShortestRun = false;
  std::vector<std::uint64_t> payingFrom;  // [run], as payingRun

  // For the line search four lines at a time (LineGroups): where every played line crosses the
  // longest line's reels and, on each reel, the rows the lines read lie within four rows from
  // lineRowBase[reel], a reel's four rows are one vector and a line group's cells a shuffle of
  // it. lineGroupRows: per group of four lines and reel, each line's row less the base (a lane
  // past the played lines reads row base and runs no set: lineGroupSets is 0 there).
  static constexpr int groupLanes = 4;
  static constexpr int maxGroupedLength = 8;
  bool linesInFourRows = false;
  std::vector<int> lineRowBase;
  std::vector<std::uint8_t> lineGroupRows;    // (group * longestLine + reel) * groupLanes + lane
  std::vector<std::uint64_t> lineGroupSets;   // group * groupLanes + lane
  std::vector<int> runPay;               // [set * (longestLine + 1) + run]
  std::vector<int> runCombo;             // the same index: its combo, or -1

  // Scatters: per symbol its packed count increments (one lane per scatter set), and per
  // scatter set its pay, combo (or -1) and, under the game's rules, whether a count ends the
  // evaluation, by count.
  int scatterSets = 0;
  int scatterWords = 0;
  std::vector<std::uint64_t> scatterAdd;  // symbol (and "none") * scatterWords + word
  // Per symbol (and "none"): what a cell of it shows a spin, the line sets it runs for and its
  // first word of scatter lanes (all of them up to four scatter sets).
  struct Face {
    std::uint64_t lines = 0;
    std::uint64_t scatter = 0;
  };
  std::vector<Face> faces;
  std::vector<int> scatterPay;            // scatter set * (visibleCells + 1) + count
  std::vector<int> scatterCombo;
  std::vector<std::uint8_t> scatterStops;
  int visibleCells = 0;

  std::vector<Combo> combos;  // combo 0 is the loss row
  std::vector<Key> keys;
  static constexpr int lossCombo = 0;

  // Game rules: what a combo's win brings beyond its pay, by the machine's feature rules (every
  // combo is a win the machine records, so the game awards the same for it).
  struct ComboFeature {
    int freeSpins = 0;
    bool bonusGame = false;
    int meter = -1;                 // the jackpot it hits, or -1
    std::int64_t jackpotExtra = 0;  // credits the meter's restart value pays beyond the table pay
    bool any() const { return freeSpins > 0 || bonusGame || meter >= 0; }
  };
  std::vector<ComboFeature> comboFeatures;  // per combo; empty under the reference rules
  int meters = 0;                           // jackpot meters

 private:
  // The parts of the constructor, in its order.
  void compileDraws(const SlotConfig& c);
  void compileLimits(const SlotConfig& c);
  void compileLines(const SlotConfig& c, std::map<std::string, int>& keyIndex);
  void compileScatters(const SlotConfig& c, std::map<std::string, int>& keyIndex);
  void compileLineGroups();
  void compileFeatures(const FeatureRules& rules);
  // The combo of a set's name, match count and pay, under the key it shares with any other combo
  // of that name and count.
  int addCombo(std::map<std::string, int>& keyIndex, const std::string& name, int matches, int pay);
};

}  // namespace slots
