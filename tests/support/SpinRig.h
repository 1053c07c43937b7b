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
  MachineDefinition m;
  m.name = "Rig";
  m.slot.numberOfReels = reels;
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

  SlotReel& reel(int key) { return *slot.reels.at(key); }

  bool anyReelSpinning() const {
    for (const auto& [key, r] : slot.reels) {
      if (r->isSpinning()) return true;
    }
    return false;
  }

  // Steps frames until done() holds, at most maxSeconds; returns whether it held.
  bool runUntil(const std::function<bool()>& done, double maxSeconds = 60.0) {
    const double end = stage.time() + maxSeconds;
    while (!done()) {
      if (stage.time() >= end) return false;
      stage.frame(kDt);
    }
    return true;
  }

  // Until the spin under way has been evaluated and every reel rests.
  bool runToRest(double maxSeconds = 60.0) {
    return runUntil([this] { return slot.state != SlotState::spinning && slot.state != SlotState::snapping && !anyReelSpinning(); },
                    maxSeconds);
  }

  platform::Stage stage;
  platform::Scene& scene;
  platform::GameObject& machine;
  Slot& slot;
  SlotCredits& credits;
};

// Every machine event, and the reels' done reports, as one line each ("OnReelLand 2").
class EventTape {
 public:
  EventTape() {
    const auto add = [this](std::string line) { lines.push_back(std::move(line)); };
    const auto state = [](SlotState s) { return std::string(enumName(s)); };
    const auto win = [](const SlotWinDataRef& w) { return w ? fmt::format("{}:{}", w->lineNumber, w->paid) : std::string("none"); };
    const auto hit = [](const SlotScatterHitData& h) {
      return fmt::format("reel={} hits={} set={} {}", h.reel, h.hits, h.setIndex, enumName(h.setType));
    };
    watch(Slot::OnSlotStateChangeFrom, [=](SlotState s) { add("OnSlotStateChangeFrom " + state(s)); });
    watch(Slot::OnSlotStateChangeTo, [=](SlotState s) { add("OnSlotStateChangeTo " + state(s)); });
    watch(Slot::OnSpinBegin, [=](SlotWinDataRef w) { add("OnSpinBegin " + win(w)); });
    watch(Slot::OnSpinInsufficentCredits, [=] { add("OnSpinInsufficentCredits"); });
    watch(Slot::OnReelLand, [=](int r) { add(fmt::format("OnReelLand {}", r)); });
    watch(Slot::OnSpinSnap, [=] { add("OnSpinSnap"); });
    watch(Slot::OnSpinDone, [=](std::int64_t won, std::int64_t bet) { add(fmt::format("OnSpinDone {} {}", won, bet)); });
    watch(Slot::OnSpinDoneNoWins, [=] { add("OnSpinDoneNoWins"); });
    watch(Slot::OnBeginCreditWinCountOff, [=](int a) { add(fmt::format("OnBeginCreditWinCountOff {}", a)); });
    watch(Slot::OnBeginCreditBonusCountOff, [=](int a) { add(fmt::format("OnBeginCreditBonusCountOff {}", a)); });
    watch(Slot::OnCompletedCreditCountOff, [=](int a) { add(fmt::format("OnCompletedCreditCountOff {}", a)); });
    watch(Slot::OnCompletedBonusCreditCountOff, [=] { add("OnCompletedBonusCreditCountOff"); });
    watch(Slot::OnLineWinComputed, [=](SlotWinDataRef w) { add("OnLineWinComputed " + win(w)); });
    watch(Slot::OnLineWinDisplayed,
          [=](SlotWinDataRef w, bool first) { add(fmt::format("OnLineWinDisplayed {} {}", win(w), first)); });
    watch(Slot::OnBeginDelayBetweenLineWinDisplayed,
          [=](SlotWinDataRef w) { add("OnBeginDelayBetweenLineWinDisplayed " + win(w)); });
    watch(Slot::OnAllWinsComputed,
          [=](SlotWinSpin s, std::int64_t x) { add(fmt::format("OnAllWinsComputed {} {}", s.totalWonAdjusted, x)); });
    watch(Slot::OnLinkedSymbolLanded, [=](int r, std::string n) { add(fmt::format("OnLinkedSymbolLanded {} {}", r, n)); });
    watch(Slot::OnScatterSymbolHit, [=](SlotScatterHitData h) { add("OnScatterSymbolHit " + hit(h)); });
    watch(Slot::OnScatterSymbolLanded,
          [=](platform::GameObject* s, int n) { add(fmt::format("OnScatterSymbolLanded {} {}", symbolOf(s), n)); });
    watch(Slot::OnAnticipationScatterBegin, [=](SlotScatterHitData h) { add("OnAnticipationScatterBegin " + hit(h)); });
    watch(Slot::OnWinDisplayedCycle, [=](int n) { add(fmt::format("OnWinDisplayedCycle {}", n)); });
    watch(Slot::OnIncrementLinesPlayed, [=](int n) { add(fmt::format("OnIncrementLinesPlayed {}", n)); });
    watch(Slot::OnDecrementLinesPlayed, [=](int n) { add(fmt::format("OnDecrementLinesPlayed {}", n)); });
    watch(Slot::OnIncrementBetPerLine, [=](int n) { add(fmt::format("OnIncrementBetPerLine {}", n)); });
    watch(Slot::OnDecrementBetPerLine, [=](int n) { add(fmt::format("OnDecrementBetPerLine {}", n)); });
    watch(Slot::OnSymbolReturningToPool, [=](platform::GameObject*) { add("OnSymbolReturningToPool"); });
    watch(SlotReel::OnReelDoneSpinning, [=](int r) { add(fmt::format("OnReelDoneSpinning {}", r)); });
  }

  // The lines whose event is one of the names, in order.
  std::vector<std::string> only(std::initializer_list<std::string_view> names) const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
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

  void clear() { lines.clear(); }

  std::vector<std::string> lines;

 private:
  template <class E, class F>
  void watch(E& event, F handler) {
    connections_.push_back(platform::connect(event, std::move(handler)));
  }
  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace slots::rig
