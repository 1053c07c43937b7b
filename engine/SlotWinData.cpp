#include "engine/SlotWinData.h"

namespace slots {

void SlotWinData::setPaid(std::int64_t pay) {
  paid = pay;
  // Mixed case on purpose: the evaluator's own readouts are upper-cased, re-priced ones are not.
  readout = std::to_string(matches) + " " + setName + " pays " + std::to_string(pay);
}

}  // namespace slots
