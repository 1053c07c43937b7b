/*
 * Turns machine signals into lines of JSON. The watch hands each machine to attach, which
 * subscribes to its signals through listen. When a signal fires, the connection passes its
 * arguments through an ArgumentWriter and writes the line at once.
 */
#include "app/run/MachineEventLog.h"

#include <nlohmann/json.hpp>

#include "engine/display/SlotWins.h"
#include "engine/machine/Slot.h"
#include "platform/GameObject.h"

namespace velmora {
namespace {

using nlohmann::json;

json toJson(int v) { return v; }
json toJson(std::int64_t v) { return v; }
json toJson(bool v) { return v; }
json toJson(const std::string& v) { return v; }
json toJson(slots::SlotState v) { return std::string(slots::enumName(v)); }
json toJson(slots::SetsType v) { return std::string(slots::enumName(v)); }
// A null object becomes a JSON null, so it still holds its place in a list.
json toJson(const platform::GameObject* o) { return o ? json(o->name) : json(nullptr); }

json toJson(const slots::SlotScatterHitData& h) {
  return {{"wasAnticipating", h.wasAnticipating}, {"reel", h.reel},
          {"hits", h.hits},                       {"setType", toJson(h.setType)},
          {"setIndex", h.setIndex},               {"setName", h.setName},
          {"symbol", toJson(h.symbol)}};
}

// Arguments that name what stands on the reels are written with the machine's objects.
struct ArgumentWriter {
  // Each connection holds its own copy of the writer, and all copies refer to the same machine,
  // whose display is read when the signal fires.
  const slots::Slot& slot;

  // Takes the types that have no overload of their own below; on an equal match the compiler
  // prefers the overload that is not a template.
  template <class T>
  json operator()(const T& v) const {
    return toJson(v);
  }
  json operator()(const slots::SpinWin& w) const {
    // Without a display each cell is written as null, so three cells give [null,null,null] and the
    // list keeps the length of the win's cells.
    const slots::SlotWins* display = slot.refs().wins;
    json symbols = json::array();
    for (const slots::Cell& cell : w.cells) symbols.push_back(toJson(display ? display->objectAt(cell) : nullptr));
    return {{"lineNumber", w.lineNumber}, {"paid", w.paid},          {"matches", w.matches},
            {"setType", toJson(w.setType)}, {"setIndex", w.setIndex}, {"setName", w.setName},
            {"readout", w.readout},       {"symbols", std::move(symbols)}};
  }
  json operator()(const slots::SpinWin* w) const { return w ? (*this)(*w) : json(nullptr); }
  // The field names differ from the members: a tableTotal of 40 and a total of 80 give
  // {"totalWon":40,"totalWonAdjusted":80}.
  json operator()(const slots::SpinOutcome& o) const {
    return {{"totalWon", o.tableTotal}, {"totalWonAdjusted", o.total}};
  }
};

}  // namespace

// The watch calls attach from its own constructor when a scene is already there. It is therefore
// declared last, after the stream, clock and connection list that attach and its lines use.
MachineEventLog::MachineEventLog(platform::Stage& stage, std::ostream& out, std::function<double()> now)
    : out_(out), now_(std::move(now)), watch_(stage, [this](slots::Slot& slot) { attach(slot); }) {}

// The name is kept as a bare pointer, so it must outlive the connection, as a string literal does.
// A signal without arguments gives an empty "args" list.
template <class Signal, class ToJson>
void MachineEventLog::listen(Signal& signal, const char* name, ToJson toJson) {
  connections_.push_back(platform::connect(signal, [this, name, toJson](const auto&... args) {
    json line = {{"t", now_()}, {"event", name}, {"args", json::array({toJson(args)...})}};
    // Flushing each line keeps what was logged so far if the run ends abruptly.
    out_ << line.dump() << '\n' << std::flush;
  }));
}

// Connections are only added here, so every machine of a scene is logged. The quoted names are
// what a reader of the log matches; renaming a signal in the code leaves them as they are.
void MachineEventLog::attach(slots::Slot& slot) {
  slots::SlotSignals& s = slot.signals();
  const ArgumentWriter w{slot};
  listen(s.OnSlotStateChangeFrom, "OnSlotStateChangeFrom", w);
  listen(s.OnSlotStateChangeTo, "OnSlotStateChangeTo", w);
  listen(s.OnSpinBegin, "OnSpinBegin", w);
  listen(s.OnSpinInsufficentCredits, "OnSpinInsufficentCredits", w);
  listen(s.OnReelLand, "OnReelLand", w);
  listen(s.OnReelDoneSpinning, "OnReelDoneSpinning", w);
  listen(s.OnSpinSnap, "OnSpinSnap", w);
  listen(s.OnLineWinComputed, "OnLineWinComputed", w);
  listen(s.OnLinkedSymbolLanded, "OnLinkedSymbolLanded", w);
  listen(s.OnSpinOutcome, "OnSpinOutcome", w);
  listen(s.OnSpinDone, "OnSpinDone", w);
  listen(s.OnSpinDoneNoWins, "OnSpinDoneNoWins", w);
  listen(s.OnAllWinsComputed, "OnAllWinsComputed", w);
  listen(s.OnBeginCreditWinCountOff, "OnBeginCreditWinCountOff", w);
  listen(s.OnBeginCreditBonusCountOff, "OnBeginCreditBonusCountOff", w);
  listen(s.OnCompletedCreditCountOff, "OnCompletedCreditCountOff", w);
  listen(s.OnCompletedBonusCreditCountOff, "OnCompletedBonusCreditCountOff", w);
  listen(s.OnLineWinDisplayed, "OnLineWinDisplayed", w);
  listen(s.OnBeginDelayBetweenLineWinDisplayed, "OnBeginDelayBetweenLineWinDisplayed", w);
  listen(s.OnScatterSymbolHit, "OnScatterSymbolHit", w);
  listen(s.OnScatterSymbolLanded, "OnScatterSymbolLanded", w);
  listen(s.OnAnticipationScatterBegin, "OnAnticipationScatterBegin", w);
  listen(s.OnWinDisplayedCycle, "OnWinDisplayedCycle", w);
  listen(s.OnIncrementLinesPlayed, "OnIncrementLinesPlayed", w);
  listen(s.OnDecrementLinesPlayed, "OnDecrementLinesPlayed", w);
  listen(s.OnIncrementBetPerLine, "OnIncrementBetPerLine", w);
  listen(s.OnDecrementBetPerLine, "OnDecrementBetPerLine", w);
  listen(s.OnSymbolReturningToPool, "OnSymbolReturningToPool", w);
}

}  // namespace velmora
