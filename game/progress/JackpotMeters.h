#pragma once
// The three progressive jackpots, paid for 5, 6 and 7 "Jackpot" symbols. Each meter counts in
// units of the bet per line: a win pays the meter times the bet per line it was played at, so a
// meter is worth the same share of the stake at every bet. Every bet taken feeds each meter its
// share (the machine file's contributionPercent of the total bet, that is percent / 100 x lines
// played units); nothing else moves them, neither time nor frames. Paid, a meter restarts at its
// value (1,000, 10,000 and 100,000 unless the file says otherwise).
//
// Stored when a bet feeds them, in the same save as the bet, under "Scatter5", "Scatter6" and
// "Scatter7" (whole units) and "Scatter5Part" .. (the millionths of a unit), and read back at start
// when the machine's credits are persistent. The machine saves a meter's restart with the win it
// pays.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/outcome/FeatureRules.h"
#include "engine/outcome/SpinOutcome.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace slots {
class Slot;
}

namespace velmora {

class JackpotMeters : public platform::Component {
 public:
  static constexpr std::array<std::string_view, 3> kKeys{"Scatter5", "Scatter6", "Scatter7"};
  static constexpr std::array<std::string_view, 3> kPartKeys{"Scatter5Part", "Scatter6Part", "Scatter7Part"};
  static constexpr std::array<int, 3> kRestartValues{1000, 10000, 100000};
  static constexpr std::int64_t kPartsPerUnit = 1'000'000;
  static_assert(kKeys.size() == slots::FeatureRules::maxMeters, "a stored meter for every meter a machine may have");

  // The machine file's meters (set by the scene before start); the built-in restart values and no
  // feeding where it names none.
  slots::FeatureRules::Jackpots definition;
  slots::Slot* slot = nullptr;
  // The scene object of the machine whose bets feed these meters.
  std::string machineName = "Sunport";

  // i is 0, 1 or 2: the jackpot for 5, 6 or 7 symbols. Whole units: what it pays at 1 per line.
  std::int64_t GetScatter(int i) const { return parts_[static_cast<std::size_t>(i)] / kPartsPerUnit; }
  // What the meter pays at that bet per line, to the credit.
  std::int64_t payAt(int i, int betPerLine) const;
  int restartValue(int i) const;
  double contributionPercent(int i) const;
  void ResetScatter(int i);
  // Sets the meters to whole units (the stored values, a test's).
  void setMeters(const std::array<std::int64_t, 3>& units);
  // A bet's share into every meter.
  void feed(const slots::Wager& wager);
  // Writes the meters to the store (without flushing it).
  void SaveScatters();

  void start() override;
  void onDestroy() override { spinTaken_.reset(); }

 private:
  std::array<std::int64_t, 3> parts_{};  // millionths of a unit
  platform::ScopedConnection spinTaken_;
};

}  // namespace velmora
