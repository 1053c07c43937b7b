/*
 * Pins the exact default values and texts of small records: reel weights, win readouts, scatter
 * hits, enum names and error messages. The tests work on plain values, build no machine and share
 * no state, so their order does not matter. The enum test sends each name table through one helper
 * that converts both ways, then compares chosen entries with literals.
 */
#include <gtest/gtest.h>

#include "engine/machine/PerReelWeights.h"
#include "engine/machine/SlotEnums.h"
#include "engine/machine/SlotErrors.h"
#include "engine/reels/SlotScatterHitData.h"
#include "engine/outcome/SpinOutcome.h"

namespace slots {
namespace {

// A count of 0 or below must give an empty list. Passed on as a vector size, -2 would turn into a
// huge unsigned number.
TEST(PerReelWeights, HoldsAWeightOfOnePerReel) {
  EXPECT_TRUE(PerReelWeights(0).freq.empty());
  EXPECT_TRUE(PerReelWeights(-2).freq.empty());
  EXPECT_EQ(PerReelWeights(5).freq, (std::vector<int>{1, 1, 1, 1, 1}));
}

// Readouts in the evaluator's one style, numbers with thousands separators.
TEST(SpinWin, TheReadoutIsInTheOneStyle) {
  EXPECT_EQ(SpinWin::readoutOf(5, "Hot Dog", " ON LINE 12", 1234567), "5 HOT DOG ON LINE 12 PAYS 1,234,567");
  // In UTF-8 the accented letter takes two bytes, so plain ASCII upper-casing would leave it
  // small. An empty suffix adds no extra space.
  EXPECT_EQ(SpinWin::readoutOf(3, "Café", "", 1055), "3 CAFÉ PAYS 1,055");
  EXPECT_EQ(SpinWin::readoutOf(3, "Stars", " SCATTER", 0), "3 STARS SCATTER PAYS 0");
}

TEST(SlotScatterHitData, StartsWithItsReelOnly) {
  const SlotScatterHitData hit(2);
  EXPECT_FALSE(hit.wasAnticipating);
  EXPECT_EQ(hit.reel, 2);
  EXPECT_EQ(hit.hits, 0);
  EXPECT_EQ(hit.setType, SetsType::normal);
  EXPECT_EQ(hit.setName, "");
  EXPECT_EQ(hit.symbol, nullptr);
}

template <class E>
void expectNamesRoundTrip() {
  for (const auto& [value, name] : EnumNames<E>::entries) {
    EXPECT_EQ(enumName(value), name);
    EXPECT_EQ(enumFromName<E>(name), value) << name;
  }
}

TEST(SlotEnums, ValuesAndNamesAreTheStoredOnes) {
  expectNamesRoundTrip<SlotState>();
  expectNamesRoundTrip<SetsType>();
  expectNamesRoundTrip<LinkPosition>();
  expectNamesRoundTrip<pRNGs>();
  // The round trip compares the table with itself and would still pass after a renumbering or
  // renaming, so literals fix some values and names.
  EXPECT_EQ(static_cast<int>(SlotState::dirty), 4);
  EXPECT_EQ(static_cast<int>(LinkPosition::Bottom), 2);
  EXPECT_EQ(static_cast<int>(pRNGs::RngCrypto), 2);
  EXPECT_EQ(enumFromName<SlotState>("playingwins"), SlotState::playingwins);
  EXPECT_EQ(enumFromName<SetsType>("scatter"), SetsType::scatter);
  EXPECT_EQ(enumFromName<LinkPosition>("Bottom"), LinkPosition::Bottom);
  EXPECT_EQ(enumFromName<pRNGs>("RngMersenneTwister"), pRNGs::RngMersenneTwister);
  // Names are exact: a file written with other spelling is refused, not guessed at.
  EXPECT_FALSE(enumFromName<LinkPosition>("bottom"));
  EXPECT_FALSE(enumFromName<SetsType>("Scatter"));
  // 3 is one past RngCrypto and has no name: the answer is empty text, not a failure.
  EXPECT_EQ(enumName(static_cast<pRNGs>(3)), "");
  EXPECT_EQ(enumNameList<LinkPosition>(), "\"Top\", \"Mid\" or \"Bottom\"");
}

TEST(SlotErrors, SayWhatIsWrongAsErrors) {
  for (std::string_view text : {SlotErrors::MISSING_SYMBOL, SlotErrors::NO_SYMBOLS, SlotErrors::MISSING_RENDERER,
                                SlotErrors::NO_LINES, SlotErrors::NO_SYMBOLSETS, SlotErrors::CLAMP_SCATTER}) {
    EXPECT_TRUE(text.starts_with("ERROR: ")) << text;
  }
  EXPECT_EQ(SlotErrors::CLAMP_SCATTER, "ERROR: You must clamp scatter symbols.  See notification area for more info.");
}

}  // namespace
}  // namespace slots
