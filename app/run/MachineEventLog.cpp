#include "app/run/MachineEventLog.h"

#include <nlohmann/json.hpp>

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
json toJson(const platform::GameObject* o) { return o ? json(o->name) : json(nullptr); }

json toJson(const slots::SlotWinDataRef& w) {
  if (!w) return nullptr;
  json symbols = json::array();
  for (const platform::GameObject* s : w->symbols) symbols.push_back(toJson(s));
  return {{"lineNumber", w->lineNumber}, {"paid", w->paid},          {"matches", w->matches},
          {"setType", toJson(w->setType)}, {"setIndex", w->setIndex}, {"setName", w->setName},
          {"readout", w->readout},       {"symbols", std::move(symbols)}};
}

json toJson(const slots::SlotWinSpin& s) {
  return {{"totalWon", s.totalWon}, {"totalWonAdjusted", s.totalWonAdjusted}};
}

json toJson(const slots::SlotScatterHitData& h) {
  return {{"wasAnticipating", h.wasAnticipating}, {"reel", h.reel},
          {"hits", h.hits},                       {"setType", toJson(h.setType)},
          {"setIndex", h.setIndex},               {"setName", h.setName},
          {"symbol", toJson(h.symbol)}};
}

}  // namespace

template <class... A>
void MachineEventLog::listen(platform::Event<A...>& event, const char* name) {
  connections_.push_back(platform::connect(event, [this, name](A... args) {
    json line = {{"t", now_()}, {"event", name}, {"args", json::array({toJson(args)...})}};
    out_ << line.dump() << '\n' << std::flush;
  }));
}

MachineEventLog::MachineEventLog(std::ostream& out, std::function<double()> now)
    : out_(out), now_(std::move(now)) {
  using S = slots::Slot;
  listen(S::OnSlotStateChangeFrom, "OnSlotStateChangeFrom");
  listen(S::OnSlotStateChangeTo, "OnSlotStateChangeTo");
  listen(S::OnSpinBegin, "OnSpinBegin");
  listen(S::OnSpinInsufficentCredits, "OnSpinInsufficentCredits");
  listen(S::OnReelLand, "OnReelLand");
  listen(S::OnSpinSnap, "OnSpinSnap");
  listen(S::OnSpinDone, "OnSpinDone");
  listen(S::OnSpinDoneNoWins, "OnSpinDoneNoWins");
  listen(S::OnBeginCreditWinCountOff, "OnBeginCreditWinCountOff");
  listen(S::OnBeginCreditBonusCountOff, "OnBeginCreditBonusCountOff");
  listen(S::OnCompletedCreditCountOff, "OnCompletedCreditCountOff");
  listen(S::OnCompletedBonusCreditCountOff, "OnCompletedBonusCreditCountOff");
  listen(S::OnLineWinComputed, "OnLineWinComputed");
  listen(S::OnLineWinDisplayed, "OnLineWinDisplayed");
  listen(S::OnBeginDelayBetweenLineWinDisplayed, "OnBeginDelayBetweenLineWinDisplayed");
  listen(S::OnAllWinsComputed, "OnAllWinsComputed");
  listen(S::OnLinkedSymbolLanded, "OnLinkedSymbolLanded");
  listen(S::OnScatterSymbolHit, "OnScatterSymbolHit");
  listen(S::OnScatterSymbolLanded, "OnScatterSymbolLanded");
  listen(S::OnAnticipationScatterBegin, "OnAnticipationScatterBegin");
  listen(S::OnWinDisplayedCycle, "OnWinDisplayedCycle");
  listen(S::OnIncrementLinesPlayed, "OnIncrementLinesPlayed");
  listen(S::OnDecrementLinesPlayed, "OnDecrementLinesPlayed");
  listen(S::OnIncrementBetPerLine, "OnIncrementBetPerLine");
  listen(S::OnDecrementBetPerLine, "OnDecrementBetPerLine");
  listen(S::OnSymbolReturningToPool, "OnSymbolReturningToPool");
}

}  // namespace velmora
