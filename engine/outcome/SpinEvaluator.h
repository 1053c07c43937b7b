#pragma once
// The one evaluator of a spin: from a machine's rules, the grid it shows and the wager, every
// win of the played paylines (the best set of each line), then the scatter wins and the linked
// symbols standing whole. It reads plain data only, so the machine, the tools and the tests score
// a grid the same way without a stage. The game's pricing and awards come in through
// OutcomeFeatures.
//
// Rules as the running machine has always paid them: a line pays the longest run from its first
// reel of one set's symbols (wilds standing in where the set allows them), taken over only by a
// run at least as long that pays strictly more, so the order of the sets can decide; scatter sets
// stay off the lines, count anywhere in the window and pay from 3; a count beyond a scatter
// set's pay table ends the scatter evaluation.
#include "engine/machine/SlotConfig.h"
#include "engine/outcome/OutcomeFeatures.h"
#include "engine/outcome/SpinOutcome.h"

namespace slots {

class SpinEvaluator {
 public:
  // The rules must outlive the evaluator.
  explicit SpinEvaluator(const SlotConfig& rules) : rules_(rules) {}

  // columns: each reel's whole column, top first, hidden rows included (paylines may cross them);
  // a cell outside the symbol list (or -1) matches nothing.
  SpinOutcome evaluate(const Columns& columns, const Wager& wager, const OutcomeFeatures* features = nullptr) const;
  // The columns that show the grid in the window, with nothing (-1) in the hidden rows.
  Columns columnsOf(const Grid& grid) const;

  // Scatter sets pay from this many symbols in the window, whatever their tables say.
  static constexpr int kScatterThreshold = 3;

 private:
  class Pass;
  const SlotConfig& rules_;
};

// The window of whole columns: visibleRows rows from reelIndent down; -1 where a column is short.
Grid windowOf(const Columns& columns, int reelIndent, int visibleRows);

}  // namespace slots
