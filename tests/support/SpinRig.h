/*
 * Builds a machine from a definition, steps it frame by frame and turns its signals into text that
 * a test can compare. A Rig owns the stage, and its references point at the machine built on it;
 * the run functions advance that stage until a condition holds or stage time runs out. An
 * EventTape made on the rig's slot then appends a line for each signal it watches. It misses the
 * rig's first frame, which has run by the time the slot can be reached.
 */
#pragma once
// A machine on a headless stage at 60 frames a second, for the tests of the controller, the
// reels, the pools and credits, with a tape that records every machine event in order.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/machinefile/MachineBuilder.h"
#include "engine/machinefile/MachineFile.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/display/CreditCountUp.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/machinefile/TemplateCatalogue.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"

namespace slots::rig {

inline constexpr float kDt = 1.0f / 60.0f;

// Symbols "s0" .. "s<count-1>" (placeholder templates, weight 1) on reels of 5 rows with one
// hidden row at each end, one allowed bet of 1, one line played, nothing stored.
inline MachineDefinition simpleMachine(TemplateCatalogue& catalogue, int reels, int symbols) {
  // The row count, hidden rows, bets and lines are not set here: they come from the defaults of
  // MachineDefinition, so a change there changes this machine.
  MachineDefinition m;
  m.name = "Rig";
  m.slot.numberOfReels = reels;
  // The two lists run in parallel: entry i of each belongs to symbol "s" + i, so both must grow
  // together.
  for (int i = 0; i < symbols; ++i) {
    m.slot.symbolPrefabs.push_back(catalogue.find("s" + std::to_string(i)));
    m.slot.symbolFrequencies.push_back(1);
  }
  m.credits.persistant = false;
  return m;
}

inline int symbolOf(const platform::GameObject* object) { return object->getComponent<SlotSymbol>()->symbolIndex; }

// A reel's column as symbol indices, top first.
inline std::vector<int> column(const SlotReel& reel) {
  // Takes in the hidden rows too. On a reel of simpleMachine, entries 1 to 3 are the visible ones,
  // 0 and 4 the hidden.
  std::vector<int> out;
  for (const platform::GameObject* s : reel.symbols) out.push_back(symbolOf(s));
  return out;
}

class Rig {
 public:
  explicit Rig(const MachineDefinition& definition, platform::Services services = platform::Services::forTests())
      : stage(std::move(services)), scene(stage.openEmptyScene("Rig")), machine(buildMachine(scene, definition)),
        slot(*machine.getComponent<Slot>()), credits(*machine.getComponent<SlotCredits>()) {
    stage.frame(kDt);  // every component has started
  }

  SlotReel& reel(int key) { return *slot.reels().at(key); }
  CreditCountUp& countUp() { return *slot.refs().countUp; }

  bool anyReelSpinning() const {
    for (const auto& [key, r] : slot.reels()) {
      if (r->isSpinning()) return true;
    }
    return false;
  }

  // Steps frames until done() holds, at most maxSeconds; returns whether it held.
  bool runUntil(const std::function<bool()>& done, double maxSeconds = 60.0) {
    // The limit is in stage time, not real time. The condition is tested before the limit, so one
    // met by the last frame still counts, and one that holds at the start runs no frame.
    const double end = stage.time() + maxSeconds;
    while (!done()) {
      if (stage.time() >= end) return false;
      stage.frame(kDt);
    }
    return true;
  }

  // Until the spin under way has been evaluated and every reel rests.
  bool runToRest(double maxSeconds = 60.0) {
    // Both parts are needed, since the slot's state and the reels' motion are read separately.
    // Start the spin first: on a resting machine this returns true at once.
    return runUntil([this] { return slot.state() != SlotState::spinning && slot.state() != SlotState::snapping && !anyReelSpinning(); },
                    maxSeconds);
  }

  // The declaration order matters: members are initialised in this order, and each reference below
  // is obtained from a member above it.
  platform::Stage stage;
  platform::Scene& scene;
  platform::GameObject& machine;
  Slot& slot;
  SlotCredits& credits;
};

// Every signal of a machine but its published outcome, as one line each ("OnReelLand 2").
class EventTape {
 public:
  // The handlers keep a pointer to this tape, so it must stay at the address where it was built.
  explicit EventTape(Slot& slot) {
    const auto add = [this](std::string line) { lines.push_back(std::move(line)); };
    const auto state = [](SlotState s) { return std::string(enumName(s)); };
    const auto win = [](const SpinWin* w) { return w ? fmt::format("{}:{}", w->lineNumber, w->paid) : std::string("none"); };
    const auto hit = [](const SlotScatterHitData& h) {
      return fmt::format("reel={} hits={} set={} {}", h.reel, h.hits, h.setIndex, enumName(h.setType));
    };
    watch(slot.signals().OnSlotStateChangeFrom, [=](SlotState s) { add("OnSlotStateChangeFrom " + state(s)); });
    watch(slot.signals().OnSlotStateChangeTo, [=](SlotState s) { add("OnSlotStateChangeTo " + state(s)); });
    watch(slot.signals().OnSpinBegin, [=](const SpinWin* w) { add("OnSpinBegin " + win(w)); });
    watch(slot.signals().OnSpinInsufficentCredits, [=] { add("OnSpinInsufficentCredits"); });
    watch(slot.signals().OnReelLand, [=](int r) { add(fmt::format("OnReelLand {}", r)); });
    watch(slot.signals().OnSpinSnap, [=] { add("OnSpinSnap"); });
    watch(slot.signals().OnSpinDone, [=](std::int64_t won, std::int64_t bet) { add(fmt::format("OnSpinDone {} {}", won, bet)); });
    watch(slot.signals().OnSpinDoneNoWins, [=] { add("OnSpinDoneNoWins"); });
    watch(slot.signals().OnBeginCreditWinCountOff, [=](int a) { add(fmt::format("OnBeginCreditWinCountOff {}", a)); });
    watch(slot.signals().OnBeginCreditBonusCountOff, [=](int a) { add(fmt::format("OnBeginCreditBonusCountOff {}", a)); });
    watch(slot.signals().OnCompletedCreditCountOff, [=](int a) { add(fmt::format("OnCompletedCreditCountOff {}", a)); });
    watch(slot.signals().OnCompletedBonusCreditCountOff, [=] { add("OnCompletedBonusCreditCountOff"); });
    watch(slot.signals().OnLineWinComputed, [=](const SpinWin& w) { add("OnLineWinComputed " + win(&w)); });
    // The flag prints as a word, as in "OnLineWinDisplayed 2:10 true".
    watch(slot.signals().OnLineWinDisplayed,
          [=](const SpinWin& w, bool first) { add(fmt::format("OnLineWinDisplayed {} {}", win(&w), first)); });
    watch(slot.signals().OnBeginDelayBetweenLineWinDisplayed,
          [=](const SpinWin& w) { add("OnBeginDelayBetweenLineWinDisplayed " + win(&w)); });
    watch(slot.signals().OnAllWinsComputed,
          [=](const SpinOutcome& o, std::int64_t x) { add(fmt::format("OnAllWinsComputed {} {}", o.total, x)); });
    watch(slot.signals().OnLinkedSymbolLanded, [=](int r, const std::string& n) { add(fmt::format("OnLinkedSymbolLanded {} {}", r, n)); });
    watch(slot.signals().OnScatterSymbolHit, [=](const SlotScatterHitData& h) { add("OnScatterSymbolHit " + hit(h)); });
    // The symbol's index is read while the event is handled, so the line stays the same whatever
    // later happens to the object.
    watch(slot.signals().OnScatterSymbolLanded,
          [=](platform::GameObject* s, int n) { add(fmt::format("OnScatterSymbolLanded {} {}", symbolOf(s), n)); });
    watch(slot.signals().OnAnticipationScatterBegin, [=](const SlotScatterHitData& h) { add("OnAnticipationScatterBegin " + hit(h)); });
    watch(slot.signals().OnWinDisplayedCycle, [=](int n) { add(fmt::format("OnWinDisplayedCycle {}", n)); });
    watch(slot.signals().OnIncrementLinesPlayed, [=](int n) { add(fmt::format("OnIncrementLinesPlayed {}", n)); });
    watch(slot.signals().OnDecrementLinesPlayed, [=](int n) { add(fmt::format("OnDecrementLinesPlayed {}", n)); });
    watch(slot.signals().OnIncrementBetPerLine, [=](int n) { add(fmt::format("OnIncrementBetPerLine {}", n)); });
    watch(slot.signals().OnDecrementBetPerLine, [=](int n) { add(fmt::format("OnDecrementBetPerLine {}", n)); });
    // Kept free of details because withoutPoolTraffic compares the whole line; any added text
    // would get past that filter.
    watch(slot.signals().OnSymbolReturningToPool, [=](platform::GameObject*) { add("OnSymbolReturningToPool"); });
    watch(slot.signals().OnReelDoneSpinning, [=](int r) { add(fmt::format("OnReelDoneSpinning {}", r)); });
  }

  // The lines whose event is one of the names, in order.
  std::vector<std::string> only(std::initializer_list<std::string_view> names) const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      // The event is the text before the first space: "OnReelLand 2" gives "OnReelLand". Without a
      // space, find returns npos and the whole line is taken. Names must match in full, so
      // "OnSpinDone" does not pick up "OnSpinDoneNoWins".
      const std::string_view event = std::string_view(line).substr(0, line.find(' '));
      for (std::string_view n : names) {
        if (event == n) out.push_back(line);
      }
    }
    return out;
  }

  // Everything except the symbol traffic, which runs to hundreds of lines a spin.
  std::vector<std::string> withoutPoolTraffic() const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      if (line != "OnSymbolReturningToPool") out.push_back(line);
    }
    return out;
  }

  // Drops the lines but keeps the connections, so recording goes on; useful for looking at one
  // spin alone.
  void clear() { lines.clear(); }

  std::vector<std::string> lines;

 private:
  template <class Signal, class F>
  void watch(Signal& event, F handler) {
    // The connection is scoped, so it has to be stored for the handler to stay attached.
    connections_.push_back(platform::connect(event, std::move(handler)));
  }
  // Declared after lines and so destroyed before it: the connections go while the vector their
  // handlers write to still exists.
  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace slots::rig
