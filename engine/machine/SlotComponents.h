#pragma once

namespace slots {

class CreditCountUp;
class SlotCredits;
class SlotLines;
class SlotWins;

// The machine's sibling components, looked up once when the machine wakes. Any of them may be
// missing: the machine then skips what that component would do.
struct SlotComponents {
  SlotCredits* credits = nullptr;   // the wallet
  CreditCountUp* countUp = nullptr;  // a win counted into the balance readout
  SlotWins* wins = nullptr;          // the win display cycle
  SlotLines* lines = nullptr;        // the paylines drawn
};

}  // namespace slots
