#pragma once

namespace slots {

// The totals of one spin's evaluation. The adjusted total is read after each win's event, so
// it includes pays changed by event handlers; the machine pays that one.
struct SlotWinSpin {
  int totalWon = 0;
  int totalWonAdjusted = 0;
};

}  // namespace slots
