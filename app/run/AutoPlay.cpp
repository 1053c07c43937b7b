/*
 * Plays the game by clicking its buttons, one beforeFrame call ahead of every frame, with the
 * scene's name choosing the step. In the game scene enterGame is retried until it has set the bet
 * and balance, built the tally and pressed Spin; from then on play looks after the run. The tally
 * listens to the machine and calls back as each paid spin begins, which is how auto spin gets
 * switched off at the last one. The run ends in finish, which checks the balance against the
 * tally's books, or in fail; both set done_.
 */
#include "app/run/AutoPlay.h"

#include <fmt/format.h>

#include <vector>

#include "app/run/AutoPlayTally.h"
#include "app/run/SceneQuery.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/display/SlotWins.h"
#include "game/progress/DailyBonusTimer.h"
#include "game/controller/GameController.h"
#include "game/hud/TurboMode.h"
#include "game/progress/JackpotMeters.h"
#include "game/screens/SceneNames.h"
#include "game/bonus/MiniGame.h"
#include "game/screens/MessageBox.h"
#include "game/screens/MessageBoxTexts.h"
#include "platform/Button.h"
#include "platform/Toggle.h"

namespace velmora {
namespace {

// Seconds per reel step, per stop and per shown win when the motion is shortened.
constexpr float kQuickStep = 0.05f;

// Takes null as not live, so the result of a lookup can be tested directly.
bool live(const platform::Button* b) { return b && b->interactable && query::isLive(*b); }

platform::Button* buttonOf(platform::GameObject* object) {
  return object ? object->getComponent<platform::Button>() : nullptr;
}

}  // namespace

AutoPlay::AutoPlay(platform::Stage& stage, Options options)
    : stage_(stage), options_(options), picks_(options.seed),
      sceneLoaded_(platform::connect(stage.sceneLoaded, [this](const std::string& name) {
        // Loaded at frame count 120, the screen is left alone while the count is still 120 and
        // first touched at 121.
        if (name == kGameScene) gameLoadedAt_ = stage_.frameCount();
      })) {}

// Defined here because the header only declares AutoPlayTally, and unique_ptr needs the complete
// type to delete it.
AutoPlay::~AutoPlay() = default;

// For a reel height of 3, spinTime is 1 + 2.5 x 0.05 = 1.125. Reel 1 then spins 1.125 + 0.05 - 1 =
// 0.175 s, which is 3.5 steps, truncated to 3; reel 2 gets 4.5, so 4.
void AutoPlay::shortenMotion(slots::Slot& slot, slots::SlotWins* wins) {
  // A reel spins spinTime + spinTimeIncPerReel x reelIndex - 1 seconds and steps that time
  // over spinningSpeed, truncated: half a step more keeps the count whole. Its first step and
  // its stop each bring in one more cell, so every cell of the column is new.
  slot.setMotion({1.0f + (static_cast<float>(slot.definition().reelHeight) - 0.5f) * kQuickStep, kQuickStep, kQuickStep,
                  kQuickStep});
  if (wins) {
    wins->showWinTime = kQuickStep;
    wins->delayBetweenShowingWins = kQuickStep;
  }
}

std::int64_t AutoPlay::paidSpins() const { return tally_ ? tally_->paidSpins() : 0; }

bool AutoPlay::beforeFrame() {
  if (done_) return false;
  if (!stage_.hasScene()) {
    fail(kStuck, "autoplay: the game has no scene");
    return false;
  }
  const std::string& scene = stage_.scene().name();
  if (scene == kTitleScene) {
    onTitle();
  } else if (scene == kGameScene) {
    if (!tally_) {
      enterGame();
    } else {
      play();
    }
  }
  // lastSpinTime_ starts at 0, so the limit also covers the title and the wait for the game
  // screen. Testing done_ first keeps a failure just recorded from being overwritten.
  if (!done_ && stage_.time() - lastSpinTime_ > kStallSeconds) {
    fail(kStuck, fmt::format("autoplay: nothing has spun for {:.0f} s (after {} paid spins)", kStallSeconds,
                             tally_ ? tally_->paidSpins() : 0));
  }
  return !done_;
}

// Clicks at most one button a frame, so Play waits until neither of the other two is live.
void AutoPlay::onTitle() {
  // A first-play offer is skipped (there are no ads) and a daily bonus collected; then Play.
  const platform::Scene& scene = stage_.scene();
  if (platform::Button* skip = query::button(scene, "CLICK_Cancel"); live(skip)) {
    skip->click();
  } else if (platform::Button* ok = query::button(scene, "CLICK_OK"); live(ok)) {
    ok->click();
  } else if (platform::Button* play = query::button(scene, "BUTTON_CLICK_Play"); live(play)) {
    play->click();
  }
}

void AutoPlay::enterGame() {
  // The screen's components start in its first frame (the machine then resets its state), so
  // nothing is pressed before that frame has run.
  if (stage_.frameCount() <= gameLoadedAt_) return;
  if (!controller_) controller_ = stage_.scene().findComponent<GameController>();
  // Parts that are not ready yet are no failure: the next frame tries again, until the stall limit
  // ends the run.
  if (!controller_ || !controller_->parts.SlotGame || !controller_->parts.Credits || !live(buttonOf(controller_->parts.buttons.ButtonSpin))) {
    return;
  }
  slots::Slot& slot = *controller_->parts.SlotGame;
  slots::SlotCredits& credits = *controller_->parts.Credits;
  if (!controller_->parts.buttons.AutoSpin || !controller_->parts.buttons.Button_RaiseBet) {
    fail(kStuck, "autoplay: the game screen has no auto spin switch or bet button");
    return;
  }
  if (options_.quick) shortenMotion(slot, slot.refs().wins);
  if (TurboMode* turbo = stage_.scene().findComponent<TurboMode>(); turbo && options_.turbo) turbo->setForThisRun(true);
  const auto& bets = slot.definition().betsPerLine;
  if (options_.betPerLine) {
    // One click at most per listed bet, so a value the button does not reach ends the loop instead
    // of holding it forever.
    for (std::size_t i = 0; i < bets.size() && credits.betPerLine != *options_.betPerLine; ++i) {
      controller_->parts.buttons.Button_RaiseBet->click();
    }
    if (credits.betPerLine != *options_.betPerLine) {
      std::vector<int> allowed;
      for (std::size_t i = 0; i < bets.size(); ++i) {
        if (credits.betAllowed(i)) allowed.push_back(bets[i].value);
      }
      fail(kBadBet, fmt::format("autoplay: --bet {} is not one of the machine's bets per line ({})",
                                *options_.betPerLine, fmt::join(allowed, ", ")));
      return;
    }
  }
  if (!options_.ownBalance) credits.setCredits(kBankroll);
  // Read after the bankroll is set and before the first spin, since finish reckons the expected
  // balance from here.
  balanceAtStart_ = credits.totalCredits();

  miniGame_ = controller_->parts.windows.Minigame;
  jackpots_ = stage_.scene().findComponent<JackpotMeters>();
  // Built after the bet is set, because it notes the jackpot meters at the current bet per line,
  // and before Spin is pressed, so that the first spin is counted.
  tally_ = std::make_unique<AutoPlayTally>(*controller_, jackpots_, [this](std::int64_t paid) {
    // The last paid spin: auto spin goes off, so what it sets off is played and nothing more.
    if (paid >= options_.spins) controller_->parts.buttons.AutoSpin->setIsOn(false);
  });
  framesAtStart_ = stage_.frameCount();
  timeAtStart_ = stage_.time();
  lastSpinTime_ = stage_.time();
  // Switched on before the press: with spins = 1 the first spin is also the last, and the tally's
  // callback must be the later one to touch the switch.
  if (!controller_->parts.buttons.AutoSpin->isOn()) controller_->parts.buttons.AutoSpin->tap();
  press(controller_->parts.buttons.ButtonSpin);
}

// Needs the tally to exist; by then enterGame has checked the machine, the credits and the auto
// spin switch, which are used from here on without null tests.
void AutoPlay::play() {
  topUp();
  if (miniGame_ && miniGame_->gameObject().activeInHierarchy()) {
    pickBatter();
    lastSpinTime_ = stage_.time();
  }
  answerBoxes();
  // spins() counts free spins too, so a long free spin series does not look like a stall.
  if (tally_->spins() != lastSpins_) {
    lastSpins_ = tally_->spins();
    lastSpinTime_ = stage_.time();
  }
  if (!idle()) return;
  const bool allPlayed = tally_->paidSpins() >= options_.spins;
  ranOut_ = !allPlayed && options_.ownBalance && !controller_->parts.Credits->canPlaceBet();
  if (allPlayed || ranOut_) {
    finish();
    return;
  }
  // Auto spin went off (a spin refused for credits switches it off): on again.
  if (!controller_->parts.buttons.AutoSpin->isOn()) controller_->parts.buttons.AutoSpin->tap();
  press(controller_->parts.buttons.ButtonSpin);
}

void AutoPlay::pickBatter() {
  MiniGame& game = *miniGame_;
  // Booked once the last pick shows, seconds before the game closes and pays.
  if (game.HatsLeft > 0) bonusOpen_ = true;
  // The flag books the total just once, though the game stays open for many frames: with HatsLeft
  // going 2, 1, 0, 0, the first 0 books and clears it, and the second does nothing.
  if (bonusOpen_ && game.HatsLeft == 0) {
    tally_->bonusGame(game.MGAmountTotal);
    bonusOpen_ = false;
  }
  if (!game.CanPick) return;
  std::vector<platform::Button*> batters;
  for (platform::Button* b : game.HatButtons) {
    if (live(b)) batters.push_back(b);
  }
  // The distribution's bounds are inclusive, so 4 live batters draw from 0 to 3; with none, size()
  // - 1 would wrap around to a huge index.
  if (batters.empty()) return;
  std::uniform_int_distribution<std::size_t> pick(0, batters.size() - 1);
  batters[pick(picks_)]->click();
}

void AutoPlay::answerBoxes() {
  platform::GameObject* holder = controller_->parts.windows.Holder;
  if (!holder || holder->childCount() == 0) return;
  for (std::size_t i = 0; i < holder->childCount(); ++i) {
    MessageBox* box = holder->child(i).getComponent<MessageBox>();
    // A box already on its way out can still be a child of the holder and must not be answered or
    // counted twice.
    if (!box || box->gameObject().pendingDestroy()) continue;
    platform::Button* ok = buttonOf(box->OKButton);
    platform::Button* cancel = buttonOf(box->CancelButton);
    if (box->Title && box->Title->text == MessageBoxTexts::dailyBonus().title) {
      // Counted only when the click is accepted, because finish adds kAmount to the expected
      // balance for each one.
      if (live(ok) && ok->click()) ++dailyBonuses_;
    } else if (live(cancel) && cancel->click()) {
      ++otherBoxes_;
    }
  }
}

// At 99,999,999 credits it deposits 900,000,001, which brings them back to kBankroll; at exactly
// 100,000,000 it does nothing. The sum is kept so that finish can account for it.
void AutoPlay::topUp() {
  slots::SlotCredits& credits = *controller_->parts.Credits;
  if (options_.ownBalance || credits.credits >= kTopUpBelow) return;
  const int amount = kBankroll - credits.credits;
  credits.depositCredits(amount);
  toppedUp_ += amount;
}

bool AutoPlay::idle() const {
  const slots::SlotState state = controller_->parts.SlotGame->state();
  // The controls come back (the spin button is live again) only when nothing follows.
  return live(buttonOf(controller_->parts.buttons.ButtonSpin)) && controller_->flow().FreeSpins == 0 && !controller_->flow().NeedsMiniGame &&
         !(miniGame_ && miniGame_->gameObject().activeInHierarchy()) && state != slots::SlotState::spinning &&
         state != slots::SlotState::snapping;
}

// A missing object or button is ignored. A press without effect is made up for by play, which
// presses again on the next idle frame.
void AutoPlay::press(platform::GameObject* object) {
  if (platform::Button* b = buttonOf(object)) b->click();
}

void AutoPlay::fail(int code, std::string why) {
  done_ = true;
  exitCode_ = code;
  failure_ = std::move(why);
}

void AutoPlay::finish() {
  tally_->finish();
  done_ = true;
  const slots::SlotCredits& credits = *controller_->parts.Credits;
  // Starting from 1,000,000,000 with no top-ups or bonuses, bets of 5,000 and wins of 4,600 must
  // leave 999,999,600.
  const std::int64_t expected = balanceAtStart_ + toppedUp_ + dailyBonuses_ * DailyBonusTimer::kAmount -
                                tally_->totalBet() + tally_->totalWon();
  const std::int64_t balance = credits.totalCredits();
  // Unbooked spins are tested on their own because one booked too high and one too low could
  // cancel out in the balance.
  if (balance != expected || tally_->unbookedSpins() > 0 || otherBoxes_ > 0) {
    fail(kStuck, fmt::format("autoplay: the books do not balance: the balance is {}, the books say {}; {} spins "
                             "paid other than their wins, {} other boxes were answered",
                             balance, expected, tally_->unbookedSpins(), otherBoxes_));
  }
}

// Without a tally the game was not entered and controller_ may be null, so only the failure is
// reported.
nlohmann::json AutoPlay::summary() const {
  if (!tally_) return {{"failure", failure_}};
  nlohmann::json out = tally_->summary();
  const slots::SlotCredits& credits = *controller_->parts.Credits;
  // Frames and seconds run from the first press of Spin, leaving out the title and the loading.
  const std::uint64_t frames = stage_.frameCount() - framesAtStart_;
  const std::int64_t paid = tally_->paidSpins();
  out["bet"] = {{"perLine", credits.betPerLine}, {"lines", credits.linesPlayed}, {"total", credits.totalBet()}};
  out["quick"] = options_.quick;
  out["turbo"] = options_.turbo;
  out["frames"] = frames;
  out["seconds"] = stage_.time() - timeAtStart_;
  out["framesPerSpin"] = paid > 0 ? static_cast<double>(frames) / static_cast<double>(paid) : 0.0;
  // The agrees entry is false after any failure, a stall included, not only when the balance
  // differs.
  out["balance"] = {{"start", balanceAtStart_},
                    {"toppedUp", toppedUp_},
                    {"dailyBonuses", dailyBonuses_},
                    {"end", credits.totalCredits()},
                    {"ranOut", ranOut_},
                    {"agrees", failure_.empty()}};
  if (!failure_.empty()) out["failure"] = failure_;
  return out;
}

}  // namespace velmora
