/*
 * Covers what the game screen offers besides spins: the daily bonus, the rewarded ad with its pick
 * game, and the reality check. The clock is moved by hand, and a frame is then run so the screen
 * notices that something has come due. A daily bonus or a reality check opens its box from there,
 * whereas an ad offer only sets NeedsAd and waits for the next NextSpin. The tests then click the
 * box, let the video result arrive with a frame, and follow the prize into the credits, the stored
 * preferences and the play session figures. Several of them also check that only one window is
 * open at a time and that play resumes, or ends, afterwards.
 */
#include <gtest/gtest.h>

#include "game/bonus/AdBonusGame.h"
#include "game/progress/PlaySession.h"
#include "game/settings/PlayerSettings.h"
#include "platform/Button.h"
#include "platform/Toggle.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;
using testing::kDt;

constexpr platform::Ticks kMinute = platform::kTicksPerMinute;

// The cast is not checked at run time: it relies on the stage having been built with a
// MemoryPreferenceStore, and any other store behind prefs would make it undefined behaviour.
platform::MemoryPreferenceStore& store(GameScreen& g) {
  return static_cast<platform::MemoryPreferenceStore&>(*g.stage.services().prefs);
}

// Looks only at entries that were flushed, so a balance that was set but not yet written out does
// not count. The result is -1 if the key was never flushed, and std::get throws if the value was
// stored as another type than a 32-bit integer.
int flushedCredits(GameScreen& g) {
  for (const auto& [key, value] : store(g).flushedEntries()) {
    if (key == "Tamberlyn_credits") return std::get<std::int32_t>(value);
  }
  return -1;
}

TEST(GameDailyBonus, ComesDueOnTheGameScreenAndIsPaidAndStoredWhenCollected) {
  GameScreen g;
  const int before = g.credits->totalCredits();
  g.clock().advance(20 * platform::kTicksPerHour);
  g.stage.frame(kDt);
  MessageBox* box = g.openBox("Daily Bonus");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Message->text, "You have been awarded 20,000. Collect more every day!");
  EXPECT_FALSE(box->CancelButton->activeSelf());
  EXPECT_EQ(g.credits->totalCredits(), before) << "paid only when collected";
  g.stage.frame(kDt);
  // The box has not been collected yet, so the next 20 hours run from when the bonus was offered,
  // not from the click. One frame later the countdown has just dropped below 20:00:00.
  EXPECT_EQ(g.controller->parts.texts.NextBonusText->text, "Next Bonus: 19:59:59");

  box->CLICK_OK();
  EXPECT_EQ(g.credits->totalCredits(), before + 20000);
  // Stored at once, so a quit to the title right away keeps it.
  EXPECT_EQ(flushedCredits(g), before + 20000);
  g.runFor(0.6);
  EXPECT_EQ(g.controller->parts.texts.TicketsText->text, platform::formatN0(before + 20000));
}

TEST(GameDailyBonus, CountdownShowsHoursMinutesAndSecondsLeft) {
  GameScreen g;
  // The extra half second absorbs the frame that follows: 9.5 seconds less one short frame still
  // rounds down to 9.
  PlayerSettings::NextDailyBonusTimeStamp =
      g.clock().now() + 2 * platform::kTicksPerHour + 5 * kMinute + 9 * platform::kTicksPerSecond + platform::kTicksPerSecond / 2;
  g.stage.frame(kDt);
  EXPECT_EQ(g.controller->parts.texts.NextBonusText->text, "Next Bonus: 2:05:09");
}

// Lets the first offer come due: five minutes after the screen started.
void makeOfferDue(GameScreen& g) {
  g.clock().advance(5 * kMinute);
  // Moving the clock does nothing by itself; the due time is noticed when a frame runs.
  g.stage.frame(kDt);
}

// The offer's box, opened by the NextSpin that follows a spin.
MessageBox* openOffer(GameScreen& g) {
  makeOfferDue(g);
  // No reels turn here: OnSpinBegin only puts the controls in the locked state a spin leaves them
  // in, and NextSpin then finds NeedsAd set. The result is null if no box opened, which the
  // callers assert against.
  g.controller->OnSpinBegin();
  g.controller->NextSpin();
  return g.openBox("Get a Reward");
}

TEST(AdOffer, ComesDueFiveMinutesAfterTheScreenStartsAndOpensOnlyAtTheNextNextSpin) {
  GameScreen g;
  // The limit is approached from both sides: 4:59 is too early, and the two seconds added below
  // make it 5:01.
  g.clock().advance(5 * kMinute - platform::kTicksPerSecond);
  g.stage.frame(kDt);
  EXPECT_FALSE(g.controller->adOffer().NeedsAd);
  g.clock().advance(2 * platform::kTicksPerSecond);
  g.stage.frame(kDt);
  EXPECT_TRUE(g.controller->adOffer().NeedsAd);
  EXPECT_EQ(g.openBox("Get a Reward"), nullptr) << "nothing interrupts play";

  g.force(g.noWin());
  g.controller->CLICK_Spin();
  ASSERT_TRUE(g.runUntil([&] { return g.openBox("Get a Reward") != nullptr; }));
  EXPECT_EQ(g.slot->state(), slots::SlotState::ready);
  EXPECT_FALSE(g.controlsEnabled()) << "no spin while the offer is open";
  EXPECT_EQ(g.openBox("Get a Reward")->Message->text, "Watch a short ad and get up to 25,000!");
}

TEST(AdOffer, WithNoAdReadyTheNextCheckIsFiveMinutesLater) {
  GameScreen g;
  g.ads().setReady(false);
  g.clock().advance(5 * kMinute);
  // Read before the frame, because the new wait is counted from the moment the check is made.
  const platform::Ticks due = g.clock().now();
  g.stage.frame(kDt);
  EXPECT_FALSE(g.controller->adOffer().NeedsAd);
  EXPECT_EQ(PlayerSettings::NextAdTimeStamp, due + 5 * kMinute);
}

TEST(AdOffer, SkippingStartsANewFiveMinuteWaitSavesAndPlaysOn) {
  GameScreen g;
  MessageBox* box = openOffer(g);
  ASSERT_NE(box, nullptr);
  const int flushes = store(g).flushCount();
  box->CLICK_Cancel();
  EXPECT_FALSE(g.controller->adOffer().NeedsAd);
  EXPECT_EQ(PlayerSettings::NextAdTimeStamp, g.clock().now() + 5 * kMinute);
  EXPECT_GT(store(g).flushCount(), flushes);
  // No frame has run since the click, so the unlocked controls and the music come from
  // CLICK_Cancel itself, which carries on with the play the offer had held up.
  EXPECT_TRUE(g.controlsEnabled());
  EXPECT_TRUE(g.controller->parts.sounds.BackgroundSound->isPlaying());
  EXPECT_TRUE(g.ads().shows().empty());
}

TEST(AdOffer, AVideoThatFailsOrIsSkippedPaysNothingAndAllowsANewOfferAMinuteLater) {
  for (const platform::AdResult result : {platform::AdResult::Failed, platform::AdResult::Skipped}) {
    SCOPED_TRACE(static_cast<int>(result));
    GameScreen g;
    MessageBox* box = openOffer(g);
    ASSERT_NE(box, nullptr);
    const int before = g.credits->totalCredits();
    // Queued before the click, since CLICK_OK starts the video and the next frame already delivers
    // its result.
    g.ads().queueResult(result);
    box->CLICK_OK();
    EXPECT_FALSE(g.controller->parts.sounds.BackgroundSound->isPlaying()) << "stopped while the video plays";
    g.stage.frame(kDt);  // the result arrives

    EXPECT_TRUE(g.controller->parts.sounds.BackgroundSound->isPlaying());
    EXPECT_FALSE(g.controller->adOffer().NeedsAd);
    EXPECT_TRUE(g.controlsEnabled());
    EXPECT_EQ(g.credits->totalCredits(), before);
    EXPECT_FALSE(g.controller->parts.windows.AdBonus->gameObject().activeSelf());

    // Here the wait is about one minute instead of the five after a skipped offer: at 50 seconds
    // nothing is due, and 11 more make it 61.
    g.clock().advance(50 * platform::kTicksPerSecond);
    g.stage.frame(kDt);
    EXPECT_FALSE(g.controller->adOffer().NeedsAd);
    g.clock().advance(11 * platform::kTicksPerSecond);
    g.stage.frame(kDt);
    EXPECT_TRUE(g.controller->adOffer().NeedsAd) << "about a minute after the offer came due";
  }
}

TEST(AdOffer, WithoutAPickGameAWatchedVideoPaysNothingAndPlayGoesOn) {
  GameScreen g;
  // The controller has to cope with a null pick game: the video counts as watched, yet there is
  // nowhere to choose a prize, so it must restore the music and the controls by itself.
  g.controller->parts.windows.AdBonus = nullptr;
  MessageBox* box = openOffer(g);
  ASSERT_NE(box, nullptr);
  const int before = g.credits->totalCredits();
  box->CLICK_OK();
  g.stage.frame(kDt);  // watched to the end
  EXPECT_EQ(g.credits->totalCredits(), before);
  EXPECT_FALSE(g.controller->adOffer().NeedsAd);
  EXPECT_TRUE(g.controller->parts.sounds.BackgroundSound->isPlaying());
  EXPECT_TRUE(g.controlsEnabled());
  EXPECT_EQ(PlayerSettings::NextAdTimeStamp, g.clock().now() + 5 * kMinute);  // the video ended with the frame
}

// The cover hiding the prize of that index (0: 10,000, 1: 25,000, 2: the bonus game).
int coverOf(const AdBonusGame& bonus, int prize) {
  // Rewards holds the prize for each cover, and this searches it the other way round, so the tests
  // need not know how the prizes were laid out. Without a match the result is -1, which is not a
  // cover.
  for (int i = 0; i < 3; ++i) {
    if (bonus.Rewards[static_cast<std::size_t>(i)] == prize) return i;
  }
  return -1;
}

TEST(AdOffer, ACreditPrizeIsCountedUpAndTheNextSpinFollowsASecondLater) {
  struct Case {
    int prize;
    int amount;
  };
  for (const Case c : {Case{0, 10000}, Case{1, 25000}}) {
    SCOPED_TRACE(c.amount);
    GameScreen g;
    MessageBox* box = openOffer(g);
    ASSERT_NE(box, nullptr);
    const int before = g.credits->totalCredits();
    box->CLICK_OK();
    g.stage.frame(kDt);  // watched to the end
    AdBonusGame& bonus = *g.controller->parts.windows.AdBonus;
    ASSERT_TRUE(bonus.gameObject().activeSelf());
    EXPECT_FALSE(g.controller->parts.sounds.BackgroundSound->isPlaying());

    bonus.CLICK_Button(coverOf(bonus, c.prize));
    // Ends on the first change of the balance, so the exact sum checked next shows that the whole
    // prize is credited in one go; only the tickets readout counts up to it.
    ASSERT_TRUE(g.runUntil([&] { return g.credits->totalCredits() != before; }, 4.0));
    EXPECT_EQ(g.credits->totalCredits(), before + c.amount);
    EXPECT_EQ(flushedCredits(g), before + c.amount);
    // Set when the prize came, at most a frame ago.
    EXPECT_LE(PlayerSettings::NextAdTimeStamp, g.clock().now() + 5 * kMinute);
    EXPECT_GT(PlayerSettings::NextAdTimeStamp, g.clock().now() + 5 * kMinute - platform::kTicksPerSecond);
    EXPECT_TRUE(g.controller->parts.sounds.BackgroundSound->isPlaying());

    // A video's prize is a bonus received, not a result of play.
    EXPECT_EQ(PlaySession::BonusesReceived, c.amount);
    EXPECT_EQ(PlaySession::ResultOfPlay(), 0);

    // Brackets the one-second wait: still locked at 0.9 seconds, unlocked by 1.1.
    g.runFor(0.9);
    EXPECT_FALSE(g.controlsEnabled()) << "the next spin waits a second";
    g.runFor(0.2);
    EXPECT_TRUE(g.controlsEnabled());
    EXPECT_EQ(g.controller->parts.texts.TicketsText->text, platform::formatN0(before + c.amount));
  }
}

TEST(AdOffer, TheBonusGamePrizeIsPlayedWithABetOf25AndJudgedAsAnyBonusGame) {
  GameScreen g;
  MessageBox* box = openOffer(g);
  ASSERT_NE(box, nullptr);
  box->CLICK_OK();
  g.stage.frame(kDt);
  AdBonusGame& bonus = *g.controller->parts.windows.AdBonus;
  bonus.CLICK_Button(coverOf(bonus, 2));
  MiniGame& mini = *g.controller->parts.windows.Minigame;
  ASSERT_TRUE(g.runUntil([&] { return mini.gameObject().activeSelf(); }, 4.0));
  // The prize game comes with its own bet of 25 and does not use the bet per line, which is 1
  // here.
  EXPECT_EQ(mini.BetAmount, 25);

  const int before = g.credits->totalCredits();
  int total = 0;
  for (int i = 0; i < 3; ++i) {
    total += mini.WinAmount[static_cast<std::size_t>(i)];
    mini.CLICK_Shoot(i);
    g.runFor(0.8);
  }
  ASSERT_TRUE(g.runUntil([&] { return !mini.gameObject().activeSelf(); }, 6.0));
  EXPECT_EQ(g.credits->totalCredits(), before + total);
  EXPECT_EQ(PlaySession::BonusesReceived, total) << "the video's bonus game is its prize, not play";
  EXPECT_EQ(PlaySession::ResultOfPlay(), 0);
  // At least 3 x 10 x 25 = 750, more than 40 x the bet per line of 1.
  EXPECT_TRUE(g.controller->parts.bigWin.BigWinWindow->activeSelf());
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }, 5.0));
}

TEST(AdOffer, AnOfferDueDuringFreeSpinsIsShownBeforeTheNextFreeSpin) {
  GameScreen g;
  auto forced = g.forceEverySpin(g.noWin());
  g.controller->flow().FreeSpins = 3;
  // The offer is due before the spin starts but must wait for its end. The click takes the count
  // from 3 to 2, the offer opens in place of the next free spin, and Cancel starts that spin at
  // once, leaving 1.
  makeOfferDue(g);
  g.controller->CLICK_Spin();
  ASSERT_TRUE(g.runUntil([&] { return g.openBox("Get a Reward") != nullptr; }));
  EXPECT_EQ(g.controller->flow().FreeSpins, 2);
  g.openBox("Get a Reward")->CLICK_Cancel();
  EXPECT_EQ(g.slot->state(), slots::SlotState::spinning) << "the free spins go on";
  EXPECT_EQ(g.controller->flow().FreeSpins, 1);
}

// One window at a time: a daily bonus that falls due while the offer (and the pick game it
// leads to) is open waits until the offer is over, then opens alone.
TEST(OneWindowAtATime, ADailyBonusDueDuringTheAdOfferWaitsForItToEnd) {
  GameScreen g;
  MessageBox* offer = openOffer(g);
  ASSERT_NE(offer, nullptr);
  // Makes the daily bonus due while the offer is open; the half second after it gives the bonus
  // many frames in which it could wrongly open.
  g.clock().advance(20 * platform::kTicksPerHour);
  g.runFor(0.5);
  EXPECT_EQ(g.boxes().size(), 1u);
  EXPECT_EQ(g.openBox("Daily Bonus"), nullptr);

  offer->CLICK_OK();  // watch: the pick game follows the video
  g.stage.frame(kDt);
  AdBonusGame& bonus = *g.controller->parts.windows.AdBonus;
  ASSERT_TRUE(bonus.gameObject().activeSelf());
  g.runFor(0.5);
  EXPECT_EQ(g.openBox("Daily Bonus"), nullptr) << "not over the pick game";

  // A credit prize is picked because it leads straight on to the next step of play, without a mini
  // game in between. That is where the waiting bonus gets its turn.
  bonus.CLICK_Button(coverOf(bonus, 0));
  ASSERT_TRUE(g.runUntil([&] { return g.openBox("Daily Bonus") != nullptr; }, 8.0));
  EXPECT_EQ(g.boxes().size(), 1u);
}

// Quit in the reality check ends play: an auto spin whose follow-up waited for the box takes no
// further bet on the way to the title.
TEST(RealityCheck, QuitDuringAutoSpinTakesNoFurtherBet) {
  GameScreen g;
  g.ads().setReady(false);
  const int hot = g.symbol("hot_dog"), ball = g.symbol("ball"), bat = g.symbol("bat");
  // Hot dogs on four lines: a win counted in over about two seconds, no big win.
  auto wins = g.forceEverySpin({{hot, hot, ball}, {hot, hot, bat}, {ball, hot, ball}, {bat, bat, bat}, {ball, ball, ball}});
  g.controller->parts.buttons.AutoSpin->setIsOn(true);
  g.controller->CLICK_Spin();
  ASSERT_TRUE(g.runUntil([&] { return g.slot->state() == slots::SlotState::playingwins; }, 10.0));
  PlayerSettings::RealityCheck = 30;
  // Puts the play time exactly 30 minutes, 1,800 seconds, past the last check, so the box falls
  // due at once. Doing it while the win is counted in makes the box open before the auto spin that
  // would follow.
  PlaySession::SecondsPlayed = PlaySession::LastRealityCheckAt + 30 * 60.0;
  ASSERT_TRUE(g.runUntil([&] { return g.openBox("Reality Check") != nullptr; }, 1.0));
  g.runFor(3.0);  // the win is counted in; its follow-up waits for the box
  ASSERT_EQ(g.slot->state(), slots::SlotState::playingwins) << "no spin over the box";
  // Taken after the count-in, so the win is already included and only a further bet could make the
  // stored balance differ. The default of -1 below makes a missing entry fail as well.
  const int balance = g.credits->totalCredits();

  g.openBox("Reality Check")->CLICK_Cancel();
  g.runFor(1.0);
  ASSERT_EQ(g.stage.scene().name(), kTitleScene);
  EXPECT_EQ(store(g).getInt("Tamberlyn_credits", -1), balance) << "no bet taken after Quit";
  EXPECT_FALSE(store(g).hasKey("Tamberlyn_pendingSpin")) << "no spin owed";
}

}  // namespace
}  // namespace velmora
