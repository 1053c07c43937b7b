#pragma once
// The themed machine's own listener on the machine event hub, on the machine's scene object:
// it writes the machine's progress to the machine's log (only with debugMode set), starts the
// symbols' "playwin" animation, awards every spin's total bet as experience, and pays the
// progressive jackpots: a "Jackpot" win of 5, 6 or 7 symbols pays the current jackpot for that
// count instead of its table pay, and that jackpot restarts.
#include <string>
#include <vector>

#include "engine/machine/SlotEnums.h"
#include "engine/reels/SlotScatterHitData.h"
#include "engine/outcome/SlotWinData.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace platform {
class GameObject;
}

namespace slots {
class Slot;
}

namespace velmora {

class HudReadouts;
class Leveling;
class JackpotMeters;

class SunportCallbacks : public platform::Component {
 public:
  // The set whose wins of kFirstJackpotMatches .. + 2 symbols pay the progressive jackpots.
  static constexpr std::string_view kJackpotSetName = "Jackpot";
  static constexpr int kFirstJackpotMatches = 5;

  slots::Slot* slot = nullptr;  // the machine on this object, looked up when enabled
  HudReadouts* deck = nullptr;   // carried for the scene; the HUD updates itself
  Leveling* leveling = nullptr;
  JackpotMeters* scatters = nullptr;

  void onEnable() override;
  void onDisable() override;

  void OnSlotStateChangeFrom(slots::SlotState state);
  void OnSlotStateChangeTo(slots::SlotState state);
  void OnSpinBegin(const slots::SlotWinDataRef& lastShown);
  void OnSpinInsufficentCredits();
  void OnSpinSnap();
  void OnSpinDone(std::int64_t totalWon, std::int64_t totalBet);
  void OnSpinDoneNoWins();
  void OnLineWinComputed(const slots::SlotWinDataRef& win);
  void OnLineWinDisplayed(const slots::SlotWinDataRef& win, bool isFirstLoop);
  void OnAllWinsComputed();
  void OnScatterSymbolLanded(platform::GameObject* symbol, int scatterCount);
  void OnScatterSymbolHit();
  void OnAnticipationScatterBegin();
  void OnLinkedSymbolLanded(int reel, const std::string& linkName);
  void OnWinDisplayedCycle();

  // "win line 0 :: set: Ball (0) paid: 50 matches: 3"
  static std::string winLineText(const slots::SlotWinData& win);

 private:
  // Re-prices the reported win when it is itself a jackpot win. The record is the one in the
  // evaluator's result list (records are shared), so the machine pays and counts off the
  // jackpot. Other wins of the spin, before or after it, are left as they are.
  void payJackpot(slots::SlotWinData& win);
  void log(std::string_view text) const;
  void logWin(const slots::SlotWinDataRef& win) const;

  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace velmora
