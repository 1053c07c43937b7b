#pragma once
// The three progressive jackpots, paid for 5, 6 and 7 "Jackpot" symbols. They creep up while
// the game screen runs (each frame has 49 chances in 9999 of raising one of them by 1) and
// restart at 1000, 10000 and 100000 once paid. They are written to the store under "Scatter5",
// "Scatter6" and "Scatter7" every frame, made durable by the game's regular saves, and read
// back at start when the machine's credits are persistent.
#include <array>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace slots {
class Slot;
}

namespace velmora {

class JackpotMeters : public platform::Component {
 public:
  static constexpr std::array<std::string_view, 3> kKeys{"Scatter5", "Scatter6", "Scatter7"};
  static constexpr std::array<int, 3> kRestartValues{1000, 10000, 100000};

  std::array<int, 3> scatters = kRestartValues;
  std::array<int, 3> scatterResets = kRestartValues;
  slots::Slot* slot = nullptr;
  // The scene object of the machine whose persistence these jackpots share.
  std::string machineName = "Sunport";

  // i is 0, 1 or 2: the jackpot for 5, 6 or 7 symbols.
  int GetScatter(int i) const { return scatters[static_cast<std::size_t>(i)]; }
  void ResetScatter(int i) { scatters[static_cast<std::size_t>(i)] = scatterResets[static_cast<std::size_t>(i)]; }
  // Writes the three values to the store (without flushing it).
  void SaveScatters();

  void start() override;
  void update(float dt) override;
};

}  // namespace velmora
