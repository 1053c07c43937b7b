#pragma once
// The player's money on one machine, the wallet: the balance, the bet per line and the lines
// played, which bets may be chosen, the totals paid in and out, and the spin owed to the player.
// The machine changes it through the operations below; the count of a win into the readout is
// the display's (CreditCountUp). Values are stored in the device's preference store under keys
// that begin with the machine object's name M:
//
//   M_credits          the balance (a win being counted into the readout included)
//   M_betPerLineIndex  the index of the current bet in the machine's betsPerLine
//   M_betPerLine       the current bet (written, never read back)
//   M_linesPlayed      the lines played
//   M_betsPerLine<i>   1 when bet i may be chosen, else 0
//   M_pendingSpin      the spin under way with its bet and outcome, until it is paid (PendingSpin)
//
// Every save flushes the store, so a bet taken or a win awarded survives a crash; a bet and its
// spin's outcome are saved together, and so are that spin's win and its removal.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/credits/Money.h"
#include "engine/credits/SlotCreditsConfig.h"
#include "engine/machine/PendingSpin.h"
#include "platform/Component.h"

namespace slots {

class Slot;

class SlotCredits : public platform::Component, public SlotCreditsConfig {
 public:
  // Looks up the machine and restores the stored values.
  void awake() override;

  // The balance.
  int totalCredits() const { return credits; }
  // 64 bits: the largest bet times every line is far past an int.
  std::int64_t totalBet() const { return std::int64_t{linesPlayed} * betPerLine; }
  bool canPlaceBet() const { return totalCredits() >= totalBet(); }

  // a + b, stopping at the ends of an int rather than wrapping round: a balance near the top
  // (only an edited preference file gets there) takes a win without turning negative.
  static int cappedSum(int a, int b) { return money::toInt(std::int64_t{a} + b); }
  // Sets the balance (a run that measures the machine plays from a bankroll of its own); not saved.
  void setCredits(int creds);
  // A prize paid straight into the balance (bonus games, the daily bonus); not saved.
  void depositCredits(int deposit);
  // Takes the total bet and saves; false and nothing changed when the credits fall short.
  bool placeBet();
  // A spin's start: takes its bet unless free and stores the spin with its landing, in one save;
  // false and nothing changed when the credits fall short.
  bool takeSpin(bool freeSpin, const std::vector<std::vector<int>>& landing);
  // The landing of a spin that had none when it began (a supplied result), saved with it.
  void storeLanding(const std::vector<std::vector<int>>& landing);
  // The spin's end: no spin is owed any more (saved with the pay that follows).
  void strikeOffPendingSpin();
  // Gives back the bet of an owed spin that cannot be played, and strikes it off.
  void refundPendingSpin();
  // The spin taken and not yet paid (restored from the store when the machine is made).
  std::optional<PendingSpin> pendingSpin;

  // A spin's win into the balance, as far as an int reaches; it is the last win. Returns what
  // was paid. Not saved.
  int payWin(std::int64_t amount);
  // A bonus into the balance (lastWin stays); countsTowardsReturn books it as paid out, as the
  // stored totals have always had it. Not saved.
  void payBonus(int amount, bool countsTowardsReturn);

  // The next allowed bet up (+1) or down (-1), wrapping; false (and a configuration error) when
  // no bet is allowed.
  bool stepBet(int direction);
  // The lines played one up or down, wrapping through 1 .. lines; the new count.
  int stepLines(int direction, int lines);
  // The highest allowed bet (the first of equals); not saved.
  void betMaxPerLine();
  // Whether bet i may be chosen; saved.
  void enableBet(int index);
  void disableBet(int index);
  bool betAllowed(std::size_t index) const { return index < allowed_.size() && allowed_[index]; }

  void save();
  // A stored bet index outside the bet list falls back to the default index, and a negative
  // stored balance to 0.
  void restore();

  int lastWin = 0;
  // Running totals since the machine was made: 64-bit, since a long session at high bets passes
  // the range of an int.
  std::int64_t totalIn = 0;
  std::int64_t totalOut = 0;

 private:
  Slot* machine();
  // Takes the total bet from the balance into the total paid in; not saved.
  void debitBet();
  void setBetAllowed(int index, bool allowed);
  const std::string& key(const char* suffix, std::string& cache);
  const std::string& betKey(std::size_t index);
  void writePendingSpin();

  Slot* slot_ = nullptr;
  std::vector<bool> allowed_;  // by bet index: whether the bet may be chosen
  std::string keyCredits_, keyBetPerLineIndex_, keyBetPerLine_, keyLinesPlayed_, keyPendingSpin_;
  std::vector<std::string> keyBetsPerLine_;
};

}  // namespace slots
