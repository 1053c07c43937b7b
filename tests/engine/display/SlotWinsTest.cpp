/*
 * Follows the display of wins frame by frame: a win is shown with its boxes, the boxes come down
 * for a gap, the next win follows, and after the last one a loop is announced and the first is
 * shown again. The tests put a chosen grid on a staged machine, advance it in fixed frames of 1/64
 * s and compare the events with exact frame numbers. A recorder notes each event with its frame,
 * while the boxes are checked on the cells themselves. Pauses, resets, state changes and a spin
 * started from inside an event then disturb the cycle.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/MachineOnStage.h"

namespace slots {
namespace {

using testing::MachineOnStage;
using testing::plainMachine;
using testing::rowLine;

// A and B pay on lines, S is a scatter, W a wild without a win box, X plain.
constexpr int A = 0, B = 1, S = 2, W = 3, X = 4;

SymbolSet set(SetsType type, std::vector<int> symbols) {
  SymbolSet s;
  s.typeofSet = type;
  s.symbols = std::move(symbols);
  return s;
}

// Line 0 runs along the middle visible row, line 1 along the top one.
MachineDefinition winsMachine(TemplateCatalogue& catalogue, int linesPlayed = 1) {
  MachineDefinition m = plainMachine(catalogue, 5, 5);
  // One entry for each of the five symbols, so that index W exists when the wild is marked.
  m.slot.symbolInfo.resize(5);
  m.slot.symbolInfo[W].isWild = true;
  // The list is indexed by symbol. The null entries for W and X mean that a winning wild gets no
  // box.
  m.slot.winboxPrefabs = {catalogue.find("winboxA"), catalogue.find("winboxB"), catalogue.find("winboxS"), nullptr,
                          nullptr};
  m.slot.lineboxPrefab = catalogue.find("linebox");
  m.slot.symbolSets = {set(SetsType::normal, {A}), set(SetsType::normal, {B}), set(SetsType::scatter, {S})};
  const SetPays pays{{0, 0, 5, 20, 100}, {}, {}, {}};
  // Sets, pays and names are parallel lists: entry i of each belongs to the same set.
  m.slot.setPays = {pays, pays, pays};
  m.slot.symbolSetNames = {"A", "B", "S"};
  m.slot.lines = {rowLine(m, 1), rowLine(m, 0)};
  m.credits.linesPlayed = linesPlayed;
  return m;
}

// One win: three A along line 0.
const Slot::Result kThreeA{{X, A, X}, {X, A, X}, {X, A, X}, {X, X, X}, {X, X, X}};

// Every machine event of the cycle, with the frame it came in.
struct Timeline {
  // The frame is the stage's own frame count at the moment of the event, so two events with equal
  // numbers happened in the same frame.
  struct Entry {
    std::string what;
    std::uint64_t frame;
  };
  // The handlers keep this object's address and a reference to the stage. A Timeline must
  // therefore stay where it was built and must not outlive its stage.
  Timeline(platform::Stage& stage, Slot& slot)
      : shown(platform::connect(slot.signals().OnLineWinDisplayed,
                                [this, &stage](const SpinWin& win, bool first) {
                                  add("show " + std::to_string(win.lineNumber) + (first ? "" : " again"), stage);
                                })),
        gap(platform::connect(slot.signals().OnBeginDelayBetweenLineWinDisplayed,
                              [this, &stage](const SpinWin& win) { add("gap " + std::to_string(win.lineNumber), stage); })),
        loop(platform::connect(slot.signals().OnWinDisplayedCycle,
                               [this, &stage](int count) { add("loop " + std::to_string(count), stage); })) {}

  void add(std::string what, platform::Stage& stage) { entries.push_back({std::move(what), stage.frameCount()}); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.what);
    return out;
  }

  // Declared before the connections, so the list exists before the first handler can fire and is
  // destroyed only after the last one is disconnected.
  std::vector<Entry> entries;
  platform::ScopedConnection shown, gap, loop;
};

// With frames of 1/64 s the times add up exactly: a display of 2 s ends on the 130th frame
// after it was shown (the first frame that begins with more than 2 s), a gap of 0.25 s on the
// 18th frame after it began.
TEST(SlotWins, ShowsEachWinForItsTimeThenWaitsItsGapAndLoops) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(winsMachine(catalogue));
  Timeline timeline(m.stage, *m.slot);
  ASSERT_TRUE(m.show(kThreeA));
  ASSERT_EQ(m.slot->state(), SlotState::playingwins);
  // One round is 130 frames of display and 18 of gap, 148 in all. The first frame shows the win,
  // and two full rounds follow it.
  m.stage.run(2 * 148 + 1, testing::kFrame);

  const auto& e = timeline.entries;
  ASSERT_EQ(timeline.names(), (std::vector<std::string>{"show 0", "gap 0", "loop 1", "show 0 again", "gap 0",
                                                         "loop 2", "show 0 again"}));
  const std::uint64_t d = e[0].frame;
  EXPECT_EQ(e[1].frame, d + 130);
  // The end of the gap, the loop event and the next showing all fall in one frame; no frame is
  // spent between them.
  EXPECT_EQ(e[2].frame, d + 148);
  EXPECT_EQ(e[3].frame, d + 148);
  EXPECT_EQ(e[4].frame, d + 148 + 130);
  EXPECT_EQ(e[6].frame, d + 2 * 148);
  EXPECT_EQ(m.wins->winDisplayCount, 2);
  EXPECT_TRUE(m.wins->cycled);
}

TEST(SlotWins, ShowsTheWinsInResultOrderAndAnnouncesTheLoopBeforeTheFirstAgain) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(winsMachine(catalogue, 2));
  Timeline timeline(m.stage, *m.slot);
  // Line 0: three A; line 1: three B; and three scatters.
  ASSERT_TRUE(m.show({{B, A, S}, {B, A, S}, {B, A, S}, {X, X, X}, {X, X, X}}));
  // Two line wins and one scatter win. The scatters belong to no line, so they are announced with
  // line number -1.
  ASSERT_EQ(m.results().size(), 3u);
  m.stage.run(3 * 148 + 1, testing::kFrame);
  EXPECT_EQ(timeline.names(), (std::vector<std::string>{"show 0", "gap 0", "show 1", "gap 1", "show -1", "gap -1",
                                                         "loop 1", "show 0 again"}));
  // Entries 6 and 7 are "loop 1" and "show 0 again": they share a frame, and their order in the
  // list is the order in which they were raised.
  EXPECT_EQ(timeline.entries[6].frame, timeline.entries[7].frame);
}

// The game starts its next spin when the display begins its second pass: the new spin's reset
// must leave no box of the old display behind.
TEST(SlotWins, ASpinStartedByTheLoopEventEndsTheDisplayCleanly) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(winsMachine(catalogue));
  Timeline timeline(m.stage, *m.slot);
  // The spin starts while the display is still raising its event. When the handler returns, the
  // display must notice that it was reset and not go on to show the first win again.
  auto nextSpin = platform::connect(m.slot->signals().OnWinDisplayedCycle, [&](int) { m.slot->spin(true); });
  ASSERT_TRUE(m.show(kThreeA));
  // One frame to show the win and 148 for the round: the run stops on the very frame of the loop
  // event, before anything later could tidy up.
  m.stage.run(149, testing::kFrame);
  EXPECT_EQ(timeline.names(), (std::vector<std::string>{"show 0", "gap 0", "loop 1"}));
  EXPECT_EQ(m.slot->state(), SlotState::spinning);
  EXPECT_TRUE(m.wins->winboxes.empty());
  EXPECT_TRUE(m.wins->lineboxes.empty());
  EXPECT_EQ(m.wins->currentWin, nullptr);
  EXPECT_EQ(m.wins->playingstate, PlayingWinsState::starting);
}

// The objects attached to a cell that were made from the template of that name.
std::vector<platform::GameObject*> boxesOn(platform::GameObject* cell, const std::string& name) {
  std::vector<platform::GameObject*> boxes;
  // Looks at direct children only, as boxes are attached straight to their cell.
  for (std::size_t i = 0; i < cell->childCount(); ++i) {
    if (cell->child(i).name == name) boxes.push_back(&cell->child(i));
  }
  return boxes;
}

TEST(SlotWins, PutsWinBoxesOnTheWinningSymbolsAndLineBoxesOnTheRestOfTheLine) {
  struct Case {
    const char* name;
    Slot::Result grid;
    std::vector<std::pair<int, int>> winboxCells;   // [reel, visible row]
    std::vector<std::pair<int, int>> lineboxCells;
  };
  // Grids are written reel by reel, each from the top row down. In the wild case the run starts on
  // reel 0, yet that cell is in neither list: it is part of the win, so it gets no line box, and
  // the wild has no win box.
  const std::vector<Case> cases{
      {"a run of three", kThreeA, {{0, 1}, {1, 1}, {2, 1}}, {{3, 1}, {4, 1}}},
      {"a run over every reel", {{X, A, X}, {X, A, X}, {X, A, X}, {X, A, X}, {X, A, X}},
       {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, {}},
      {"a wild without a win box", {{X, W, X}, {X, A, X}, {X, A, X}, {X, X, X}, {X, X, X}}, {{1, 1}, {2, 1}},
       {{3, 1}, {4, 1}}},
      {"a scatter win", {{S, X, X}, {X, X, X}, {X, S, X}, {X, X, S}, {X, X, X}}, {{0, 0}, {2, 1}, {3, 2}}, {}},
  };
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new machine for each case, so no boxes are carried over from the grid before.
    MachineOnStage m(winsMachine(catalogue));
    ASSERT_TRUE(m.show(c.grid));
    m.stage.frame(testing::kFrame);
    ASSERT_NE(m.wins->currentWin, nullptr);
    // The first expected cell decides the template: a scatter there means "winboxS". The wild case
    // lists its first A and not the wild, so it gives "winboxA".
    const std::string winbox = c.grid[c.winboxCells[0].first][static_cast<std::size_t>(c.winboxCells[0].second)] == S
                                   ? "winboxS"
                                   : "winboxA";
    ASSERT_EQ(m.wins->winboxes.size(), c.winboxCells.size());
    for (std::size_t i = 0; i < c.winboxCells.size(); ++i) {
      platform::GameObject* cell = m.cell(c.winboxCells[i].first, c.winboxCells[i].second);
      // Boxes are compared by index, so they must also come in reel order.
      EXPECT_EQ(m.wins->winboxes[i]->parent(), cell);
      EXPECT_EQ(m.wins->winboxes[i]->name, winbox);
      EXPECT_TRUE(m.wins->winboxes[i]->activeInHierarchy());
      EXPECT_EQ(m.wins->winboxes[i]->transform().position(), cell->transform().position());
    }
    ASSERT_EQ(m.wins->lineboxes.size(), c.lineboxCells.size());
    for (std::size_t i = 0; i < c.lineboxCells.size(); ++i) {
      platform::GameObject* cell = m.cell(c.lineboxCells[i].first, c.lineboxCells[i].second);
      // Exactly one line box sits on the cell, and it is the one the display keeps in its own
      // list.
      EXPECT_EQ(boxesOn(cell, "linebox"), (std::vector<platform::GameObject*>{m.wins->lineboxes[i]}));
      EXPECT_EQ(m.wins->lineboxes[i]->transform().position(), cell->transform().position());
    }
  }
}

// Win boxes pooled, in use and shown, by identity.
std::set<platform::GameObject*> pooledWinboxes(Slot& slot) {
  // A set of addresses makes the comparison independent of the order in which boxes are taken and
  // returned.
  std::set<platform::GameObject*> pooled;
  // The list is fetched twice for one insert, so both calls must return the same container by
  // reference; iterators from two copies would not belong together.
  for (int symbol : {A, B, S}) pooled.insert(slot.pools().winboxList(symbol).begin(), slot.pools().winboxList(symbol).end());
  return pooled;
}

TEST(SlotWins, ResetTakesEveryBoxDownAndRewindsTheCycle) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(winsMachine(catalogue));
  // Taken before the first win is shown, so the comparison after the reset reveals a box that was
  // lost or added.
  const std::set<platform::GameObject*> pooledAtRest = pooledWinboxes(*m.slot);
  ASSERT_TRUE(m.show(kThreeA));
  m.stage.frame(testing::kFrame);
  ASSERT_EQ(m.wins->winboxes.size(), 3u);
  // A copy, because the reset empties the display's own list.
  const std::vector<platform::GameObject*> shown = m.wins->winboxes;
  platform::GameObject* linebox = m.wins->lineboxes.at(0);
  // Shows two paylines so that the reset has something to hide.
  m.lines->displayLines(2);

  m.wins->reset();
  EXPECT_EQ(pooledWinboxes(*m.slot), pooledAtRest);
  for (platform::GameObject* box : shown) EXPECT_FALSE(box->activeSelf());
  // The two kinds of box end differently: win boxes are only switched off and stay pooled, while
  // line boxes are marked for destruction. The object is still there to be asked because no frame
  // has run since.
  EXPECT_TRUE(linebox->pendingDestroy());
  EXPECT_TRUE(m.wins->winboxes.empty());
  EXPECT_TRUE(m.wins->lineboxes.empty());
  EXPECT_EQ(m.wins->currentWin, nullptr);
  EXPECT_EQ(m.wins->playingstate, PlayingWinsState::starting);
  EXPECT_EQ(m.wins->winLineOffset, -1);
  EXPECT_EQ(m.wins->winDisplayCount, 0);
  EXPECT_FALSE(m.wins->cycled);
  for (platform::GameObject* holder : m.lines->lineRenderers) EXPECT_FALSE(holder->activeSelf());
}

TEST(SlotWins, WithoutPoolsBoxesAreCopiesThatAreDestroyedWhenTakenDown) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = winsMachine(catalogue);
  definition.slot.usePool = false;
  MachineOnStage m(definition);
  ASSERT_TRUE(m.show(kThreeA));
  m.stage.frame(testing::kFrame);
  const std::vector<platform::GameObject*> shown = m.wins->winboxes;
  ASSERT_EQ(shown.size(), 3u);
  // Unpooled copies still carry the name of their template, which boxesOn and the checks by name
  // depend on.
  for (platform::GameObject* box : shown) EXPECT_EQ(box->name, "winboxA");
  m.wins->releaseWinBoxes();
  // The pooled boxes in the reset test were merely switched off; without a pool they are marked
  // for destruction instead.
  for (platform::GameObject* box : shown) EXPECT_TRUE(box->pendingDestroy());
}

TEST(SlotWins, APooledBoxHasTheSameSizeOnEveryUse) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(winsMachine(catalogue));
  // With the machine scaled by 2, a box should measure 2 on every use. A scale that was kept or
  // multiplied when the box changed parents would show from the second use on, which is why three
  // are tried.
  m.object.transform().localScale = glm::vec3(2.0f);
  ASSERT_TRUE(m.show(kThreeA));
  // With true it runs until boxes appear, with false until they are gone. The cap of 1000 frames
  // is far more than a round of 148 and keeps a stuck cycle from hanging the test.
  const auto runUntil = [&](bool boxesShown) {
    for (int frame = 0; frame < 1000 && m.wins->winboxes.empty() == boxesShown; ++frame) m.stage.frame(testing::kFrame);
  };
  for (int use = 0; use < 3; ++use) {
    runUntil(true);
    ASSERT_FALSE(m.wins->winboxes.empty());
    EXPECT_EQ(m.wins->winboxes[0]->transform().lossyScale(), glm::vec3(2.0f)) << "use " << use;
    runUntil(false);
  }
}

TEST(SlotWins, APauseHoldsTheCycleInItsNextGapUntilResumed) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(winsMachine(catalogue));
  Timeline timeline(m.stage, *m.slot);
  ASSERT_TRUE(m.show(kThreeA));
  m.stage.frame(testing::kFrame);
  const std::uint64_t shownAt = timeline.entries.at(0).frame;

  m.wins->pauseWins();  // during the display: it runs to its end
  // These frames lead to 129 after the showing, the last one with boxes; the next ends the display
  // at 130.
  m.stage.run(129, testing::kFrame);
  EXPECT_EQ(m.wins->winboxes.size(), 3u);
  m.stage.frame(testing::kFrame);
  EXPECT_EQ(timeline.names().back(), "gap 0");
  EXPECT_EQ(timeline.entries.back().frame, shownAt + 130);
  EXPECT_TRUE(m.wins->winboxes.empty());
  EXPECT_TRUE(m.wins->isBetweenWins());
  // The pause takes hold on the first frame of the gap, not on the frame that begins it.
  m.stage.frame(testing::kFrame);
  EXPECT_EQ(m.wins->playingstate, PlayingWinsState::suspended);
  EXPECT_FALSE(m.wins->isBetweenWins());
  // 600 frames are over 9 s, several rounds of an unpaused cycle.
  m.stage.run(600, testing::kFrame);
  EXPECT_EQ(m.wins->playingstate, PlayingWinsState::suspended);
  EXPECT_EQ(timeline.entries.size(), 2u);

  m.wins->resumeWins();
  const std::uint64_t resumedAfter = m.stage.frameCount();
  m.stage.frame(testing::kFrame);
  EXPECT_TRUE(m.wins->isBetweenWins());
  m.stage.run(20, testing::kFrame);
  ASSERT_EQ(timeline.entries.size(), 4u);
  EXPECT_EQ(timeline.entries[3].what, "show 0 again");
  // One frame brings the cycle from suspended back to the gap, and the 18 frames of the gap
  // follow: 1 + 18 = 19.
  EXPECT_EQ(timeline.entries[3].frame, resumedAfter + 19);  // a whole gap: none of it had run
}

TEST(SlotWins, APauseInTheGapKeepsTheTimeTheGapHadRun) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(winsMachine(catalogue));
  Timeline timeline(m.stage, *m.slot);
  ASSERT_TRUE(m.show(kThreeA));
  m.stage.run(131 + 5, testing::kFrame);  // shown, ended, then 5 frames into the gap
  ASSERT_EQ(timeline.names(), (std::vector<std::string>{"show 0", "gap 0"}));
  ASSERT_EQ(m.stage.frameCount(), timeline.entries[1].frame + 5);
  m.wins->pauseWins();
  m.stage.run(100, testing::kFrame);
  m.wins->resumeWins();
  const std::uint64_t resumedAfter = m.stage.frameCount();
  m.stage.run(20, testing::kFrame);
  ASSERT_EQ(timeline.entries.size(), 4u);
  // Five of the gap's 18 frames had run before the pause. One frame to resume plus the remaining
  // 13 makes 14.
  EXPECT_EQ(timeline.entries[3].frame, resumedAfter + 14);
}

TEST(SlotWins, OutsideTheWinDisplayStateTheCycleFreezesWithItsBoxes) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(winsMachine(catalogue));
  Timeline timeline(m.stage, *m.slot);
  ASSERT_TRUE(m.show(kThreeA));
  m.stage.frame(testing::kFrame);
  // Unlike pauseWins, which lets a display run to its end, leaving playingwins stops the clock at
  // once: no gap event comes, and the boxes and the current win stay in place.
  m.slot->setState(SlotState::ready);
  m.stage.run(600, testing::kFrame);
  EXPECT_EQ(timeline.names(), (std::vector<std::string>{"show 0"}));
  ASSERT_EQ(m.wins->winboxes.size(), 3u);
  EXPECT_EQ(m.wins->winboxes[0]->parent(), m.cell(0, 1));
  EXPECT_NE(m.wins->currentWin, nullptr);
}

}  // namespace
}  // namespace slots
