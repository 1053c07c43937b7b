#include "game/hud/SessionFigures.h"

#include "engine/credits/SlotCredits.h"
#include "engine/machine/Slot.h"
#include "game/progress/PlaySession.h"
#include "platform/services/NumberFormat.h"

namespace velmora {

void SessionFigures::start() {
  const slots::SlotCredits* wallet = SlotGame ? SlotGame->refs().credits : nullptr;
  if (wallet) PlaySession::BeginIfNew(wallet->totalCredits());
  if (SlotGame) spinBegun_ = platform::connect(SlotGame->signals().OnSpinBegin, [](const slots::SpinWin*) { ++PlaySession::Spins; });
  if (SessionText) SessionText->text = text();
}

void SessionFigures::update(float dt) {
  PlaySession::SecondsPlayed += dt;
  if (SessionText) SessionText->text = text();
}

std::string SessionFigures::text() const {
  const slots::SlotCredits* wallet = SlotGame ? SlotGame->refs().credits : nullptr;
  const std::int64_t balance = wallet ? wallet->totalCredits() : PlaySession::StartBalance;
  return "Played " + PlaySession::clockText(PlaySession::SecondsPlayed) + "   Spins " +
         platform::formatN0(PlaySession::Spins) + "\nNet " + PlaySession::signedText(PlaySession::Net(balance));
}

}  // namespace velmora
