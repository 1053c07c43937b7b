// A monkey on the whole game: thousands of random taps on whatever buttons the current screen
// offers, toggles, ad results, forced grids and jumps of the device clock, with a fixed seed.
// After every frame it checks that
//   - no credits appear or vanish: the balance (with the win being counted off) moves only by
//     the bets of paid spins, the wins the machine awards and the bonuses the screens pay;
//   - the symbol pools keep their sizes: every symbol copy is on a reel or in its pool, and the
//     win boxes are all back in theirs while the reels spin;
// and every so often that the controls come back once the monkey stops and answers what asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GameApp.h"
#include "app/run/MachineWatch.h"
#include "engine/random/RNGManager.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/reels/SlotReel.h"
#include "game/progress/DailyBonusTimer.h"
#include "game/bonus/AdBonusGame.h"
#include "game/bonus/MiniGame.h"
#include "game/screens/HelpWindow.h"
#include "game/screens/MessageBox.h"
#include "game/screens/OptionsWindow.h"
#include "game/screens/TitleScreen.h"
#include "platform/PointerInput.h"
#include "platform/PointerTargets.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/Random.h"

namespace velmora::soak {
namespace {

constexpr int kActions = 4000;
constexpr int kSettleEvery = 150;
constexpr int kStartingBalance = 20'000;
// The controls must come back within this long of the last spin the game started; free spins
// that win free spins, each shown line by line, may go on far longer than that.
constexpr double kSettleSeconds = 120.0;
// And a run of free spins must end within this long.
constexpr double kFreeSpinsCapSeconds = 1800.0;
// A symbol copy left outside the reels and the pools is looked for over the whole scene this
// often; the pools themselves are counted every frame.
constexpr std::uint64_t kSceneScanFrames = 30;

// A bonus paid through a screen's completion callback: the callback is wrapped so that the
// amount it pays is booked when the screen pays it.
struct BookedCallback {
  std::function<void(int)> inner;
  int (*pays)(int);
  long* booked;
  void operator()(int value) const {
    *booked += pays(value);
    inner(value);
  }
};

void book(std::function<void(int)>& callback, int (*pays)(int), long* booked) {
  if (callback && callback.target<BookedCallback>() == nullptr) {
    callback = BookedCallback{std::move(callback), pays, booked};
  }
}

// What the monkey watches on the current screen. Each is built with its scene and lives as
// long as it; boxes and windows open under the holder.
struct Screen {
  GameController* controller = nullptr;
  slots::Slot* slot = nullptr;
  slots::SlotCredits* credits = nullptr;
  MiniGame* miniGame = nullptr;
  AdBonusGame* adBonus = nullptr;
  HelpWindow* help = nullptr;
  platform::GameObject* holder = nullptr;
};

class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed), app_(startingFile()) {
    platform::engineRandom().seed(seed);
    slots::RNGManager::seedShared(seed);
    app_.ads().setReady(true);
    connections_.push_back(platform::connect(app_.stage.sceneLoaded, [this](const std::string&) { stale_ = true; }));
    machines_.emplace(app_.stage, [this](slots::Slot& slot) { watch(slot); });
    app_.open(kTitleScene);
    balance_ = expected_ = balance();
  }

 private:
  // The books follow every machine the monkey meets.
  void watch(slots::Slot& slot) {
    connections_.push_back(platform::connect(slot.signals().OnSpinBegin, [this](const slots::SpinWin*) {
      // The game spins free while free spins remain (it counts them down after the spin starts),
      // and a spin owed from before (left by a quit mid-spin) is finished without a bet.
      const Screen& s = screen();
      if (s.controller != nullptr && s.controller->flow().FreeSpins == 0 && !s.slot->replaying())
        expected_ -= s.credits->totalBet();
      ++spins_;
      lastSpinAt_ = app_.stage.time();
    }));
    connections_.push_back(platform::connect(slot.signals().OnBeginCreditWinCountOff, [this](int amount) {
      expected_ += amount;
      ++wins_;
    }));
  }

 public:

  void run() {
    for (int action = 1; action <= kActions && !::testing::Test::HasFatalFailure(); ++action) {
      act();
      if (action % kSettleEvery == 0) settle();
    }
    settle();
  }

  std::string summary() const {
    std::ostringstream out;
    out << app_.stage.frameCount() << " frames, " << spins_ << " spins, " << wins_ << " wins, " << bonusesPaid_
        << " credits of bonuses; taps:";
    for (const auto& [binding, n] : taps_) out << " " << binding << "=" << n;
    return out.str();
  }

 private:
  static std::shared_ptr<platform::PreferenceStore> startingFile() {
    auto prefs = std::make_shared<platform::MemoryPreferenceStore>();
    prefs->setInt("FirstTime", 0);
    prefs->setInt(TitleScreen::kCreditsKey, kStartingBalance);
    return prefs;
  }

  const Screen& screen() {
    if (!stale_) return screen_;
    stale_ = false;
    const platform::Scene& scene = app_.stage.scene();
    screen_ = Screen{};
    screen_.controller = scene.findComponent<GameController>(true);
    screen_.slot = scene.findComponent<slots::Slot>(true);
    screen_.credits = screen_.slot != nullptr ? screen_.slot->refs().credits : nullptr;
    screen_.miniGame = scene.findComponent<MiniGame>(true);
    screen_.adBonus = scene.findComponent<AdBonusGame>(true);
    screen_.help = scene.findComponent<HelpWindow>(true);
    if (screen_.controller != nullptr) {
      screen_.holder = screen_.controller->parts.windows.Holder;
    } else if (const TitleScreen* title = scene.findComponent<TitleScreen>(true)) {
      screen_.holder = title->Holder;
    }
    winboxPool_.clear();
    return screen_;
  }

  template <class T>
  std::vector<T*> underHolder() {
    std::vector<T*> out;
    if (platform::GameObject* holder = screen().holder) holder->collectComponentsInChildren(out, true);
    return out;
  }

  int chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double seconds(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }

  // The balance: the machine's, with its count-off, on the game screen; elsewhere what the
  // store holds, which the title screen keeps up to date with every credit it adds.
  long balance() {
    if (slots::SlotCredits* c = screen().credits) return c->totalCredits();
    return app_.prefs().getInt(TitleScreen::kCreditsKey, -1);
  }

  std::vector<platform::Button*> liveButtons() {
    std::vector<platform::Button*> out;
    for (platform::Button* b : app_.stage.scene().findComponents<platform::Button>()) {
      if (b->interactable && query::isLive(*b) && !b->gameObject().pendingDestroy()) out.push_back(b);
    }
    return out;
  }

  // The live buttons a finger can reach, topmost first: the window on top answers first.
  std::vector<platform::Button*> reachableButtons() {
    platform::PointerTargets list;
    list.build(app_.stage.scene());
    std::vector<platform::Button*> out;
    for (auto it = list.targets().rbegin(); it != list.targets().rend(); ++it) {
      platform::Button* b = it->button;
      if (b != nullptr && b->interactable && query::isLive(*b) && !b->gameObject().pendingDestroy()) out.push_back(b);
    }
    return out;
  }

  // The windows open over the screen, whose veils take the presses meant for what lies under
  // them.
  std::vector<const platform::GameObject*> openWindows() {
    std::vector<const platform::GameObject*> out;
    auto add = [&out](const platform::Component* c) {
      if (c != nullptr && query::isLive(*c) && !c->gameObject().pendingDestroy()) out.push_back(&c->gameObject());
    };
    for (const MessageBox* box : underHolder<MessageBox>()) {
      if (!box->answered()) add(box);
    }
    for (const OptionsWindow* w : underHolder<OptionsWindow>()) add(w);
    add(screen().help);
    add(screen().miniGame);
    add(screen().adBonus);
    return out;
  }

  static bool inside(const platform::Button& b, const std::vector<const platform::GameObject*>& windows) {
    for (const platform::GameObject* o = &b.gameObject(); o != nullptr; o = o->parent()) {
      if (std::find(windows.begin(), windows.end(), o) != windows.end()) return true;
    }
    return false;
  }

  // A live button at random, as a player would press it: within the open windows, if any, but
  // now and then one under a window's veil (which must not answer). Leaving the game screen, the store link and the
  // windows of settings and help are pressed seldom, so that most of the run is play.
  platform::Button* pick() {
    std::vector<platform::Button*> buttons = liveButtons();
    const auto windows = openWindows();
    const bool throughTheVeil = chance(20) == 0;
    std::erase_if(buttons, [&](const platform::Button* b) {
      if (!windows.empty() && !throughTheVeil && !inside(*b, windows)) return true;
      const std::string& h = b->handler;
      if (h == "CLICK_Quit" || h.find("MoreGames") != std::string::npos) return chance(20) != 0;
      if (h.find("Options") != std::string::npos || h == "CLICK_Help") return chance(5) != 0;
      return false;
    });
    if (buttons.empty()) return nullptr;
    return buttons[static_cast<std::size_t>(chance(static_cast<int>(buttons.size())))];
  }

  // Presses as a finger does, at the control's place: one under a window's veil or under
  // another control does not answer.
  void press(const platform::PointerTarget& target) {
    platform::PointerTargets list;
    list.build(app_.stage.scene());
    platform::tapAtPlaceOf(target, list);
  }

  void tap(platform::Button& b) {
    bookBonuses();  // a box can be answered in the frame it opened
    ++taps_[b.binding()];
    press({&b, nullptr});
  }

  void act() {
    const int roll = chance(100);
    if (roll < 25) {
      // Play, mostly: the spin button when the screen offers it and nothing covers it.
      if (platform::Button* spin = query::button(app_.stage.scene(), "CLICK_Spin");
          spin != nullptr && spin->interactable && query::isLive(*spin) && openWindows().empty()) {
        tap(*spin);
      }
    } else if (roll < 60) {
      if (platform::Button* b = pick()) tap(*b);
    } else if (roll < 65) {
      std::vector<platform::Toggle*> toggles;
      for (platform::Toggle* t : app_.stage.scene().findComponents<platform::Toggle>()) {
        if (t->interactable && query::isLive(*t)) toggles.push_back(t);
      }
      if (!toggles.empty()) {
        platform::Toggle* t = toggles[static_cast<std::size_t>(chance(static_cast<int>(toggles.size())))];
        press({nullptr, t});
      }
    } else if (roll < 68) {
      app_.ads().setReady(chance(3) != 0);
    } else if (roll < 71) {
      const platform::AdResult results[] = {platform::AdResult::Finished, platform::AdResult::Skipped,
                                            platform::AdResult::Failed};
      app_.ads().queueResult(results[chance(3)]);
    } else if (roll < 75) {
      const platform::Ticks jumps[] = {platform::kTicksPerMinute, 6 * platform::kTicksPerMinute,
                                       21 * platform::kTicksPerHour, -10 * platform::kTicksPerMinute};
      app_.clock().advance(jumps[chance(4)]);
    } else if (roll < 82) {
      force();
    }
    step(roll < 92 ? seconds(0.0, 0.3) : seconds(1.0, 3.0));
  }

  // The next spin shows a grid of a kind the game treats specially, or an ordinary one.
  void force() {
    slots::Slot* slot = screen().slot;
    if (slot == nullptr) return;
    auto symbol = [slot](std::string_view name) { return velmora::testing::symbolIndex(*slot, name); };
    const int ball = symbol("ball"), bat = symbol("bat");
    slots::Slot::Result grid{{ball, ball, ball}, {bat, bat, bat}, {ball, ball, ball}, {bat, bat, bat}, {ball, ball, ball}};
    switch (chance(5)) {
      case 0:  // three free-spin scatters
        for (int r = 0; r < 3; ++r) grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(r)] = symbol("free_spins");
        break;
      case 1:  // three bonus-game scatters
        for (int r = 0; r < 3; ++r) grid[static_cast<std::size_t>(r)][1] = symbol("bonus_game");
        break;
      case 2:  // every line pays: a big win
        grid = slots::Slot::Result(5, std::vector<int>(3, ball));
        break;
      case 3:  // a line win
        grid[1] = {ball, ball, ball};
        break;
      default:  // drawn at random
        return;
    }
    slot->forceNextResult(grid);
  }

  // Steps frames for that long, checking after each.
  void step(double duration) {
    const double end = app_.stage.time() + duration;
    do {
      bookBonuses();
      app_.stage.frame(kDt);
      check();
    } while (app_.stage.time() < end && !::testing::Test::HasFatalFailure());
  }

  void bookBonuses() {
    for (MessageBox* box : underHolder<MessageBox>()) {
      if (box->Title != nullptr && box->Title->text == MessageBoxTexts::dailyBonus().title) {
        book(box->Finished, [](int) { return int{DailyBonusTimer::kAmount}; }, &bonusesBooked_);
      }
    }
    if (MiniGame* game = screen().miniGame) book(game->Finished, [](int v) { return v; }, &bonusesBooked_);
    if (AdBonusGame* game = screen().adBonus) book(game->Finished, [](int v) { return std::max(v, 0); }, &bonusesBooked_);
  }

  void check() {
    expected_ += bonusesBooked_;
    bonusesPaid_ += bonusesBooked_;
    bonusesBooked_ = 0;
    const long now = balance();
    ASSERT_EQ(now, expected_) << "at " << app_.stage.time() << " s on " << app_.scene() << ": the balance went from "
                              << balance_ << " to " << now << "; " << summary();
    balance_ = now;
    if (slots::Slot* slot = screen().slot) checkPools(*slot);
  }

  void checkPools(slots::Slot& slot) {
    if (!slot.definition().usePool) return;
    const std::size_t copies = static_cast<std::size_t>(slot.definition().numberOfReels * slot.definition().reelHeight);
    std::vector<std::size_t> onReels(slot.pools().pool.size(), 0);
    for (const auto& [key, reel] : slot.reels()) {
      for (const platform::GameObject* s : reel->symbols) {
        ASSERT_TRUE(s->activeSelf()) << "an inactive symbol on reel " << key;
        ++onReels.at(static_cast<std::size_t>(s->getComponent<slots::SlotSymbol>()->symbolIndex));
      }
    }
    for (std::size_t i = 0; i < slot.pools().pool.size(); ++i) {
      for (const platform::GameObject* s : slot.pools().pool[i]) ASSERT_FALSE(s->activeSelf()) << "an active symbol in pool " << i;
      ASSERT_EQ(slot.pools().pool[i].size() + onReels[i], copies) << "symbol " << i << " at " << app_.stage.time() << " s";
    }
    if (app_.stage.frameCount() % kSceneScanFrames == 0) {
      std::size_t inScene = 0;
      for (const slots::SlotSymbol* s : app_.stage.scene().findComponents<slots::SlotSymbol>(true)) {
        if (!s->gameObject().pendingDestroy()) ++inScene;
      }
      ASSERT_EQ(inScene, copies * slot.pools().pool.size()) << "symbol copies outside both the reels and the pools";
    }

    if (winboxPool_.empty()) {
      for (const auto& list : slot.pools().poolWinbox) winboxPool_.push_back(list.size());
    }
    if (slot.state() == slots::SlotState::spinning) {
      for (std::size_t i = 0; i < slot.pools().poolWinbox.size(); ++i) {
        ASSERT_EQ(slot.pools().poolWinbox[i].size(), winboxPool_[i]) << "win boxes of symbol " << i << " not back while spinning";
      }
    }
  }

  // Stops the automatic play and answers whatever asks, until the screen gives the controls
  // back: the game screen's buttons, or the title's Play.
  void settle() {
    app_.ads().setReady(true);
    const double began = app_.stage.time();
    while (!::testing::Test::HasFatalFailure()) {
      const bool idle = openWindows().empty();
      if (GameController* c = screen().controller) {
        if (c->parts.buttons.AutoSpin != nullptr && c->parts.buttons.AutoSpin->isOn()) c->parts.buttons.AutoSpin->setIsOn(false);
        if (idle && app_.controlsBack() && c->flow().FreeSpins == 0) return;
      } else if (platform::Button* play = query::button(app_.stage.scene(), "BUTTON_CLICK_Play");
                 idle && play != nullptr && play->interactable && query::isLive(*play)) {
        return;
      }
      const double now = app_.stage.time();
      ASSERT_LT(now - std::max(began, lastSpinAt_), kSettleSeconds)
          << "the controls did not come back on " << app_.scene() << "; " << summary();
      ASSERT_LT(now - began, kFreeSpinsCapSeconds) << "the free spins did not end; " << summary();
      for (platform::Button* b : reachableButtons()) {
        const std::string& h = b->handler;
        if (h == "CLICK_OK" || h == "CLICK_Cancel" || h == "CLICK_Close" || h == "CLICK_Save" || h == "CLICK_Shoot" ||
            h == "CLICK_Button") {
          tap(*b);
          break;
        }
      }
      step(0.25);
    }
  }

  std::mt19937 random_;
  GameApp app_;
  std::vector<platform::ScopedConnection> connections_;
  std::optional<MachineWatch> machines_;
  Screen screen_;
  bool stale_ = true;
  double lastSpinAt_ = 0.0;
  long balance_ = 0;
  long expected_ = 0;
  long bonusesBooked_ = 0;
  long bonusesPaid_ = 0;
  int spins_ = 0;
  int wins_ = 0;
  std::vector<std::size_t> winboxPool_;
  std::map<std::string, int> taps_;
};

// The seeds to run: two fixed ones, or VELMORA_MONKEY_SEEDS="FIRST-LAST" (or one number) for a
// longer hunt by hand.
std::vector<unsigned> monkeySeeds() {
  const char* text = std::getenv("VELMORA_MONKEY_SEEDS");
  if (text == nullptr || *text == '\0') return {20240601u, 7u};
  const std::string range(text);
  auto number = [](const std::string& digits, unsigned& out) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return false;
    out = static_cast<unsigned>(std::stoul(digits));
    return true;
  };
  const std::size_t dash = range.find('-');
  unsigned first = 0, last = 0;
  if (!number(range.substr(0, dash), first) || !number(dash == std::string::npos ? range : range.substr(dash + 1), last) ||
      last < first) {
    ADD_FAILURE() << "VELMORA_MONKEY_SEEDS must be a seed or FIRST-LAST, not \"" << range << "\"";
    return {};
  }
  std::vector<unsigned> seeds;
  for (unsigned s = first; s <= last; ++s) seeds.push_back(s);
  return seeds;
}

TEST(Monkey, ThousandsOfRandomActionsKeepTheBooksThePoolsAndTheControls) {
  platform::log::setConsoleEnabled(false);
  for (unsigned seed : monkeySeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Monkey monkey(seed);
    monkey.run();
    std::cout << "monkey, seed " << seed << ": " << monkey.summary() << "\n";
  }
  platform::log::setConsoleEnabled(true);
}

}  // namespace
}  // namespace velmora::soak
