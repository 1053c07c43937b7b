#pragma once
// The player's money on one machine: the balance, the bet per line and the lines played, the
// totals paid in and out, and the win being counted into the balance (queue, shown rising in
// countingQueue by an integer tween). Values are stored in the device's preference store under
// keys that begin with the machine object's name M:
//
//   M_credits          the balance including any win still being counted off
//   M_betPerLineIndex  the index of the current bet in the machine's betsPerLine
//   M_betPerLine       the current bet (written, never read back)
//   M_linesPlayed      the lines played
//   M_betsPerLine<i>   1 when bet i may be chosen, else 0
//   M_pendingSpin      the spin under way with its bet and outcome, until it is paid (PendingSpin)
//
// Every save flushes the store, so a bet taken or a win awarded survives a crash; a bet and its
// spin's outcome are saved together, and so are that spin's win and its removal.
#include <cstdint>
#include <string>
#include <vector>

#include <optional>

#include "engine/machine/PendingSpin.h"
#include "engine/credits/Money.h"
#include "engine/credits/SlotCreditsConfig.h"
#include "platform/Component.h"
#include "platform/Tweens.h"

namespace slots {

class Slot;

class SlotCredits : public platform::Component, public SlotCreditsConfig {
 public:
  // Looks up the machine and restores the stored values.
  void awake() override;

  void setCredits(int creds);
  void depositCredits(int deposit);
  int withdrawCredits() const { return credits; }
  int totalCreditsReadout() const { return cappedSum(credits, countingQueue); }
  int totalCredits() const { return cappedSum(credits, queue); }
  // 64 bits: the largest bet times every line is far past an int.
  std::int64_t totalBet() const { return std::int64_t{linesPlayed} * betPerLine; }
  // A win still being counted off can already be bet (as far as the balance can hold it).
  bool canPlaceBet() const { return totalCredits() >= totalBet(); }

  // a + b, stopping at the ends of an int rather than wrapping round: a balance near the top
  // (only an edited preference file gets there) takes a win without turning negative.
  static int cappedSum(int a, int b) { return money::toInt(std::int64_t{a} + b); }
  // Takes the total bet (finishing a running count-off first); false and nothing changed when
  // the credits fall short.
  bool placeBet();
  // A spin's start: takes its bet unless free and stores the spin with its landing, in one save;
  // false and nothing changed when the credits fall short.
  bool takeSpin(bool freeSpin, const std::vector<std::vector<int>>& landing);
  // The landing of a spin that had none when it began (a supplied result), saved with it.
  void storeLanding(const std::vector<std::vector<int>>& landing);
  // The spin's end: strikes it off and pays won (awardWin) in one save.
  void settleSpin(std::int64_t won);
  // Gives back the bet of an owed spin that cannot be played, and strikes it off.
  void refundPendingSpin();
  // The spin taken and not yet paid (restored from the store when the machine is made).
  std::optional<PendingSpin> pendingSpin;

  // A spin's win is a 64-bit total, queued as far as an int reaches.
  void awardWin(std::int64_t amount);
  // A bonus paid through a count-off of its own (lastWin stays). Despite its name, addToTotalIn
  // adds the amount to totalOut: a bonus is money paid out, and the flag says whether it counts
  // towards the machine's return, as the stored totals have always had it.
  void awardBonus(int amount, bool addToTotalIn);
  void completedCreditTween();
  void completedBonusCreditTween();
  void finishCreditCount();

  // Cycle through the allowed bets and through 1 .. number of lines, wrapping at both ends.
  void incBetPerLine();
  void decBetPerLine();
  void incLinesPlayed();
  void decLinesPlayed();
  void betMaxPerLine();
  void enableBet(int index);
  void disableBet(int index);

  void save();
  // A stored bet index outside the bet list falls back to the default index, and a negative
  // stored balance to 0.
  void restore();

  int queue = 0;
  int countingQueue = 0;
  int lastWin = 0;
  // Running totals since the machine was made: 64-bit, since a long session at high bets passes
  // the range of an int.
  std::int64_t totalIn = 0;
  std::int64_t totalOut = 0;
  platform::TweenId creditsTween;
  Slot* slot = nullptr;

 private:
  Slot* machine();
  // Steps the bet index by +1 or -1 to the next allowed bet; false when none is allowed.
  bool stepBet(int direction);
  void changeBet(int direction);
  void changeLines(int direction);
  void setBetAllowed(int index, bool allowed);
  // Counts countingQueue up to amount; the completion is the bonus one when bonus is set.
  void beginCountOff(int amount, float seconds, bool bonus);
  int numberOfLines();
  const std::string& key(const char* suffix, std::string& cache);
  const std::string& betKey(std::size_t index);

  // Takes the bet: the balance and the total paid in; no save.
  void debitBet();
  void writePendingSpin();

  std::string keyCredits_, keyBetPerLineIndex_, keyBetPerLine_, keyLinesPlayed_, keyPendingSpin_;
  std::vector<std::string> keyBetsPerLine_;
};

}  // namespace slots
