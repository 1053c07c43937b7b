/*
 * Plays the game screen through GameScreen and checks what the controller does between one spin
 * and the next: bonus game, ad offer, free spin, auto spin, or handing the controls back. Most
 * tests force a grid, click Spin and run frames until a window, a caption or the unlocked controls
 * show that the chain has got that far. Others lock the controls by hand and call NextSpin
 * directly, which leaves the reels out of it. Since the controls are locked from a spin's start,
 * seeing them enabled again is the usual sign that nothing more will follow by itself. Captions,
 * sounds, credit readouts and signal connections are checked along the same path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hud/HudReadouts.h"
#include "platform/AudioSource.h"
#include "platform/Toggle.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

// Locks the controls as a spin's start does.
void lockAsASpinWould(GameScreen& g) { g.controller->OnSpinBegin(); }

// The first two rows leave the lower cases switched on as well, so the expected one must win by
// its place in the order and not because it is the only one left.
TEST(GameControllerNextSpin, TakesTheFirstCaseThatApplies) {
  enum class Next { MiniGame, AdOffer, Spin, Idle };
  struct Case {
    const char* name;
    bool miniGame;
    bool ad;
    int freeSpins;
    bool autoSpin;
    Next expected;
  };
  const Case cases[] = {
      {"bonus game before everything", true, true, 3, true, Next::MiniGame},
      {"ad offer before free and auto spins", false, true, 3, true, Next::AdOffer},
      {"a free spin", false, false, 3, false, Next::Spin},
      {"an auto spin", false, false, 0, true, Next::Spin},
      {"nothing left: the player's turn", false, false, 0, false, Next::Idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScreen g;
    lockAsASpinWould(g);
    g.controller->flow().NeedsMiniGame = c.miniGame;
    g.controller->adOffer().NeedsAd = c.ad;
    g.controller->flow().FreeSpins = c.freeSpins;
    // Set without notifying, so that no change handler acts before NextSpin is called.
    g.controller->parts.buttons.AutoSpin->setIsOnWithoutNotify(c.autoSpin);
    const int creditsBefore = g.credits->credits;

    g.controller->NextSpin();

    // All four outcomes are checked in every row, so a second window, or a spin started beside the
    // expected case, fails too.
    EXPECT_EQ(g.controller->parts.windows.Minigame->gameObject().activeSelf(), c.expected == Next::MiniGame);
    EXPECT_EQ(g.openBox("Get a Reward") != nullptr, c.expected == Next::AdOffer);
    EXPECT_EQ(g.slot->state() == slots::SlotState::spinning, c.expected == Next::Spin);
    EXPECT_EQ(g.controlsEnabled(), c.expected == Next::Idle);
    if (c.expected == Next::Spin) {
      // A free spin uses one of the free spins and takes no bet; an auto spin takes the bet.
      EXPECT_EQ(g.controller->flow().FreeSpins, std::max(0, c.freeSpins - 1));
      // In the free spin row the count goes from 3 to 2 and the credits stay put. In the auto spin
      // row max(0, 0 - 1) keeps the count at 0 and one total bet is gone.
      EXPECT_EQ(g.credits->credits, creditsBefore - (c.freeSpins > 0 ? 0 : g.credits->totalBet()));
    }
  }
}

TEST(GameControllerNextSpin, ShowsTheLastWin) {
  GameScreen g;
  g.credits->lastWin = 1234;
  g.controller->NextSpin();
  EXPECT_EQ(g.controller->parts.texts.LastWinText->text, "Last Win: 1,234");
}

TEST(GameControllerFreeSpins, ThreeFreeSpinsSymbolsPlayFiveFreeSpinsByThemselves) {
  GameScreen g;
  const int start = g.credits->credits;
  const slots::Slot::Result noWin = g.noWin();
  int spins = 0;
  std::vector<int> leftWhenDone;
  std::vector<bool> panelWhenDone;
  auto counted = platform::connect(g.slot->signals().OnSpinBegin, [&](const slots::SpinWin*) { ++spins; });
  // An outcome is decided as its spin begins: the next one's is forced as the last one ends.
  auto done = platform::connect(g.slot->signals().OnSpinDone, [&](std::int64_t, std::int64_t) {
    g.force(noWin);
    // The first reading, 5, shows that the grant is already in place when the paid spin reports
    // that it is done. Each free spin then takes one as it starts, so the sixth spin ends at 0.
    leftWhenDone.push_back(g.controller->flow().FreeSpins);
    panelWhenDone.push_back(g.controller->parts.texts.FreeSpinsText->gameObject().activeInHierarchy());
  });

  g.force(g.scatters("free_spins", 3));
  g.controller->CLICK_Spin();
  // Six counted spins alone would stop the run as the last one begins; the unlocked controls show
  // that it has ended as well.
  ASSERT_TRUE(g.runUntil([&] { return spins == 6 && g.controlsEnabled(); }));

  // Counted down as each free spin starts; the panel goes when the last one starts.
  EXPECT_EQ(leftWhenDone, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(panelWhenDone, (std::vector<bool>{true, true, true, true, true, false}));
  // The sum works because the free spins are forced to win nothing, so lastWin stands for all that
  // the six spins paid.
  EXPECT_EQ(g.credits->totalCredits(), start - g.credits->totalBet() + g.credits->lastWin)
      << "only the first spin took a bet";
  // Time for a seventh spin to start, if one were still going to.
  g.runFor(5.0);
  EXPECT_EQ(spins, 6) << "back to the player after the last free spin";
}

TEST(GameControllerFreeSpins, GrantsByMatchesWithTheirCaption) {
  struct Case {
    int matches;
    int freeSpins;
    const char* caption;
  };
  for (const Case c : {Case{3, 5, "+ 5 Free Spins"}, Case{4, 10, "+ 10 Free Spins"}, Case{5, 15, "+ 15 Free Spins"}}) {
    SCOPED_TRACE(c.matches);
    GameScreen g;
    g.force(g.scatters("free_spins", c.matches));
    g.controller->CLICK_Spin();
    // Stops while the caption is up and before the first free spin starts; from then on the count
    // would be lower than the grant.
    ASSERT_TRUE(g.runUntil([&] { return g.controller->parts.texts.LineWinText->gameObject().activeSelf(); }));
    EXPECT_EQ(g.controller->flow().FreeSpins, c.freeSpins);
    EXPECT_EQ(g.controller->parts.texts.LineWinText->text, c.caption);
    EXPECT_EQ(g.controller->parts.texts.FreeSpinsText->text, "Free Spins: " + std::to_string(c.freeSpins));
  }
}

TEST(GameControllerBonusGame, OnlyExactlyThreeBonusSymbolsStartTheMiniGameWithTheBetPerLine) {
  struct Case {
    int matches;
    bool starts;
  };
  for (const Case c : {Case{3, true}, Case{4, false}, Case{5, false}}) {
    SCOPED_TRACE(c.matches);
    GameScreen g;
    // Moves the bet off its starting value of 1, so the 2 expected below must have come from the
    // bet per line.
    g.slot->incBetPerLine();  // 2 per line
    g.force(g.scatters("bonus_game", c.matches));
    g.controller->CLICK_Spin();
    // Four or five symbols never open the window, so the wait also ends when the controls come
    // back. CLICK_Spin has locked them, so that cannot be true before the spin is over.
    ASSERT_TRUE(g.runUntil([&] { return g.controller->parts.windows.Minigame->gameObject().activeSelf() || g.controlsEnabled(); }));
    EXPECT_EQ(g.controller->parts.windows.Minigame->gameObject().activeSelf(), c.starts);
    if (c.starts) {
      EXPECT_EQ(g.controller->parts.windows.Minigame->BetAmount, 2);
    }
  }
}

TEST(GameControllerBonusGame, PaysTheMiniGameAndJudgesTheCombinedWin) {
  GameScreen g;
  g.force(g.scatters("bonus_game", 3));
  g.controller->CLICK_Spin();
  MiniGame& mini = *g.controller->parts.windows.Minigame;
  ASSERT_TRUE(g.runUntil([&] { return mini.gameObject().activeSelf(); }));
  // Both are read once the window is open, with the bet and any win of the spin already in them,
  // so the mini game's payout is the only difference left to explain.
  const int spinWin = g.credits->lastWin;
  const int before = g.credits->totalCredits();

  // The large amount is picked, so the combined win is a big one at a bet of 1.
  int large = 0;
  for (int i = 0; i < mini.batterCount(); ++i) {
    if (mini.WinAmount[static_cast<std::size_t>(i)] > mini.WinAmount[static_cast<std::size_t>(large)]) large = i;
  }
  // Gives three different batters whichever one is largest: 0 gives 0, 1, 2; 1 gives 1, 0, 2; 2
  // gives 2, 0, 3; 3 gives 3, 0, 2. The same batter twice would make the total wrong.
  std::vector<int> picks{large, large == 0 ? 1 : 0, large == 2 ? 3 : 2};
  int total = 0;
  for (int i : picks) {
    total += mini.WinAmount[static_cast<std::size_t>(i)];
    mini.CLICK_Shoot(i);
    g.runFor(0.8);
  }
  ASSERT_TRUE(g.runUntil([&] { return !mini.gameObject().activeSelf(); }, 6.0));
  EXPECT_EQ(g.credits->totalCredits(), before + total);
  EXPECT_EQ(g.credits->lastWin, spinWin + total);
  // At a bet of 1 per line a big win starts above 40, and what is judged is the spin's win plus
  // the mini game's total. The controls stay locked until that window has closed.
  EXPECT_TRUE(g.controller->parts.bigWin.BigWinWindow->activeSelf()) << g.credits->lastWin << " is a big win at a bet of 1";
  EXPECT_FALSE(g.controlsEnabled());
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }, 5.0));
  EXPECT_EQ(g.controller->parts.texts.LastWinText->text, "Last Win: " + platform::formatN0(spinWin + total));
}

// The machine raises nothing after refusing an auto spin: the controls must come back.
TEST(GameControllerAutoSpin, ARefusedAutoSpinUnlocksTheControlsAndStopsAutoSpin) {
  GameScreen g;
  lockAsASpinWould(g);
  // One credit short, the highest balance that still cannot pay for a spin.
  g.credits->credits = g.credits->totalBet() - 1;
  g.controller->parts.buttons.AutoSpin->setIsOnWithoutNotify(true);

  g.controller->NextSpin();

  EXPECT_EQ(g.slot->state(), slots::SlotState::ready);
  EXPECT_TRUE(g.controlsEnabled());
  EXPECT_FALSE(g.controller->parts.buttons.AutoSpin->isOn());
  EXPECT_FALSE(g.controller->sounds().spinLoopPlayer()->isPlaying()) << "no spin loop without a spin";
}

TEST(GameControllerAutoSpin, AfterARefusedSpinTheTicketsStillReachTheBalance) {
  GameScreen g;
  lockAsASpinWould(g);
  g.credits->credits = 0;
  // The count is still running when NextSpin is refused. The readout has to go on following the
  // credits after the controls are unlocked, or it would stop short of 10.
  g.slot->awardWin(10);  // counting in, but 10 does not cover a bet of 20
  g.controller->parts.buttons.AutoSpin->setIsOnWithoutNotify(true);
  g.controller->NextSpin();
  ASSERT_TRUE(g.controlsEnabled());
  g.runFor(2.6);  // the count-off ends, and the readout follows it
  EXPECT_EQ(g.controller->parts.texts.TicketsText->text, "10");
}

TEST(GameControllerAutoSpin, SpinsFollowOneAnotherUntilSwitchedOff) {
  GameScreen g;
  int spins = 0;
  auto forced = g.forceEverySpin(g.noWin());
  auto counted = platform::connect(g.slot->signals().OnSpinBegin, [&](const slots::SpinWin*) { ++spins; });
  g.controller->parts.buttons.AutoSpin->setIsOn(true);
  g.controller->CLICK_Spin();
  // The fourth spin has only just begun here. Switching off during it must let it finish and keep
  // a fifth from starting.
  ASSERT_TRUE(g.runUntil([&] { return spins == 4; }));
  EXPECT_FALSE(g.controlsEnabled());
  g.controller->parts.buttons.AutoSpin->setIsOn(false);
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }));
  EXPECT_EQ(spins, 4);
}

TEST(GameControllerLifecycle, QuittingAndEnteringAgainLeavesOneControllerListening) {
  GameScreen g;
  // The baseline is taken with one controller on the screen. A controller that stayed connected
  // after Quit would push these counts up with each round, and two rounds would show it growing.
  const std::size_t listeners = g.slot->signals().OnSpinDoneNoWins.size();
  const std::size_t spinBegin = g.slot->signals().OnSpinBegin.size();
  for (int round = 0; round < 2; ++round) {
    g.controller->CLICK_Quit();
    // The title scene is in place only after a frame has run; entering again before that would not
    // test a full leave and return.
    g.stage.frame(testing::kDt);
    ASSERT_EQ(g.stage.scene().name(), kTitleScene);
    g.enter();
  }
  EXPECT_EQ(g.slot->signals().OnSpinDoneNoWins.size(), listeners);
  EXPECT_EQ(g.slot->signals().OnSpinBegin.size(), spinBegin);

  // The one listening is the screen's own: a spin ends with its controls given back.
  g.force(g.noWin());
  g.controller->CLICK_Spin();
  EXPECT_FALSE(g.controlsEnabled());
  EXPECT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }));
}

TEST(GameControllerSounds, TheSpinLoopFollowsTheMusicAndEffectsTheSoundSwitch) {
  struct Case {
    int music;
    int sound;
  };
  // With one switch off at a time, a sound tied to the wrong switch gets the wrong volume. The row
  // with both on could not tell them apart.
  for (const Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}}) {
    SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.sound));
    GameScreen g;
    // Set after the screen is built and before the click, so the sounds have to use the values of
    // the moment they are played.
    PlayerSettings::Music = c.music;
    PlayerSettings::MusicVolume = static_cast<float>(c.music);
    PlayerSettings::Sound = c.sound;
    PlayerSettings::SoundVolume = static_cast<float>(c.sound);
    g.force(g.noWin());
    g.controller->CLICK_Spin();
    const auto* loop = g.audio().lastPlay("audio/spin_loop.wav");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->loop);
    EXPECT_EQ(loop->volume, static_cast<float>(c.music));
    const auto* click = g.audio().lastPlay("audio/click.wav");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->volume, static_cast<float>(c.sound));
    ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }));
    const auto* stop = g.audio().lastPlay("audio/reel_stop.wav");
    ASSERT_NE(stop, nullptr) << "a stop sound as every reel lands";
    EXPECT_EQ(stop->volume, static_cast<float>(c.sound));
    EXPECT_FALSE(g.controller->sounds().spinLoopPlayer()->isPlaying()) << "the loop ends with the spin";
  }
}

TEST(GameControllerCaption, APayingLineShowsItsLineAndAmountAndTheTicketsCountUp) {
  GameScreen g;
  // The grid below is listed reel by reel, each from top to bottom. The hot dogs on top of the
  // first three reels make the run, the bat on the fourth ends it at three, and the middle and
  // bottom rows already break between ball and bat on the second reel.
  const int dog = g.symbol("hot_dog"), ball = g.symbol("ball"), bat = g.symbol("bat");
  // Three hot dogs along the top row, which is line 2.
  g.force({{dog, ball, ball}, {dog, bat, bat}, {dog, ball, ball}, {bat, bat, bat}, {ball, ball, ball}});
  const int before = g.credits->totalCredits();
  g.controller->CLICK_Spin();
  ASSERT_TRUE(g.runUntil([&] { return g.controller->parts.texts.LineWinText->gameObject().activeSelf(); }));
  const int paid = g.credits->lastWin;
  ASSERT_GT(paid, 0);
  EXPECT_EQ(g.controller->parts.texts.LineWinText->text, "Line 2 Wins " + platform::formatN0(paid));
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }));
  // The controls can come back before the tickets have caught up, so the readout gets a little
  // longer.
  g.runFor(0.6);
  EXPECT_EQ(g.controller->parts.texts.TicketsText->text, platform::formatN0(before - g.credits->totalBet() + paid));
  EXPECT_EQ(g.controller->parts.texts.LastWinText->text, "Last Win: " + platform::formatN0(paid));
}

// A caption says what won; only a win on a payline has a line to name.
TEST(GameControllerCaption, SaysWhatWon) {
  struct Case {
    const char* name;
    int line;
    const char* set;
    int paid;
    const char* caption;
  };
  const std::vector<Case> cases{
      {"a payline", 1, "Hot Dog", 1000, "Line 2 Wins 1,000"},
      {"a scatter", -1, "Stars", 1000, "Scatter Wins 1,000"},
      {"the jackpot", -1, "Jackpot", 1055, "Jackpot Wins 1,055"},
      {"a jackpot set along a line", 0, "Jackpot", 20, "Jackpot Wins 20"},
  };
  slots::FeatureRules rules;
  rules.jackpots.set = "Jackpot";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slots::SpinWin win;
    win.lineNumber = c.line;
    win.setName = c.set;
    win.paid = c.paid;
    EXPECT_EQ(GameController::winCaption(win, rules), c.caption);
  }
}

// On the game screen five jackpot symbols pay the 5 jackpot meter, and the caption says so.
TEST(GameControllerCaption, AJackpotWinIsCaptionedAsTheJackpot) {
  GameScreen g;
  g.force(g.scatters("jackpot", 5));
  g.controller->CLICK_Spin();
  ASSERT_TRUE(g.runUntil([&] { return g.controller->parts.texts.LineWinText->gameObject().activeSelf(); }));
  const int paid = g.credits->lastWin;
  // What the meter pays is not a fixed number here, so only a floor is required and the caption is
  // compared with the amount actually paid.
  ASSERT_GE(paid, 1000);
  EXPECT_EQ(g.controller->parts.texts.LineWinText->text, "Jackpot Wins " + platform::formatN0(paid));
}

// The HUD's small credits readout counts with the tickets, frame by frame, through a paying
// spin and its count-up; it never runs ahead of them.
TEST(GameScreenHud, CreditsCountWithTheTickets) {
  GameScreen g;
  const auto* hud = g.stage.scene().findComponent<HudReadouts>();
  ASSERT_NE(hud, nullptr);
  const int dog = g.symbol("hot_dog"), ball = g.symbol("ball"), bat = g.symbol("bat");
  g.force({{dog, ball, ball}, {dog, bat, bat}, {dog, ball, ball}, {dog, bat, bat}, {dog, ball, ball}});
  g.controller->CLICK_Spin();
  int framesApart = 0;
  EXPECT_TRUE(g.runUntil([&] {
    // Compared inside the predicate, so it is repeated as the frames go by; a readout that lagged
    // during the count-up but matched at the end would still be counted.
    if (hud->credits->text != g.controller->parts.texts.TicketsText->text) ++framesApart;
    return g.controlsEnabled();
  }));
  g.runFor(1.0);
  EXPECT_EQ(framesApart, 0);
  EXPECT_EQ(hud->credits->text, g.controller->parts.texts.TicketsText->text);
  EXPECT_EQ(hud->credits->text, platform::formatN0(g.credits->totalCredits()));
}

}  // namespace
}  // namespace velmora
