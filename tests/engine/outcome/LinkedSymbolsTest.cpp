/*
 * Checks when a tall symbol, built from a top, middle and bottom piece on one reel, is announced
 * as landed. A small machine defines two such symbols; each test shows a chosen window and
 * collects the reel key and name that the signal delivers. The machine's only set pays nothing, so
 * the results stay empty and landings are seen apart from wins.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/MachineOnStage.h"

namespace slots {
namespace {

using testing::MachineOnStage;
using testing::plainMachine;
using testing::rowLine;

// X is plain; the pieces of two tall symbols, "Tall" and "Wide".
constexpr int X = 0, Top = 1, Mid = 2, Bottom = 3, WideTop = 4, WideMid = 5, WideBottom = 6;

// Five reels with a window of 4 rows. Only X is ever drawn, so the hidden rows hold no pieces.
MachineDefinition tallMachine(TemplateCatalogue& catalogue) {
  MachineDefinition m = plainMachine(catalogue, 5, 7);
  // Two rows more than the window of 4, which leaves hidden rows outside it.
  m.slot.reelHeight = 6;
  m.slot.symbolFrequencies = {1, 0, 0, 0, 0, 0, 0};
  m.slot.symbolInfo.resize(7);
  // Marks one symbol as a piece of a tall symbol. The link is the index of the piece above it:
  // Bottom points to Mid and Mid to Top, while the top piece ends the chain with 0.
  const auto piece = [&](int symbol, LinkPosition position, int link, const char* name) {
    SlotSymbolInfo& info = m.slot.symbolInfo[static_cast<std::size_t>(symbol)];
    info.linked = true;
    info.linkPosition = position;
    info.link = link;
    info.linkName = name;
  };
  piece(Bottom, LinkPosition::Bottom, Mid, "Tall");
  piece(Mid, LinkPosition::Mid, Top, "Tall");
  piece(Top, LinkPosition::Top, 0, "Tall");
  piece(WideBottom, LinkPosition::Bottom, WideMid, "Wide");
  piece(WideMid, LinkPosition::Mid, WideTop, "Wide");
  piece(WideTop, LinkPosition::Top, 0, "Wide");
  // A set and a line so that the evaluation runs; X pays nothing.
  SymbolSet plain;
  plain.symbols = {X};
  m.slot.symbolSets = {plain};
  // The top row of X is a run of 5 in most cases, but its entry is 0, and a line run with a zero
  // entry records no win.
  m.slot.setPays = {SetPays{{0, 0, 0, 0, 0}, {}, {}, {}}};
  m.slot.symbolSetNames = {"Plain"};
  m.slot.lines = {rowLine(m, 0)};
  return m;
}

using Landing = std::pair<int, std::string>;

TEST(LinkedSymbols, AnnouncesOnlyWholeStacksInsideTheWindow) {
  struct Case {
    const char* name;
    std::vector<int> reel1;  // the window of reel 1 (key 1), top to bottom
    std::vector<Landing> landed;
  };
  // A landing needs a top, then a middle and a bottom of the same name below it, all in the
  // window. Top, X, Mid, Bottom still counts because a plain symbol does not break the stack; Top,
  // WideMid, Bottom does not, as the middle belongs to the other symbol.
  const std::vector<Case> cases{
      {"a whole stack at the top", {Top, Mid, Bottom, X}, {{1, "Tall"}}},
      {"a whole stack at the bottom", {X, Top, Mid, Bottom}, {{1, "Tall"}}},
      {"a plain symbol between top and middle", {Top, X, Mid, Bottom}, {{1, "Tall"}}},
      {"a second top keeps the first top's name", {Top, WideTop, Mid, Bottom}, {{1, "Tall"}}},
      {"a top directly on a bottom", {Top, Bottom, X, X}, {}},
      {"cut by the top of the window", {Mid, Bottom, X, X}, {}},
      {"cut by the bottom of the window", {X, X, Top, Mid}, {}},
      {"a middle of another name", {Top, WideMid, Bottom, X}, {}},
      {"a bottom of another name", {Top, Mid, WideBottom, X}, {}},
  };
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineOnStage m(tallMachine(catalogue));
    std::vector<Landing> landed;
    auto onLinked = platform::connect(m.slot->signals().OnLinkedSymbolLanded,
                                      [&](int reel, const std::string& name) { landed.emplace_back(reel, name); });
    const std::vector<int> plain(4, X);
    ASSERT_TRUE(m.show({plain, c.reel1, plain, plain, plain}));
    EXPECT_EQ(landed, c.landed);
    EXPECT_TRUE(m.results().empty());  // a landing is no win
  }
}

TEST(LinkedSymbols, AnnouncesEveryReelsStackInReelOrderByItsKey) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(tallMachine(catalogue));
  std::vector<Landing> landed;
  auto onLinked = platform::connect(m.slot->signals().OnLinkedSymbolLanded,
                                    [&](int reel, const std::string& name) { landed.emplace_back(reel, name); });
  ASSERT_TRUE(m.show({{WideTop, WideMid, WideBottom, X}, {X, X, X, X}, {X, X, X, X}, {X, X, X, X},
                      {X, Top, Mid, Bottom}}));
  // The stacks sit at different heights, on the first and last reels, and the three plain reels
  // between them announce nothing.
  EXPECT_EQ(landed, (std::vector<Landing>{{0, "Wide"}, {4, "Tall"}}));
}

}  // namespace
}  // namespace slots
