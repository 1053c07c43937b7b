/*
 * Adds the machine's spins, bets and wins to the totals in PlaySession through two signal
 * connections made at start, and the frame time on each update. The label is then rewritten from
 * those totals when a displayed figure differs.
 */
#include "game/hud/SessionFigures.h"

#include "engine/credits/SlotCredits.h"
#include "engine/machine/Slot.h"
#include "game/progress/PlaySession.h"
#include "platform/services/NumberFormat.h"

namespace velmora {

void SessionFigures::start() {
  if (SlotGame) {
    // The handler below keeps this pointer, so the wallet must outlive the connection.
    const slots::SlotCredits* wallet = SlotGame->refs().credits;
    // The machine stores a spin with its bet (none for a free spin) before the spin begins.
    spinBegun_ = platform::connect(SlotGame->signals().OnSpinBegin, [wallet](const slots::SpinWin*) {
      ++PlaySession::Spins;
      if (wallet && wallet->pendingSpin) PlaySession::Staked += wallet->pendingSpin->bet;
    });
    spinDone_ = platform::connect(SlotGame->signals().OnSpinDone, [](std::int64_t won, std::int64_t) { PlaySession::Won += won; });
  }
  show();
}

void SessionFigures::update(float dt) {
  PlaySession::SecondsPlayed += dt;
  show();
}

void SessionFigures::show() {
  // The cast drops the fraction: 12.9 seconds compares as 12, so frames within a second match.
  const Shown now{static_cast<std::int64_t>(PlaySession::SecondsPlayed), PlaySession::Spins,
                  PlaySession::ResultOfPlay(), PlaySession::BonusesReceived};
  // shown_ starts at -1 seconds, so the first call writes even when all totals are zero.
  if (!SessionText || now == shown_) return;
  shown_ = now;
  SessionText->text = text();
}

std::string SessionFigures::text() {
  return "Played " + PlaySession::clockText(PlaySession::SecondsPlayed) + "   Spins " +
         platform::formatN0(PlaySession::Spins) + "\nResult of play " +
         PlaySession::signedText(PlaySession::ResultOfPlay()) + "\nBonuses " +
         PlaySession::signedText(PlaySession::BonusesReceived);
}

}  // namespace velmora
