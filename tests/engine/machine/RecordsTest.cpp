#include <gtest/gtest.h>

#include "engine/machine/PerReelWeights.h"
#include "engine/machine/SlotEnums.h"
#include "engine/machine/SlotErrors.h"
#include "engine/reels/SlotScatterHitData.h"
#include "engine/outcome/SlotWinData.h"

namespace slots {
namespace {

TEST(PerReelWeights, HoldsAWeightOfOnePerReel) {
  EXPECT_TRUE(PerReelWeights(0).freq.empty());
  EXPECT_TRUE(PerReelWeights(-2).freq.empty());
  EXPECT_EQ(PerReelWeights(5).freq, (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(SlotWinData, StartsEmptyForItsLine) {
  const SlotWinData win(4);
  EXPECT_EQ(win.lineNumber, 4);
  EXPECT_EQ(win.paid, 0);
  EXPECT_EQ(win.matches, 0);
  EXPECT_EQ(win.setType, SetsType::normal);
  EXPECT_EQ(win.setIndex, 0);
  EXPECT_EQ(win.setName, "");
  EXPECT_EQ(win.readout, "");
  EXPECT_TRUE(win.symbols.empty());
}

// Re-priced readouts in the evaluator's one style, numbers with thousands separators.
TEST(SlotWinData, SetPaidRewritesTheReadoutInTheOneStyle) {
  SlotWinData win(0);
  win.matches = 3;
  win.setName = "Café";
  win.paid = 50;
  win.readout = "3 CAFÉ ON LINE 1 PAYS 50";
  win.setPaid(0);
  EXPECT_EQ(win.paid, 0);
  EXPECT_EQ(win.readout, "3 CAFÉ PAYS 0");
  win.setPaid(1055);
  EXPECT_EQ(win.readout, "3 CAFÉ PAYS 1,055");
  EXPECT_EQ(SlotWinData::readoutOf(5, "Hot Dog", " ON LINE 12", 1234567), "5 HOT DOG ON LINE 12 PAYS 1,234,567");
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
