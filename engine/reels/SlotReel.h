#pragma once
// One reel of a machine: the column of symbol objects standing on it, the weighted draw of each
// new top symbol, and the motion. A spin moves the whole reel object down one pitch at a time
// with chained tweens; after each step the bottom symbol leaves and a new one enters at the
// top, until the step count runs out (or a snap shortens it), then one eased step brings the
// reel to rest. While it stops it raises the scatter events and can lengthen the reels to its
// right (anticipation).
//
// Column rows count from the top, hidden rows included: 0 .. reelIndent - 1 above the window,
// reelIndent .. reelHeight - reelIndent - 1 visible, the rest below.
#include <vector>

#include "engine/machine/SlotConfig.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace slots {

class Slot;
class SlotPools;

class SlotReel : public platform::Component {
 public:
  // Layout and, when the column is empty, the first fill.
  void onEnable() override;

  // Strip.
  // The reel's running weight totals, worked out when it is laid out: the machine's weights never
  // change once it is made.
  void cacheSymbolFrequency();
  // The symbol index for the next top cell: a linked symbol's next part, or a weighted draw
  // that skips inactive symbols, symbols over their limits and linked parts other than bottoms.
  // These cells only pass by (or fill the reel when it is made): they come from the reels' own
  // generator, never the machine's, so they cannot change an outcome.
  int getSymbol();
  // The column's cells, top first.
  std::vector<int> columnCells() const;
  // Where the reel comes to rest in the next spin, decided before it moves, with the machine's
  // random source: as many steps as the column has cells, each dropping the bottom cell and
  // drawing a new top one against the column's other cells (the per-reel limit) and onAll, the
  // count of each symbol on every reel (the total limit), which it keeps up to date.
  std::vector<int> decideLanding(std::vector<int>& onAll) const;
  int getSymbolCountCurrentlyOnReel(int index) const;
  void createSymbol(int slotIndex);
  platform::GameObject* getFromPool(int symbolIndex);

  // Motion.
  void spinReel(float spinTime);
  void snapReel();
  void OnNextSymbol();
  void OnReelStopped();
  void returnToPool();
  void detatchBackgrounds();
  void retatchBackgrounds();
  // Between spinReel and the end of OnReelStopped's done report.
  bool isSpinning() const { return spinning_; }
  // Spinning and not yet in its last, eased step: more steps can still be added.
  bool stepping() const { return spinning_ && !stopped; }

  // Scatters.
  void checkScatterLanded();
  void inlineScatterCalc();

  int reelIndex = 0;  // 1 = leftmost
  // The column the spin under way lands on, top first (-1: any cell); empty when none is set.
  // Set by the machine.
  std::vector<int> landing;
  Slot* slot = nullptr;         // the machine the reel reports to
  SlotPools* pools = nullptr;   // the machine's pools, which the reel takes symbols from
  std::vector<platform::GameObject*> symbols;  // index 0 is the top
  std::vector<int> cumulativeFrequencyList;
  int totalFrequency = 0;
  int lastSelected = 0;
  int symbolsSpinRemaining = 0;

  float speed = 0.0f;  // seconds per step
  bool snapped = false;
  bool stopped = false;
  bool anticipation = false;  // steps take half as long; set by the reel to the left
  float symbolHeight = 0.0f;
  float symbolWidth = 0.0f;
  float symbolPadding = 0.0f;
  float reelPadding = 0.0f;
  float heightOffset = 0.0f;
  float widthOffset = 0.0f;
  std::vector<platform::GameObject*> symbolsChildren;  // lifted off the symbols at rest
  std::vector<platform::GameObject*> symbolsParents;   // where each came from, in step

 private:
  const SlotConfig& rules() const;
  // Measures the first symbol and places the reel; false when set-up cannot go on.
  bool layout();
  void removeBottomSymbol();
  // The local height of a symbol standing in that slot, as the reel stands now.
  float slotLocalY(int slotIndex) const;
  // Back to where the reel was laid out, every symbol exactly in its slot.
  void restAtHome();
  // Moves the reel down one pitch and chains the next step.
  void nextStep();
  // The supplied cell for the row being created, or -1 when none applies.
  int suppliedCell() const;
  // Whether the drawn position p may be accepted, given how often it stands on this reel and on
  // all reels.
  template <class OnReel, class OnAll>
  bool acceptable(int p, OnReel onReel, OnAll onAll) const;
  // The next cell after the cell `previous`, drawn with random(1, total + 1).
  template <class OnReel, class OnAll, class Random>
  int nextCell(int& previous, OnReel onReel, OnAll onAll, Random random) const;

  bool spinning_ = false;
  float homeY_ = 0.0f;  // the reel's world height when it was laid out
  std::vector<platform::GameObject*> childScratch_;  // reused by detatchBackgrounds
};

}  // namespace slots
