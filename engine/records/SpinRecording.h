#pragma once
// A published spin outcome as its game record keeps it: the visible grid and every win as paid
// (the game may have priced some), with the cells of each that lie in the window.
#include "engine/outcome/SpinOutcome.h"
#include "engine/records/GameRecord.h"

namespace slots {

RecordedSpin recordSpin(const SpinOutcome& outcome, bool free);

}  // namespace slots
