#pragma once

namespace slots {

class SlotCredits;
class SlotWins;
class SlotCompute;
class SlotLines;

// The machine's four sibling components, looked up once when the machine is created. Any of
// them may be missing: the machine then skips what that component would do.
struct SlotComponents {
  SlotCredits* credits = nullptr;
  SlotWins* wins = nullptr;
  SlotCompute* compute = nullptr;
  SlotLines* lines = nullptr;
};

}  // namespace slots
