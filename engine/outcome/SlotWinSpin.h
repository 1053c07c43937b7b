#pragma once
#include <cstdint>

namespace slots {

// The totals of one spin's evaluation. The adjusted total is read after each win's event, so
// it includes pays changed by event handlers; the machine pays that one.
struct SlotWinSpin {
  std::int64_t totalWon = 0;
  std::int64_t totalWonAdjusted = 0;
};

}  // namespace slots
