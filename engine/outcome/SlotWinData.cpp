#include "engine/outcome/SlotWinData.h"

#include "platform/services/NumberFormat.h"
#include "platform/services/TextCase.h"

namespace slots {

std::string SlotWinData::readoutOf(int matches, std::string_view setName, std::string_view where, std::int64_t paid) {
  std::string text = std::to_string(matches);
  text += ' ';
  text += setName;
  text += where;
  text += " PAYS ";
  return platform::upperCased(text) + platform::formatN0(paid);
}

// A re-priced win no longer says where it lay: a jackpot pays the same however it was found.
void SlotWinData::setPaid(std::int64_t pay) {
  paid = pay;
  readout = readoutOf(matches, setName, "", pay);
}

}  // namespace slots
