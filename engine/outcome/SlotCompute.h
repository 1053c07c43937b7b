#pragma once
// The machine's win evaluator: reads the symbols standing on the stopped reels and finds the
// best win of every played payline, then the scatter wins and the linked-symbol landings.
// Each win is appended to lineResultData and announced through the machine's win-computed
// event before the next one is looked for.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/machine/SetPays.h"
#include "engine/outcome/SlotWinData.h"
#include "engine/outcome/SlotWinSpin.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace slots {

class Slot;

class SlotCompute : public platform::Component {
 public:
  void start() override;

  // Evaluates the stopped reels; returns a copy of the totals.
  SlotWinSpin calculateAllLinesWins();
  // Records the best win of one payline; returns its pay (before any handler re-priced it),
  // 0 when the line has no win.
  std::int64_t calculatePayForLine(int lineNumber);
  void calculateScatterPays();
  void calculateLinkedSymbols();

  std::vector<SlotWinDataRef> lineResultData;  // the last evaluated spin's wins, in order found
  SlotWinSpin slotWinSpin;
  const Slot* slot = nullptr;  // the machine: read, never written

 private:
  // Scatter sets pay from this many symbols in the window, whatever their tables say.
  static constexpr int kScatterThreshold = 3;

  const Slot* machine();
  // Fills cells_ and cellSymbols_ with the line's cells; false (reported) for a line that leaves
  // the reels.
  bool readLine(int lineNumber);
  // The set's pay table and name; a missing entry is reported and yields none.
  const SetPays* paysOf(int setIndex);
  std::string nameOfSet(int setIndex);
  // Appends the win, adds it to both totals around its event.
  void record(SlotWinDataRef win);
  // Writes a broken-configuration message unless the same one was written in this evaluation.
  void reportOnce(std::string message);

  // Reused from line to line so that an evaluation without wins allocates nothing.
  std::vector<platform::GameObject*> cells_;
  std::vector<int> cellSymbols_;
  std::vector<std::string> reported_;  // messages written in the evaluation under way
};

}  // namespace slots
