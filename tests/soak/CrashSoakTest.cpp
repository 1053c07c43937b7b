// The crash soak: the headless game plays scripted sessions on one preference file and is killed
// with SIGKILL at chosen moments (just after a bet, between the reels landing and the win being
// paid, in a count-off, during auto spin, in the pick-a-batter game, with the daily bonus box
// open), dozens of times, and restarted on the same file each time. Its machine events and a
// line at every save and when the save is written (--events --journal-saves) come through a
// pipe, in order. After every run:
//   - the file opens, and holds exactly the values of one save: the last one written or one
//     under way after it;
//   - every change of the balance that was saved is accounted for: a bet is the total bet, is
//     saved with its spin's outcome and belongs to exactly one spin; a spin's win is paid in the
//     save that strikes the spin off, and the same grid always pays the same; a bonus is paid
//     in the save that strikes it off; no spin starts without its bet unless it is a free spin
//     or the one owed from before;
//   - the next run starts from that file: a spin owed from before is played again first,
//     without a bet, and paid once; a daily bonus or a bonus game owed is still owed until paid.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <algorithm>
#include <chrono>
#include <deque>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/DailyBonusTimer.h"
#include "game/screens/TitleScreen.h"
#include "platform/services/Log.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/TempDir.h"
#include "platform/services/VirtualClock.h"
#include "support/GameProcess.h"

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using Table = std::map<std::string, platform::PreferenceValue>;

constexpr int kRuns = 48;
constexpr auto kRunLimit = std::chrono::seconds(60);
constexpr std::string_view kCredits = TitleScreen::kCreditsKey;

// From the splash to the game screen; the first-play offer needs the ads, so it stays away.
constexpr const char* kBoot =
    "ads unready\nwait 10.5\ntap BUTTON_CLICK_Play\nwait 1.5\nexpect-scene Game\nwait 0.6\n";
constexpr double kBootSeconds = 12.6;
constexpr const char* kBootCollecting =
    "ads unready\nwait 10.5\ntap CLICK_OK\nwait 1\ntap BUTTON_CLICK_Play\nwait 1.5\nexpect-scene Game\nwait 0.6\n";

constexpr double kFineFrame = 1.0 / 2000;

constexpr std::string_view kPendingSpin = "Tamberlyn_pendingSpin";
constexpr std::string_view kFreeSpinsOwed = "FreeSpinsOwed";
constexpr std::string_view kBonusGameOwed = "BonusGameOwed";
constexpr std::string_view kDailyBonusOwed = "DailyBonusOwed";

enum class Kind { CountOff, AutoSpin, MiniGame, DailyBonus, Landed };

const char* name(Kind k) {
  switch (k) {
    case Kind::Landed: return "reels landed";
    case Kind::CountOff: return "count-off";
    case Kind::AutoSpin: return "auto spin";
    case Kind::MiniGame: return "mini game";
    case Kind::DailyBonus: return "daily bonus";
  }
  return "";
}

// One session: its script, and when it is killed (no trigger: it plays to its end).
struct Session {
  std::string script;
  std::function<bool(const json&)> trigger;
  std::chrono::microseconds delay{0};
  // Seconds a frame. A headless frame takes microseconds, so a moment of a few game frames (the
  // landing's last half second, a count-off) is over before a kill a millisecond after its first
  // line could reach it on a fast machine; those sessions play at 2,000 frames a second, which
  // makes the moment last tens of milliseconds of wall time and changes no outcome.
  double frameSeconds = 1.0 / 60;
};

bool isEvent(const json& line, std::string_view event) { return line.value("event", "") == event; }

bool isWinOf(const json& line, std::string_view set) {
  return isEvent(line, "OnLineWinComputed") && line["args"][0].is_object() && line["args"][0].value("setName", "") == set;
}

Table readStore(const fs::path& path, bool* setAside) {
  platform::SqlitePreferenceStore store(path);
  *setAside = !store.setAsidePath().empty() || !store.isOpen();
  const auto entries = store.entries();
  return {entries.begin(), entries.end()};
}

std::string show(const Table& t) {
  std::ostringstream out;
  for (const auto& [key, value] : t) {
    out << " " << key << "=";
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      out << *i;
    } else {
      out << '"' << std::get<std::string>(value) << '"';
    }
  }
  return out.str();
}

std::optional<std::int32_t> intAt(const Table& t, std::string_view key) {
  const auto it = t.find(std::string(key));
  if (it == t.end()) return std::nullopt;
  const auto* i = std::get_if<std::int32_t>(&it->second);
  return i != nullptr ? std::optional<std::int32_t>(*i) : std::nullopt;
}

std::string textAt(const Table& t, std::string_view key) {
  const auto it = t.find(std::string(key));
  if (it == t.end()) return {};
  const auto* s = std::get_if<std::string>(&it->second);
  return s != nullptr ? *s : std::string();
}

void applySave(Table& t, const json& save) {
  for (const auto& [key, value] : save["set"].items()) {
    if (value.is_number_integer()) {
      t[key] = value.get<std::int32_t>();
    } else {
      t[key] = value.get<std::string>();
    }
  }
  for (const auto& key : save["deleted"]) t.erase(key.get<std::string>());
}

// What the kills caught the game doing.
struct Tally {
  int kills = 0;
  int midSave = 0;
  int betBeforeItsSpin = 0;
  int winNotYetSaved = 0;
  int inCountOff = 0;
  int inMiniGame = 0;
  int boxOpen = 0;
  int landedUnpaid = 0;  // after the last reel landed and before its win was paid
  int spinsOwed = 0;     // left a spin for the next run to finish
};

// The visible rows of a stored spin's columns (three of each column, in the middle).
std::string visibleGrid(const json& columns) {
  json grid = json::array();
  for (const json& column : columns) {
    const std::size_t indent = (column.size() - 3) / 2;
    grid.push_back(json(std::vector<int>(column.begin() + static_cast<long>(indent),
                                         column.begin() + static_cast<long>(indent + 3))));
  }
  return grid.dump();
}

// What each grid paid, over every run: the same grid must pay the same when it is played again.
using PaysOf = std::map<std::string, int>;

// Follows one run's lines from the store as it stood before the run, checking each saved change
// of the balance against what the game did, and keeping the store's values as of the last
// completed save.
class Replay {
 public:
  Replay(Table start, PaysOf& pays) : table_(start), latest_(std::move(start)), pays_(pays) {
    replayDue_ = latest_.count(std::string(kPendingSpin)) != 0;
    grants_ = latest_.count(std::string(kDailyBonusOwed)) != 0 ? 1 : 0;
    miniGames_ = latest_.count(std::string(kBonusGameOwed)) != 0 ? 1 : 0;
  }

  void line(const json& j) {
    if (j.contains("save")) {
      save(j);
    } else if (j.contains("event")) {
      event(j);
    }
  }

  const Table& table() const { return table_; }
  // The saves begun and not yet reported written, oldest first.
  const std::deque<json>& inFlight() const { return inFlight_; }
  // Every state the file may hold now: the last reported save, then each one under way after it.
  std::vector<Table> possibleStates() const {
    std::vector<Table> states{table_};
    for (const json& save : inFlight_) {
      states.push_back(states.back());
      applySave(states.back(), save);
    }
    return states;
  }
  bool replayed() const { return replayStarted_; }

  void tallyKill(Tally& t) const {
    ++t.kills;
    if (!inFlight_.empty()) ++t.midSave;
    if (spinTaken_) ++t.betBeforeItsSpin;
    if (unsavedWin_) ++t.winNotYetSaved;
    if (countingOff_) ++t.inCountOff;
    if (miniGames_ > 0) ++t.inMiniGame;
    if (grants_ > 0) ++t.boxOpen;
    if (reelsLanded_ == 5 && latest_.count(std::string(kPendingSpin)) != 0) ++t.landedUnpaid;
    if (latest_.count(std::string(kPendingSpin)) != 0) ++t.spinsOwed;
  }

 private:
  void save(const json& j) {
    const std::string phase = j["save"].get<std::string>();
    if (phase == "begin") {
      inFlight_.push_back(j);
      account(j);
      applySave(latest_, j);
    } else {
      ASSERT_EQ(phase, "done") << "a save failed";
      const auto n = j["n"].get<std::uint64_t>();
      ASSERT_FALSE(inFlight_.empty()) << "a save ended that never began";
      ASSERT_LE(inFlight_.front()["n"].get<std::uint64_t>(), n) << "saves were written out of order";
      while (!inFlight_.empty() && inFlight_.front()["n"].get<std::uint64_t>() <= n) {
        applySave(table_, inFlight_.front());
        inFlight_.pop_front();
      }
    }
  }

  // What a save changes, against the state the saves before it left.
  void account(const json& save) {
    Table after = latest_;
    applySave(after, save);
    const auto had = [&](std::string_view key) { return latest_.count(std::string(key)) != 0; };
    const auto has = [&](std::string_view key) { return after.count(std::string(key)) != 0; };
    if (has(kDailyBonusOwed) && !had(kDailyBonusOwed)) {
      ASSERT_NE(textAt(after, "NextBonus"), textAt(latest_, "NextBonus")) << "a bonus granted without the timer";
      ++grants_;
    }
    const auto before = intAt(latest_, kCredits);
    const auto now = intAt(after, kCredits);
    ASSERT_TRUE(now) << "a save without a balance";
    if (!before) return;  // the first balance, given at the first start
    const int change = *now - *before;
    const std::string pendingBefore = textAt(latest_, kPendingSpin);
    const std::string pendingAfter = textAt(after, kPendingSpin);

    if (!pendingAfter.empty() && pendingAfter != pendingBefore) {
      // A spin is taken: its bet and outcome in one save.
      ASSERT_TRUE(pendingBefore.empty()) << "a spin was taken while another was owed";
      ASSERT_FALSE(replayDue_) << "a spin was taken before the one owed from before was finished";
      ASSERT_FALSE(spinTaken_) << "a second spin was taken before the first one began";
      const json spin = json::parse(pendingAfter);
      ASSERT_EQ(spin["columns"].size(), 5u) << "a spin stored without its outcome";
      if (spin["free"].get<bool>()) {
        ASSERT_EQ(change, 0) << "a free spin changed the balance";
        ASSERT_GT(intAt(latest_, kFreeSpinsOwed).value_or(0), 0) << "a free spin without free spins";
        ASSERT_EQ(intAt(after, kFreeSpinsOwed).value_or(0), *intAt(latest_, kFreeSpinsOwed) - 1)
            << "a free spin was not struck off with its spin";
      } else {
        const int bet = intAt(after, "Tamberlyn_betPerLine").value_or(0) * intAt(after, "Tamberlyn_linesPlayed").value_or(0);
        ASSERT_EQ(spin["bet"].get<int>(), bet);
        ASSERT_EQ(-change, bet) << "the balance fell by " << -change << ", not by the total bet";
      }
      spinTaken_ = true;
      return;
    }
    if (!pendingBefore.empty() && pendingAfter.empty()) {
      // A spin is struck off and paid, in one save.
      const int won = unsavedWin_.value_or(0);
      ASSERT_EQ(change, won) << "a spin was struck off with " << change << " paid, not its win of " << won;
      const std::string grid = visibleGrid(json::parse(pendingBefore)["columns"]);
      const auto [it, first] = pays_.emplace(grid, won);
      ASSERT_TRUE(first || it->second == won) << "the grid " << grid << " paid " << won << " and before " << it->second;
      unsavedWin_.reset();
      replayDue_ = false;
      reelsLanded_ = 0;
      return;
    }
    ASSERT_FALSE(unsavedWin_ && change == *unsavedWin_ && change != 0) << "a win was paid without striking its spin off";
    if (change < 0) FAIL() << "the balance fell by " << -change << " without a spin";
    if (change == 0) return;
    if (had(kDailyBonusOwed) && !has(kDailyBonusOwed)) {
      ASSERT_EQ(change, DailyBonusTimer::kAmount) << "a daily bonus struck off with " << change << " paid";
      ASSERT_GT(grants_, 0);
      --grants_;
    } else if (had(kBonusGameOwed) && !has(kBonusGameOwed)) {
      ASSERT_GT(miniGames_, 0);
      --miniGames_;
    } else {
      FAIL() << change << " credits appeared";
    }
  }

  void event(const json& j) {
    if (isEvent(j, "OnSpinBegin")) {
      if (spinTaken_) {
        spinTaken_ = false;
      } else {
        ASSERT_TRUE(replayDue_ && !replayStarted_) << "a spin started without its bet";
        replayStarted_ = true;
      }
      reelsLanded_ = 0;
    } else if (isEvent(j, "OnReelLand")) {
      ++reelsLanded_;
    } else if (isEvent(j, "OnBeginCreditWinCountOff")) {
      ASSERT_FALSE(unsavedWin_) << "a win was awarded and never saved";
      unsavedWin_ = j["args"][0].get<int>();
      countingOff_ = true;
    } else if (isEvent(j, "OnCompletedCreditCountOff")) {
      countingOff_ = false;
    } else if (isWinOf(j, "Bonus Game") && j["args"][0].value("matches", 0) == 3) {
      ++miniGames_;
    }
  }

  Table table_;   // as of the last save reported written
  Table latest_;  // as of the last save begun
  PaysOf& pays_;
  std::deque<json> inFlight_;
  std::optional<int> unsavedWin_;
  bool spinTaken_ = false;   // a spin's save came and its spin has not begun
  bool replayDue_ = false;   // the run began with a spin owed
  bool replayStarted_ = false;
  bool countingOff_ = false;
  int reelsLanded_ = 0;
  int grants_ = 0;     // daily bonuses granted and not yet paid
  int miniGames_ = 0;  // pick-a-batter games won and not yet paid
};

struct Outcome {
  std::vector<json> lines;
  bool killed = false;
  int exitCode = -1;
};

// Runs the game on the file with the script, reading its lines as they come, and kills it a
// delay after the first line the session's trigger takes.
Outcome play(const fs::path& prefs, const fs::path& script, unsigned seed, const Session& s) {
  Outcome out;
  const std::string seedText = std::to_string(seed);
  const test::ChildProcess child = test::startWithOutputPipe(
      {VELMORA_EXE, "--headless", "--dt", std::to_string(s.frameSeconds), "--seed", seedText, "--prefs", prefs.string(), "--script", script.string(),
       "--events", "--journal-saves"},
      script.string() + ".stderr");
  if (child.output < 0) {
    ADD_FAILURE() << "the game could not be started";
    return out;
  }
  const pid_t pid = child.pid;

  const auto started = Clock::now();
  std::optional<Clock::time_point> killAt;
  std::string pending;
  char buffer[65536];
  for (;;) {
    const auto now = Clock::now();
    if (!out.killed && (now - started > kRunLimit || (killAt && now >= *killAt))) {
      kill(pid, SIGKILL);
      out.killed = true;
      if (now - started > kRunLimit) ADD_FAILURE() << "the game ran past " << kRunLimit.count() << " s";
    }
    const auto wait = killAt && !out.killed ? std::max(Clock::duration::zero(), *killAt - now) : std::chrono::milliseconds(100);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    timespec timeout{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    pollfd p{child.output, POLLIN, 0};
    if (ppoll(&p, 1, &timeout, nullptr) <= 0) continue;
    const ssize_t n = ::read(child.output, buffer, sizeof buffer);
    if (n <= 0) break;  // the game has gone
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
      json j = json::parse(pending.substr(0, nl), nullptr, false);
      if (j.is_discarded() || !j.is_object()) continue;
      if (!killAt && s.trigger && s.trigger(j)) killAt = Clock::now() + s.delay;
      out.lines.push_back(std::move(j));
    }
  }
  close(child.output);
  int status = 0;
  waitpid(pid, &status, 0);
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

class SessionMaker {
 public:
  explicit SessionMaker(unsigned seed) : random_(seed) {}

  Session make(Kind kind, const Table& storedValues) {
    // A daily bonus owed from before is shown on the title first: it is collected there.
    const bool bonusOwed = storedValues.count(std::string(kDailyBonusOwed)) != 0;
    Session s{std::string(bonusOwed ? kBootCollecting : kBoot) + owedPlay(storedValues), nullptr, {}};
    switch (kind) {
      case Kind::Landed:
        // A paying grid; the kill comes once the last reel has landed, before the win is worked
        // out and paid (about two seconds of the game's time).
        s.script += "force [[0,0,0],[0,0,0],[0,0,0],[1,1,1],[1,1,1]]\ntap CLICK_Spin\nwait 8\n";
        s.trigger = [](const json& j) { return isEvent(j, "OnReelLand") && j["args"][0] == 5; };
        s.delay = micros(0, 400);
        s.frameSeconds = kFineFrame;
        break;
      case Kind::CountOff:
        s.script += chance(2) == 0 ? "force [[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]\n"
                                   : "force [[0,0,0],[0,0,0],[0,0,0],[1,1,1],[1,1,1]]\n";
        s.script += "tap CLICK_Spin\nwait 8\n";
        s.trigger = chance(2) == 0 ? [](const json& j) { return isEvent(j, "OnSpinBegin"); }
                                   : [](const json& j) { return isEvent(j, "OnBeginCreditWinCountOff"); };
        s.delay = micros(0, 1500);
        s.frameSeconds = kFineFrame;
        break;
      case Kind::AutoSpin:
        s.script += "toggle CLICK_AutoSpin on\ntap CLICK_Spin\nwait 40\ntoggle CLICK_AutoSpin off\nwait 12\n";
        s.trigger = [](const json& j) { return isEvent(j, "OnSpinBegin"); };
        s.delay = micros(0, 40000);
        break;
      case Kind::MiniGame:
        // Three bonus-game scatters and no line win; the picks wait two minutes.
        s.script += "force [[11,0,0],[1,11,1],[0,0,11],[1,1,1],[0,0,0]]\ntap CLICK_Spin\nwait 132\n"
                    "tap CLICK_Shoot 0\nwait 0.8\ntap CLICK_Shoot 1\nwait 0.8\ntap CLICK_Shoot 2\nwait 15\n";
        s.trigger = [](const json& j) { return isWinOf(j, "Bonus Game"); };
        s.delay = micros(5000, 120000);
        break;
      case Kind::DailyBonus: {
        // The device clock moves to just past the stored bonus time; the box waits a minute.
        const std::string stored = textAt(storedValues, "NextBonus");
        const double due = stored.empty() ? 0.0 : std::stod(stored);
        const double now = static_cast<double>(platform::kVirtualClockStart) + kBootSeconds * platform::kTicksPerSecond;
        const long minutes = std::max(1L, std::lround(std::ceil((due - now) / platform::kTicksPerMinute)) + 1);
        s.script += "clock +" + std::to_string(minutes) + "m\nwait 60\ntap CLICK_OK\nwait 4\n";
        s.trigger = [stored](const json& j) {
          return j.value("save", "") == "begin" && j["set"].contains("NextBonus") && j["set"]["NextBonus"] != stored;
        };
        s.delay = micros(2000, 60000);
        break;
      }
    }
    return s;
  }

 private:
  // What the game plays by itself on entering the screen when the last run left something owed:
  // the spin it finishes, then the bonus game and the free spins that spin or an earlier one won.
  static std::string owedPlay(const Table& stored) {
    std::string play;
    int freeSpins = intAt(stored, kFreeSpinsOwed).value_or(0);
    bool bonusGame = stored.count(std::string(kBonusGameOwed)) != 0;
    if (const std::string owed = textAt(stored, kPendingSpin); !owed.empty()) {
      play += "wait 90\n";  // the spin, a pass of its win display (2 s a win) and a big-win window
      const json grid = json::parse(visibleGrid(json::parse(owed)["columns"]));
      const auto count = [&](int symbol) {
        int n = 0;
        for (const json& column : grid) n += static_cast<int>(std::count(column.begin(), column.end(), symbol));
        return n;
      };
      bonusGame = bonusGame || count(11) == 3;
      if (count(10) >= 3) freeSpins += 5 * (count(10) - 2);
    }
    if (bonusGame)
      play += "wait 2\ntap CLICK_Shoot 0\nwait 0.8\ntap CLICK_Shoot 1\nwait 0.8\ntap CLICK_Shoot 2\nwait 15\n";
    if (freeSpins > 0) play += "wait " + std::to_string(20 * freeSpins) + "\n";
    return play;
  }

  int chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::chrono::microseconds micros(int from, int to) {
    return std::chrono::microseconds(std::uniform_int_distribution<int>(from, to)(random_));
  }

  std::mt19937 random_;
};

TEST(CrashSoak, KilledAtAnyMomentTheGameLosesNothingAndPaysNothingTwice) {
  platform::log::setConsoleEnabled(false);
  velmora_test::TempDir dir;
  const fs::path prefs = dir / "prefs.db";
  const fs::path script = dir / "session.vscript";
  SessionMaker maker(20240601u);
  Tally tally;
  PaysOf pays;
  bool owedBefore = false;

  for (int run = 0; run < kRuns && !::testing::Test::HasFatalFailure(); ++run) {
    bool setAside = false;
    const Table before = readStore(prefs, &setAside);
    ASSERT_FALSE(setAside) << "run " << run << ": the file was set aside when opened";
    // Four runs in five are killed; the fifth plays a count-off, a bonus game or a daily bonus
    // to its end.
    const bool toTheEnd = run % 6 == 5;
    const Kind kind = toTheEnd ? std::array{Kind::CountOff, Kind::MiniGame, Kind::DailyBonus}[run / 6 % 3]
                               : static_cast<Kind>(run % 6);
    Session session = maker.make(kind, before);
    if (toTheEnd) session.trigger = nullptr;
    std::ofstream(script) << session.script;
    SCOPED_TRACE("run " + std::to_string(run) + " (" + name(kind) + (toTheEnd ? ", to the end)" : ")"));

    const Outcome outcome = play(prefs, script, 1000u + static_cast<unsigned>(run), session);
    Replay replay(before, pays);
    for (const json& j : outcome.lines) {
      replay.line(j);
      if (::testing::Test::HasFatalFailure()) break;
    }
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "after " << outcome.lines.size() << " lines";

    const Table after = readStore(prefs, &setAside);
    ASSERT_FALSE(setAside) << "the file was set aside after the run";
    const std::vector<Table> possible = replay.possibleStates();
    EXPECT_TRUE(std::find(possible.begin(), possible.end(), after) != possible.end())
        << "the file holds" << show(after) << "\nthe last completed save left" << show(replay.table()) << " and "
        << replay.inFlight().size() << " more were under way";

    // A spin left owed by the last run is the first thing this one finishes.
    if (owedBefore) {
      EXPECT_TRUE(replay.replayed()) << "the spin owed from the last run was not played again";
      EXPECT_FALSE(after.count(std::string(kPendingSpin)) != 0 && toTheEnd)
          << "a spin is still owed after a run that played to its end";
    }
    owedBefore = after.count(std::string(kPendingSpin)) != 0;

    if (outcome.killed) {
      replay.tallyKill(tally);
    } else {
      // A session meant to be killed may end early when what the game finished by itself left
      // it elsewhere than it expected; its books are checked all the same.
      if (toTheEnd) {
        std::ifstream errors(script.string() + ".stderr");
        const std::string said((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
        EXPECT_EQ(outcome.exitCode, 0) << "the session did not play to its end:\n" << said << session.script;
      }
      EXPECT_TRUE(replay.inFlight().empty());
    }
  }

  std::cout << "crash soak: " << tally.kills << " kills: " << tally.midSave << " mid-save, " << tally.betBeforeItsSpin
            << " between a bet and its spin, " << tally.winNotYetSaved << " before a win was saved, "
            << tally.inCountOff << " in a count-off, " << tally.inMiniGame << " in the bonus game, " << tally.boxOpen
            << " with the daily bonus box open, " << tally.landedUnpaid << " after the reels landed and before the win "
            << "was paid, " << tally.spinsOwed << " leaving a spin owed\n";
  EXPECT_GE(tally.kills, 24);
  EXPECT_GE(tally.inCountOff, 1);
  EXPECT_GE(tally.inMiniGame, 1);
  EXPECT_GE(tally.boxOpen, 1);
  EXPECT_GE(tally.landedUnpaid, 1);
  platform::log::setConsoleEnabled(true);
}

}  // namespace
}  // namespace velmora::soak
