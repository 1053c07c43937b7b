#include "game/hud/SessionFigures.h"

#include "engine/credits/SlotCredits.h"
#include "engine/machine/SlotEvents.h"
#include "game/progress/PlaySession.h"
#include "platform/services/NumberFormat.h"

namespace velmora {

void SessionFigures::start() {
  if (Credits) PlaySession::BeginIfNew(Credits->totalCredits());
  spinBegun_ = platform::connect(slots::SlotEvents::OnSpinBegin, [](const slots::SlotWinDataRef&) { ++PlaySession::Spins; });
  if (SessionText) SessionText->text = text();
}

void SessionFigures::update(float dt) {
  PlaySession::SecondsPlayed += dt;
  if (SessionText) SessionText->text = text();
}

std::string SessionFigures::text() const {
  const std::int64_t balance = Credits ? Credits->totalCredits() : PlaySession::StartBalance;
  return "Played " + PlaySession::clockText(PlaySession::SecondsPlayed) + "   Spins " +
         platform::formatN0(PlaySession::Spins) + "\nNet " + PlaySession::signedText(PlaySession::Net(balance));
}

}  // namespace velmora
