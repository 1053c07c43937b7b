/*
 * Checks validateMachine, which takes a complete MachineDefinition and returns a list of problems
 * as text, empty when the machine is sound. It looks at what a field-by-field read cannot judge:
 * whether weights, links, paylines, pay tables, bets and timing fit one another. The fixture loads
 * sound.json before each test; the tests copy that machine, change the copy and validate it again.
 * The expected numbers depend on that file's contents, so editing sound.json can break cases that
 * look unrelated to the edit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/machinefile/MachineFile.h"
#include "engine/machinefile/MachineValidation.h"

namespace slots {
namespace {

// A sound five-reel machine (three visible rows, a clamped scatter, a three-part linked symbol)
// to break one thing at a time.
class MachineValidation : public ::testing::Test {
 protected:
  void SetUp() override {
    auto r = loadMachineFile(std::string(VELMORA_TEST_DATA) + "/machines/sound.json", catalogue);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a machine
    // that did not load.
    ASSERT_TRUE(r) << (r.errors.empty() ? "" : r.errors.front());
    sound = *r.machine;
  }
  // The definition holds plain pointers to templates kept in this catalogue, so the catalogue must
  // live at least as long. Members are destroyed in reverse order of declaration, which is why it
  // stands before the machine.
  TemplateCatalogue catalogue{TemplateCatalogue::Mode::Placeholders};
  MachineDefinition sound;
};

// Comparing with an empty list, instead of calling empty(), makes a failure print the problems
// found.
TEST_F(MachineValidation, ASoundMachineHasNoProblems) { EXPECT_EQ(validateMachine(sound), std::vector<std::string>{}); }

TEST_F(MachineValidation, NamesEachProblem) {
  struct Case {
    const char* what;
    std::function<void(MachineDefinition&)> breakIt;
    const char* message;
  };
  // Paths count from zero, but the prose counts reels and paylines from one: lines[4].positions[1]
  // is reported as payline 5, reel 2. Symbols and sets keep their zero-based index in both. The
  // message is searched for as a substring, so a row may give only the part that matters. For the
  // weight overflow, each INT_MAX / 4 is 536870911 and fits easily, but eight of them make
  // 4294967288, well past the limit of 2147483646.
  const std::vector<Case> cases{
      {"all weights zero", [](auto& m) { m.slot.symbolFrequencies.assign(8, 0); },
       "/Slot/symbolFrequencies: the total symbol weight is 0 on reels 1, 2, 3, 4 and 5"},
      {"all weights zero on forty reels",
       [](auto& m) {
         // The message names the first ten reels and counts the others, 40 - 10 = 30, so it stays
         // short however many reels a machine has.
         m.slot.symbolFrequencies.assign(8, 0);
         m.slot.numberOfReels = 40;
       },
       "/Slot/symbolFrequencies: the total symbol weight is 0 on reels 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 30 more, so"},
      {"zero per-reel weights on one reel",
       [](auto& m) {
         // With every shared weight at 0, symbol 0 and its per-reel weights are all that can be
         // drawn. Clearing freq[3] therefore leaves just the fourth reel with a total of 0.
         m.slot.symbolFrequencies = {0, 0, 0, 0, 0, 0, 0, 0};
         m.slot.symbolInfo[0].perReelFrequency = true;
         m.slot.reelFrequencies.assign(1, PerReelWeights(5));
         m.slot.reelFrequencies[0].freq[3] = 0;
       },
       "/Slot/symbolFrequencies: the total symbol weight is 0 on reel 4, so"},
      {"per-reel weights missing",
       [](auto& m) {
         // reelFrequencies is indexed by symbol, so symbol 1 reads the second entry, which has 3
         // weights for 5 reels. The first entry is there to fill the place of symbol 0.
         m.slot.symbolInfo[1].perReelFrequency = true;
         m.slot.reelFrequencies = {PerReelWeights(5), PerReelWeights(3)};
       },
       "/Slot/reelFrequencies/1: symbol 1 takes its weights per reel (perReelFrequency) but has 3 of the 5"},
      // A draw covers 1 .. total + 1, an int: the sum, not each weight, is what overflows.
      {"weights adding up past an int",
       [](auto& m) { m.slot.symbolFrequencies.assign(8, INT_MAX / 4); },
       "/Slot/symbolFrequencies: the symbol weights on reels 1, 2, 3, 4 and 5 add up to more than a draw can cover "
       "(2147483646)"},
      {"per-reel weights adding up past an int on one reel",
       [](auto& m) {
         // Symbol 0 takes its weight from this list, and INT_MAX on the third reel is by itself
         // one more than the limit. The other reels get a weight of 1 from it and stay well below,
         // so a single reel is named.
         m.slot.symbolInfo[0].perReelFrequency = true;
         m.slot.reelFrequencies.assign(1, PerReelWeights(5));
         m.slot.reelFrequencies[0].freq = {1, 1, INT_MAX, 1, 1};
       },
       "/Slot/symbolFrequencies: the symbol weights on reel 3 add up to more than a draw can cover"},
      {"negative weight", [](auto& m) { m.slot.symbolFrequencies[2] = -4; },
       "/Slot/symbolFrequencies/2: a weight cannot be negative, found -4"},
      {"nothing drawable",
       [](auto& m) {
         // The weights stay positive here; it is the inactive flag that leaves nothing to draw,
         // which is why the message differs from the one for zero weights.
         for (auto& info : m.slot.symbolInfo) info.active = false;
       },
       "/Slot/symbolInfo: no symbol can be drawn at random on reels 1, 2, 3, 4 and 5"},
      {"symbol without template", [](auto& m) { m.slot.symbolPrefabs[2] = nullptr; },
       "/Slot/symbolPrefabs/2: symbol 2 has a weight in symbolFrequencies but no template"},
      {"fewer templates than weights", [](auto& m) { m.slot.symbolPrefabs.resize(7); },
       "/Slot/symbolPrefabs/7: symbol 7 has a weight"},
      {"no symbols",
       [](auto& m) {
         // Both lists are emptied, because weights left behind would belong to symbols without
         // templates, the problem of the rows above.
         m.slot.symbolPrefabs.clear();
         m.slot.symbolFrequencies.clear();
       },
       "/Slot/symbolPrefabs: the machine has no symbols"},
      {"link to nothing", [](auto& m) { m.slot.symbolInfo[6].link = 12; },
       "/Slot/symbolInfo/6/link: symbol 6 is the Mid part of a linked symbol, so the cell above it must be its link, "
       "but link 12 names no symbol"},
      {"link of zero", [](auto& m) { m.slot.symbolInfo[5].link = 0; },
       "/Slot/symbolInfo/5/link: symbol 5 is the Bottom part"},
      {"link to a symbol without template", [](auto& m) { m.slot.symbolPrefabs[7] = nullptr; },
       "/Slot/symbolInfo/6/link: symbol 6 is the Mid part"},
      {"pay table shorter than a line", [](auto& m) { m.slot.setPays[1].pays = {0, 0, 4, 15}; },
       "/Slot/setPays/1/pays: normal set 1 (Bat) has 4 pays but the longest payline crosses 5 reels"},
      {"line longer than the reels", [](auto& m) { m.slot.lines[2].positions.push_back(2); },
       "/Slot/lines/2/positions: payline 3 crosses 6 reels but the machine has 5"},
      {"row below the reel", [](auto& m) { m.slot.lines[4].positions[1] = 5; },
       "/Slot/lines/4/positions/1: payline 5 has row 5 on reel 2, outside the reel's rows 0 to 4"},
      {"negative row", [](auto& m) { m.slot.lines[0].positions[0] = -1; },
       "/Slot/lines/0/positions/0: payline 1 has row -1"},
      {"empty line", [](auto& m) { m.slot.lines[1].positions.clear(); },
       "/Slot/lines/1/positions: payline 2 has no positions"},
      {"no lines", [](auto& m) { m.slot.lines.clear(); }, "/Slot/lines: the machine has no paylines"},
      {"no indent", [](auto& m) { m.slot.reelIndent = 0; }, "/Slot/reelIndent: must be at least 1"},
      {"indent swallowing the window", [](auto& m) { m.slot.reelIndent = 2; m.slot.reelHeight = 4; },
       "/Slot/reelIndent: 2 hidden rows at the top and at the bottom leave no visible row on a reel of reelHeight 4"},
      {"no reels", [](auto& m) { m.slot.numberOfReels = 0; }, "/Slot/numberOfReels: a machine needs at least 1 reel"},
      {"zero speed", [](auto& m) { m.slot.spinningSpeed = 0.0f; }, "/Slot/spinningSpeed: must be greater than 0"},
      {"negative speed", [](auto& m) { m.slot.spinningSpeed = -0.1f; }, "/Slot/spinningSpeed: must be greater than 0"},
      {"reels with no time to step",
       [](auto& m) {
         // Later reels spin longer by the increment, so the first two are too short and the third
         // has time enough. The next row lengthens the step instead, which catches the third reel
         // as well.
         m.slot.spinTime = 0.5f;
         m.slot.spinTimeIncPerReel = 0.25f;
       },
       "/Slot/spinTime: reels 1 and 2 would spin until snapped"},
      {"a slow step", [](auto& m) { m.slot.spinningSpeed = 2.0f; }, "/Slot/spinTime: reels 1, 2 and 3 would spin"},
      {"no sets", [](auto& m) { m.slot.symbolSets.clear(); }, "/Slot/symbolSets: the machine has no symbol sets"},
      {"fewer pay tables than sets", [](auto& m) { m.slot.setPays.pop_back(); },
       "/Slot/setPays: 3 pay tables for 4 symbol sets"},
      {"fewer names than sets", [](auto& m) { m.slot.symbolSetNames.resize(2); },
       "/Slot/symbolSetNames: 2 names for 4 symbol sets"},
      {"no allowed bet",
       [](auto& m) {
         // Entries exist but none may be chosen, which is a problem; an empty list is not, as the
         // next bet rows and the default machine show.
         for (auto& b : m.slot.betsPerLine) b.canBet = false;
       },
       "/Slot/betsPerLine: no entry is allowed (canBet)"},
      {"default bet outside the list", [](auto& m) { m.credits.betPerLineDefaultIndex = 3; },
       "/SlotCredits/betPerLineDefaultIndex: index 3 is outside betsPerLine, which has 3 entries"},
      {"current bet outside the default list",
       [](auto& m) {
         // An empty list stands for a default list with one entry, so index 0 is the only one
         // allowed and index 1 falls outside.
         m.slot.betsPerLine.clear();
         m.credits.betPerLineIndex = 1;
       },
       "/SlotCredits/betPerLineIndex: index 1 is outside betsPerLine, which has 1 entry"},
      {"more lines played than lines", [](auto& m) { m.credits.linesPlayed = 6; },
       "/SlotCredits/linesPlayed: must be between 1 and the number of paylines (5), found 6"},
      // Scatter clamps: up to min(clampPerReel, visible rows) per reel, clampTotal over all.
      {"unclamped scatter", [](auto& m) { m.slot.symbolInfo[4].clampPerReel = 0; },
       "/Slot/setPays/3/pays: scatter set 3 (Home Run) has 5 pays but up to 15 of its symbols can be visible at once"},
      {"per-reel clamp above the window", [](auto& m) { m.slot.symbolInfo[4].clampPerReel = 7; },
       "has 5 pays but up to 15 of its symbols"},
      {"two per reel",
       [](auto& m) {
         // Two on each of five reels would be 10, and clampTotal lowers that to 7, still more than
         // the 5 pays. Both clamps are applied before the count is compared with the table.
         m.slot.symbolInfo[4].clampPerReel = 2;
         m.slot.symbolInfo[4].clampTotal = 7;
       },
       "has 5 pays but up to 7 of its symbols"},
      {"two scatter symbols in one set",
       [](auto& m) {
         // Symbols 4 and 2 can each show once on each of five reels, 5 + 5 = 10. Counting the
         // repeated 4 again would give 15.
         m.slot.symbolSets[3].symbols = {4, 2, 4};  // a repeated index counts once
         m.slot.symbolInfo[2].clampPerReel = 1;
       },
       "has 5 pays but up to 10 of its symbols"},
      {"a short table", [](auto& m) { m.slot.setPays[3].pays = {0, 0, 2, 10}; }, "has 4 pays but up to 5 of its symbols"},
      {"a negative pay", [](auto& m) { m.slot.setPays[1].pays[3] = -15; },
       "/Slot/setPays/1/pays/3: a pay cannot be negative, found -15"},
      {"a negative bet", [](auto& m) { m.slot.betsPerLine[1].value = -2; },
       "/Slot/betsPerLine/1/value: a bet cannot be negative, found -2"},
      // 5 lines x 100 + scatter 50, at a bet of 5 x 10^6: 2.75 x 10^9.
      {"a spin that can win more than a balance holds", [](auto& m) { m.slot.betsPerLine[2].value = 5'000'000; },
       "/Slot/setPays: the largest win of one spin (5 paylines x 100 + scatters 50, at the bet of 5000000: 2750000000) "
       "is more than a balance can hold (2147483647)"},
      // The game stores and shows three meters: a fourth would be read past them.
      {"more jackpot meters than a machine has", [](auto& m) { m.features.jackpots = {"Home Run", 3, {10, 20, 30, 40}, {0, 0, 0, 0}}; },
       "/Jackpots/restartValues: gives 4 meters: a machine has 3 at most"},
      // The help's figures: the parts make the whole, chances are percentages, the symbol is one of the machine's.
      {"parts that do not make the whole", [](auto& m) { m.returnFigures = ReturnFigures{95.5, 80.0, 5.0, 5.0, 0.5, 30.0, {}}; },
       "/Return/wholeGame: the parts add up to 90.50%, not the whole game's 95.50%"},
      {"a hit frequency past 100%", [](auto& m) { m.returnFigures = ReturnFigures{90.0, 90.0, 0.0, 0.0, 0.0, 130.0, {}}; },
       "/Return/hitFrequency: a chance in percent is between 0 and 100, found 130"},
      {"a kept-cells symbol the machine lacks",
       [](auto& m) { m.returnFigures = ReturnFigures{90.0, 90.0, 0.0, 0.0, 0.0, 30.0, {"comet", 6.7, 9.3}}; },
       "/Return/keptCells/symbol: names the symbol \"comet\", which symbolPrefabs does not hold"},
      {"pays whose product passes 64 bits", [](auto& m) { m.slot.setPays[0].pays[4] = INT_MAX; m.slot.betsPerLine[2].value = INT_MAX; },
       "is more than a balance can hold"},
  };
  for (const Case& c : cases) {
    // Each case starts from a new copy, so one change never carries over into the next.
    MachineDefinition broken = sound;
    c.breakIt(broken);
    const auto problems = validateMachine(broken);
    // Other problems may stand beside the expected one, since a single change can upset more than
    // one rule.
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(c.message) != std::string::npos; });
    // The problems are joined for the failure text, so a changed wording can be read straight from
    // the test output.
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(found) << c.what << ": expected \"" << c.message << "\" among:" << all;
  }
}

TEST_F(MachineValidation, ClampsThatKeepScattersWithinTheTableAreSound) {
  struct Case {
    int perReel, total;
    std::vector<int> pays;
  };
  // A clamp of 0 means no clamp. The most symbols that can show are 1 x 5 = 5, then 2 x 5 = 10 cut
  // to 5, then 3 x 5 = 15 cut to 4, and with no clamps 3 visible rows x 5 reels = 15. Each table
  // has exactly that many pays, so these sit right on the border that the failing scatter cases
  // above cross.
  for (const Case& c : {Case{1, 0, {0, 0, 1, 2, 3}}, Case{2, 5, {0, 0, 1, 2, 3}}, Case{3, 4, {0, 0, 1, 2}},
                        Case{0, 0, std::vector<int>(15, 1)}}) {
    MachineDefinition m = sound;
    m.slot.symbolInfo[4].clampPerReel = c.perReel;
    m.slot.symbolInfo[4].clampTotal = c.total;
    m.slot.setPays[3].pays = c.pays;
    // Here the whole list must be empty, unlike in NamesEachProblem, so a complaint about anything
    // else fails the test too.
    EXPECT_EQ(validateMachine(m), std::vector<std::string>{}) << c.perReel << "/" << c.total;
  }
  // Fewer than three visible scatters never pay, so a short table cannot be overrun.
  MachineDefinition two = sound;
  two.slot.numberOfReels = 2;
  // The paylines have to shrink along with the reels, or each would be reported as crossing more
  // reels than the machine has. Normal pay tables longer than a line are accepted and can stay as
  // they are.
  for (auto& line : two.slot.lines) line.positions.resize(2);
  two.slot.setPays[3].pays = {};
  EXPECT_EQ(validateMachine(two), std::vector<std::string>{});
}

TEST_F(MachineValidation, TheDefaultMachineLacksSymbolsLinesAndSets) {
  const auto problems = validateMachine(MachineDefinition{});
  // The text must open the problem, so the path is checked from its first character.
  auto has = [&](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.starts_with(text); });
  };
  EXPECT_TRUE(has("/Slot/symbolPrefabs: the machine has no symbols"));
  EXPECT_TRUE(has("/Slot/lines: the machine has no paylines"));
  EXPECT_TRUE(has("/Slot/symbolSets: the machine has no symbol sets"));
  // The count matters as much as the three messages: empty weights, pay tables, set names and bets
  // must add no complaints of their own, so a new rule that objects to a default value shows up
  // here.
  EXPECT_EQ(problems.size(), 3u);
}

}  // namespace
}  // namespace slots
