#include <gtest/gtest.h>

#include "platform/services/NumberFormat.h"

#include "support/HudStage.h"

namespace velmora {
namespace {

using testing::gridWith;
using testing::HudStage;
using testing::J;
using testing::L;
using testing::N;

// The jackpots stand still so that the test knows what they hold when the spin is evaluated.
class JackpotPayment : public ::testing::Test {
 protected:
  void SetUp() override { hud.scatters->setEnabled(false); }
  HudStage hud;
};

TEST_F(JackpotPayment, FiveSixAndSevenJackpotSymbolsPayTheirJackpotWhichRestarts) {
  struct Case {
    int matches;
    int paid;                   // expected pay
    std::array<int, 3> after;  // the jackpots after the spin
  };
  // Before each spin the jackpots hold 1234, 23456 and 345678; the table pays the count.
  const Case cases[] = {
      {4, 4, {1234, 23456, 345678}},
      {5, 1234, {1000, 23456, 345678}},
      {6, 23456, {1234, 10000, 345678}},
      {7, 345678, {1234, 23456, 100000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.matches);
    hud.scatters->setMeters({1234, 23456, 345678});
    const int before = hud.credits->totalCredits();
    ASSERT_TRUE(hud.show(gridWith(J, c.matches)));

    ASSERT_EQ(hud.results().size(), 1u);
    const slots::SpinWin& win = hud.results()[0];
    EXPECT_EQ(win.paid, c.paid);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hud.scatters->GetScatter(i), c.after[static_cast<std::size_t>(i)]);
    // What the machine pays is the re-priced amount.
    EXPECT_EQ(hud.credits->lastWin, c.paid);
    EXPECT_EQ(hud.credits->totalCredits(), before + c.paid);
    if (c.matches >= 5) {
      EXPECT_EQ(win.readout, std::to_string(c.matches) + " JACKPOT PAYS " + platform::formatN0(c.paid));
    }
  }
}

TEST_F(JackpotPayment, ASetNamedJackpotInAnotherCaseKeepsItsTablePay) {
  hud.scatters->setMeters({1234, 23456, 345678});
  ASSERT_TRUE(hud.show(gridWith(L, 5)));
  ASSERT_EQ(hud.results().size(), 1u);
  EXPECT_EQ(hud.results()[0].setName, "jackpot");
  EXPECT_EQ(hud.results()[0].paid, 5);
  EXPECT_EQ(hud.scatters->GetScatter(0), 1234);
}

// A win found after the jackpot win in the same spin is not the jackpot: it keeps its own pay,
// and the jackpot win keeps its place and its pay in the result list.
TEST_F(JackpotPayment, LaterWinsOfTheSpinAreNotTouched) {
  hud.scatters->setMeters({1234, 23456, 345678});
  ASSERT_TRUE(hud.show(gridWith(N, 3, gridWith(J, 5))));

  const auto& results = hud.results();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].setName, "Jackpot");
  EXPECT_EQ(results[0].paid, 1234);
  EXPECT_EQ(results[1].setName, "Bonus");
  EXPECT_EQ(results[1].paid, 3);
  EXPECT_EQ(hud.credits->lastWin, 1234 + 3);
  EXPECT_EQ(hud.scatters->GetScatter(0), 1000);
}

std::size_t triggerCount(const platform::GameObject& symbol) {
  const auto* animator = symbol.getComponent<platform::Animator>();
  return animator ? animator->triggers().size() : 0;
}

TEST(WinAnimations, ShownWinsPlayTheirSymbolsWinAnimation) {
  HudStage hud;
  ASSERT_TRUE(hud.show(gridWith(J, 3, gridWith(N, 3))));
  const auto& results = hud.results();
  ASSERT_EQ(results.size(), 2u);
  const slots::SpinWin& jackpots = results[0];
  const std::vector<platform::GameObject*> symbols = hud.objectsOf(jackpots);
  std::vector<std::size_t> before;
  for (platform::GameObject* symbol : symbols) before.push_back(triggerCount(*symbol));

  ASSERT_TRUE(hud.stepUntil([&] { return hud.wins->currentWin == &jackpots; }));
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const auto* animator = symbols[i]->getComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->triggers().size(), before[i] + 1);
    EXPECT_EQ(animator->triggers().back(), "playwin");
  }
}

TEST(WinAnimations, LandingScatterSymbolsPlayTheirWinAnimationUnlessSnapped) {
  for (const bool snapped : {false, true}) {
    SCOPED_TRACE(snapped);
    HudStage hud;
    int evaluations = 0;
    auto done = platform::connect(hud.slot->signals().OnAllWinsComputed,
                                  [&](const slots::SpinOutcome&, std::int64_t) { ++evaluations; });
    hud.slot->spinWithResult(gridWith(J, 3), true);
    if (snapped) hud.slot->snap();
    ASSERT_TRUE(hud.stepUntil([&] { return evaluations == 1; }));

    ASSERT_EQ(hud.results().size(), 1u);
    for (platform::GameObject* symbol : hud.objectsOf(hud.results()[0])) {
      EXPECT_EQ(triggerCount(*symbol), snapped ? 0u : 1u);
    }
  }
}

}  // namespace
}  // namespace velmora
