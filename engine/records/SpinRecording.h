#pragma once
// Reads a stopped spin off the machine for its game record: the visible grid from the reels and
// every win of the evaluation as paid (event handlers may have re-priced them).
#include "engine/records/GameRecord.h"

namespace slots {

class Slot;

RecordedSpin recordSpin(const Slot& slot, bool free);

}  // namespace slots
