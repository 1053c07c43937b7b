// Saving and restoring SlotCredits in the device's preference store.
#include <algorithm>
#include <string>

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "platform/GameObject.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/Services.h"

namespace slots {

// Keys are built once: saving happens on every bet and every win.
const std::string& SlotCredits::key(const char* suffix, std::string& cache) {
  if (cache.empty()) cache = gameObject().name + suffix;
  return cache;
}

const std::string& SlotCredits::betKey(std::size_t index) {
  while (keyBetsPerLine_.size() <= index) {
    keyBetsPerLine_.push_back(gameObject().name + "_betsPerLine" + std::to_string(keyBetsPerLine_.size()));
  }
  return keyBetsPerLine_[index];
}

void SlotCredits::writePendingSpin() {
  platform::PreferenceStore& prefs = *services().prefs;
  const std::string& k = key("_pendingSpin", keyPendingSpin_);
  if (pendingSpin) {
    prefs.setString(k, pendingSpin->toText());
  } else {
    prefs.deleteKey(k);
  }
}

void SlotCredits::save() {
  platform::PreferenceStore& prefs = *services().prefs;
  // The win being counted off is already the player's: a crash before the count-off ends must
  // not lose it.
  prefs.setInt(key("_credits", keyCredits_), totalCredits());
  prefs.setInt(key("_betPerLineIndex", keyBetPerLineIndex_), betPerLineIndex);
  prefs.setInt(key("_betPerLine", keyBetPerLine_), betPerLine);
  prefs.setInt(key("_linesPlayed", keyLinesPlayed_), linesPlayed);
  for (std::size_t i = 0; i < allowed_.size(); ++i) prefs.setInt(betKey(i), allowed_[i] ? 1 : 0);
  prefs.flush();
}

void SlotCredits::restore() {
  if (machine() == nullptr) return;
  const std::vector<BetOption>& bets = slot_->definition().betsPerLine;
  allowed_.clear();
  for (const BetOption& bet : bets) allowed_.push_back(bet.canBet);
  const auto validIndex = [&](int index) { return index >= 0 && index < static_cast<int>(bets.size()); };
  if (!persistant) {
    if (!validIndex(betPerLineDefaultIndex)) {
      slot_->logConfigError("Your machine default bet per line index is greater than the actual bets per line");
      return;
    }
    betPerLine = bets[static_cast<std::size_t>(betPerLineDefaultIndex)].value;
    betPerLineIndex = betPerLineDefaultIndex;
    return;
  }

  slot_->log("restoring slot settings");
  const platform::PreferenceStore& prefs = *services().prefs;
  credits = prefs.getInt(key("_credits", keyCredits_), credits);
  if (credits < 0) {
    slot_->logError("stored credits " + std::to_string(credits) + " are negative; the balance starts at 0");
    credits = 0;
  }
  betPerLineIndex = prefs.getInt(key("_betPerLineIndex", keyBetPerLineIndex_), betPerLineIndex);
  if (!validIndex(betPerLineIndex)) {
    // The machine's bets changed since the value was stored (or it was damaged).
    slot_->logError("stored bet index " + std::to_string(betPerLineIndex) + " is not one of the " +
                   std::to_string(bets.size()) + " bets; using the default bet");
    betPerLineIndex = validIndex(betPerLineDefaultIndex) ? betPerLineDefaultIndex : 0;
  }
  if (!bets.empty()) betPerLine = bets[static_cast<std::size_t>(betPerLineIndex)].value;
  linesPlayed = prefs.getInt(key("_linesPlayed", keyLinesPlayed_), linesPlayed);
  if (prefs.hasKey(key("_pendingSpin", keyPendingSpin_))) {
    pendingSpin = PendingSpin::fromText(prefs.getString(keyPendingSpin_));
    // Damage: nothing says what was bet, so nothing can be given back.
    if (!pendingSpin) slot_->logError("the stored spin owed from before cannot be read; it is dropped");
  }
  for (std::size_t i = 0; i < bets.size(); ++i) allowed_[i] = prefs.getInt(betKey(i), allowed_[i] ? 1 : 0) == 1;
  const int lines = static_cast<int>(slot_->definition().lines.size());
  linesPlayed = std::min(linesPlayed, lines);
  if (linesPlayed < 1 && lines >= 1) {
    // Fewer than one line would make the total bet 0 or negative, and a spin pay for playing.
    slot_->logError("stored lines played " + std::to_string(linesPlayed) + " is below 1; playing 1 line");
    linesPlayed = 1;
  }
}

}  // namespace slots
