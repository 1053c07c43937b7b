// The game's part in scoring, by the machine file's rules: the jackpot meters price the jackpot
// wins, free spins and the bonus game are awarded by the symbols' counts.
#include <gtest/gtest.h>

#include <optional>

#include "game/controller/GameFeatures.h"
#include "game/progress/JackpotMeters.h"

namespace velmora {
namespace {

// Tamberlyn's rules.
slots::FeatureRules rules() {
  slots::FeatureRules r;
  // The place in the list is the count less one: three symbols give 5 spins, four give 10, five
  // give 15, and one or two give none.
  r.freeSpins = {"Free Spins", {0, 0, 5, 10, 15}};
  r.bonusGame = {"Bonus Game", 3, 196.875f};
  // The first meter belongs to five symbols and each further one to one symbol more, so three
  // meters cover five, six and seven.
  r.jackpots = {"Jackpot", 5, {1000, 10000, 100000}, {0.3f, 0.2f, 0.1f}};
  return r;
}

slots::SpinWin win(const char* set, int matches, std::int64_t paid = 0) {
  slots::SpinWin w;
  w.setName = set;
  w.matches = matches;
  // Both pay fields get the same amount, as for a win that no feature has repriced yet.
  w.paid = w.tablePay = paid;
  return w;
}

TEST(GameFeatures, FiveSixAndSevenJackpotSymbolsPayTheirMeter) {
  JackpotMeters meters;
  meters.setMeters({1234, 23456, 345678});
  GameFeatures features;
  features.rules = rules();
  features.jackpots = &meters;
  const slots::Wager wager{2, 20};
  struct Case {
    const char* set;
    int matches;
    std::optional<std::int64_t> price;
  };
  // Each meter pays at the bet per line, 2 here.
  const Case cases[] = {{"Jackpot", 4, std::nullopt}, {"Jackpot", 5, 2468},           {"Jackpot", 6, 46912},
                        {"Jackpot", 7, 691356},       {"Jackpot", 8, std::nullopt},   {"jackpot", 5, std::nullopt},
                        {"Free Spins", 5, std::nullopt}};
  // The prices are meter times 2: 1234 gives 2468, 23456 gives 46912 and 345678 gives 691356. Four
  // and eight symbols have no meter, and the set name is matched with its case, so "jackpot" gets
  // no price. The table pay of 7 must not leak into an answer: no price is nullopt, not 7.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.set << " " << c.matches);
    EXPECT_EQ(features.price(win(c.set, c.matches, 7), wager), c.price);
  }
  features.jackpots = nullptr;
  EXPECT_EQ(features.price(win("Jackpot", 5), wager), std::nullopt) << "without meters the table pay stands";
}

TEST(GameFeatures, FreeSpinsAndTheBonusGameAreAwardedByTheirCounts) {
  GameFeatures features;
  features.rules = rules();
  struct Case {
    const char* set;
    int matches;
    int freeSpins;
    bool bonusGame;
  };
  // The bonus game needs exactly its count: three symbols award it and four do not. Two free-spin
  // symbols reach the zero in the list, and a name in other case awards nothing.
  const Case cases[] = {{"Free Spins", 2, 0, false}, {"Free Spins", 3, 5, false},  {"Free Spins", 4, 10, false},
                        {"Free Spins", 5, 15, false}, {"Bonus Game", 3, 0, true},  {"Bonus Game", 4, 0, false},
                        {"free spins", 3, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.set << " " << c.matches);
    // A new outcome for each case keeps one award from showing up in the next.
    slots::SpinOutcome outcome;
    features.award(win(c.set, c.matches), outcome);
    EXPECT_EQ(outcome.freeSpins, c.freeSpins);
    EXPECT_EQ(outcome.bonusGame, c.bonusGame);
  }
}

}  // namespace
}  // namespace velmora
