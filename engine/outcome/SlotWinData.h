#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/SlotEnums.h"

namespace platform {
class GameObject;
}

namespace slots {

// One computed win, line or scatter.
class SlotWinData {
 public:
  explicit SlotWinData(int line) : lineNumber(line) {}

  // Replaces the pay (event handlers re-price wins) and rewrites the readout to match.
  void setPaid(std::int64_t pay);
  // The one style of every readout, "3 HOT DOG ON LINE 2 PAYS 1,000": the matches, the set's
  // name upper-cased, where it lies (" ON LINE 2", " SCATTER" or nothing), the pay.
  static std::string readoutOf(int matches, std::string_view setName, std::string_view where, std::int64_t paid);

  int lineNumber;          // -1 for a scatter win
  std::int64_t paid = 0;  // a table entry times the bet: 64 bits
  int matches = 0;
  SetsType setType = SetsType::normal;
  int setIndex = 0;
  std::string setName;
  std::string readout;
  std::vector<platform::GameObject*> symbols;  // the cells that make the win
};

// The result list, event handlers and the win display all hold the same record.
using SlotWinDataRef = std::shared_ptr<SlotWinData>;

}  // namespace slots
