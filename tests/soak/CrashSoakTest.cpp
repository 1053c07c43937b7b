// The crash soak: the headless game plays scripted sessions on one preference file and is killed
// with SIGKILL at chosen moments (just after a bet, in a count-off, during auto spin, in the
// pick-a-batter game, with the daily bonus box open), dozens of times, and restarted on the same
// file each time. Its machine events and a line before and after every save (--events
// --journal-saves) come through a pipe, in order. After every run:
//   - the file opens, and holds exactly the values of the last save that completed (or of the
//     one under way when the kill came, if its commit was through);
//   - every change of the balance that was saved is accounted for: a bet is the total bet and
//     belongs to exactly one spin, a win is saved as the amount awarded, a bonus is one the
//     session earned; no spin starts without its bet unless free spins were won;
//   - the next run starts from that file, so a bet saved before a kill is never taken again and
//     a win saved in a count-off is never lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <chrono>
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

#include "game/DailyBonusTimer.h"
#include "game/screens/TitleScreen.h"
#include "platform/services/Log.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/TempDir.h"
#include "platform/services/VirtualClock.h"

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using Table = std::map<std::string, platform::PreferenceValue>;

constexpr int kRuns = 40;
constexpr auto kRunLimit = std::chrono::seconds(60);
constexpr std::string_view kCredits = TitleScreen::kCreditsKey;

// From the splash to the game screen; the first-play offer needs the ads, so it stays away.
constexpr const char* kBoot =
    "ads unready\nwait 10.5\ntap BUTTON_CLICK_Play\nwait 1.5\nexpect-scene Game\nwait 0.6\n";
constexpr double kBootSeconds = 12.6;

enum class Kind { CountOff, AutoSpin, MiniGame, DailyBonus };

const char* name(Kind k) {
  switch (k) {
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
};

// Follows one run's lines from the store as it stood before the run, checking each saved change
// of the balance against what the game did, and keeping the store's values as of the last
// completed save.
class Replay {
 public:
  explicit Replay(Table start) : table_(std::move(start)) {}

  void line(const json& j) {
    if (j.contains("save")) {
      save(j);
    } else if (j.contains("event")) {
      event(j);
    }
  }

  const Table& table() const { return table_; }
  const std::optional<json>& inFlight() const { return inFlight_; }

  void tallyKill(Tally& t) const {
    ++t.kills;
    if (inFlight_) ++t.midSave;
    if (betUnspun_) ++t.betBeforeItsSpin;
    if (unsavedWin_) ++t.winNotYetSaved;
    if (countingOff_) ++t.inCountOff;
    if (miniGames_ > 0) ++t.inMiniGame;
    if (grants_ > 0) ++t.boxOpen;
  }

 private:
  void save(const json& j) {
    const std::string phase = j["save"].get<std::string>();
    if (phase == "begin") {
      ASSERT_FALSE(inFlight_) << "a save began inside another";
      inFlight_ = j;
      account(j);
    } else {
      ASSERT_EQ(phase, "done") << "a save failed";
      ASSERT_TRUE(inFlight_) << "a save ended that never began";
      applySave(table_, *inFlight_);
      inFlight_.reset();
    }
  }

  // The balance a save writes, against the one before it.
  void account(const json& save) {
    Table after = table_;
    applySave(after, save);
    if (textAt(after, "NextBonus") != textAt(table_, "NextBonus") && table_.count("NextBonus") != 0) ++grants_;
    const auto before = intAt(table_, kCredits);
    const auto now = intAt(after, kCredits);
    ASSERT_TRUE(now) << "a save without a balance";
    if (!before) return;  // the first balance, given at the first start
    const int change = *now - *before;
    if (unsavedWin_ && save["set"].contains(std::string(kCredits))) {
      // The machine saves a win as it awards it, count-off and all.
      ASSERT_EQ(change, *unsavedWin_) << "the first save of the balance after a win does not hold the win";
      unsavedWin_.reset();
      return;
    }
    if (change < 0) {
      const int bet = intAt(after, "Tamberlyn_betPerLine").value_or(0) * intAt(after, "Tamberlyn_linesPlayed").value_or(0);
      ASSERT_EQ(-change, bet) << "the balance fell by " << -change << ", not by the total bet";
      ASSERT_FALSE(betUnspun_) << "a second bet was taken before the spin of the first";
      betUnspun_ = true;
    } else if (change > 0) {
      if (grants_ > 0 && change == DailyBonusTimer::kAmount) {
        --grants_;
      } else if (miniGames_ > 0) {
        --miniGames_;
      } else {
        FAIL() << change << " credits appeared";
      }
    }
  }

  void event(const json& j) {
    if (isEvent(j, "OnSpinBegin")) {
      ASSERT_TRUE(betUnspun_ || freeSpinsWon_) << "a spin started without its bet";
      betUnspun_ = false;
    } else if (isEvent(j, "OnBeginCreditWinCountOff")) {
      ASSERT_FALSE(unsavedWin_) << "a win was awarded and never saved";
      unsavedWin_ = j["args"][0].get<int>();
      countingOff_ = true;
    } else if (isEvent(j, "OnCompletedCreditCountOff")) {
      countingOff_ = false;
    } else if (isWinOf(j, "Free Spins")) {
      freeSpinsWon_ = true;
    } else if (isWinOf(j, "Bonus Game") && j["args"][0].value("matches", 0) == 3) {
      ++miniGames_;
    }
  }

  Table table_;
  std::optional<json> inFlight_;
  std::optional<int> unsavedWin_;
  bool betUnspun_ = false;
  bool countingOff_ = false;
  bool freeSpinsWon_ = false;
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
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe failed";
    return out;
  }
  const std::string seedText = std::to_string(seed);
  std::vector<std::string> args{VELMORA_EXE, "--headless", "--seed",  seedText, "--prefs", prefs.string(),
                                "--script",  script.string(), "--events", "--journal-saves"};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);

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
    pollfd p{fds[0], POLLIN, 0};
    if (ppoll(&p, 1, &timeout, nullptr) <= 0) continue;
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;  // the game has gone
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
      json j = json::parse(pending.substr(0, nl), nullptr, false);
      if (j.is_discarded() || !j.is_object()) continue;
      if (!killAt && s.trigger && s.trigger(j)) killAt = Clock::now() + s.delay;
      out.lines.push_back(std::move(j));
    }
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

class SessionMaker {
 public:
  explicit SessionMaker(unsigned seed) : random_(seed) {}

  Session make(Kind kind, const Table& storedValues) {
    Session s{kBoot, nullptr, {}};
    switch (kind) {
      case Kind::CountOff:
        s.script += chance(2) == 0 ? "force [[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]\n"
                                   : "force [[0,0,0],[0,0,0],[0,0,0],[1,1,1],[1,1,1]]\n";
        s.script += "tap CLICK_Spin\nwait 8\n";
        s.trigger = chance(2) == 0 ? [](const json& j) { return isEvent(j, "OnSpinBegin"); }
                                   : [](const json& j) { return isEvent(j, "OnBeginCreditWinCountOff"); };
        s.delay = micros(0, 1500);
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

  for (int run = 0; run < kRuns && !::testing::Test::HasFatalFailure(); ++run) {
    bool setAside = false;
    const Table before = readStore(prefs, &setAside);
    ASSERT_FALSE(setAside) << "run " << run << ": the file was set aside when opened";
    // Four runs in five are killed; the fifth plays a count-off, a bonus game or a daily bonus
    // to its end.
    const bool toTheEnd = run % 5 == 4;
    const Kind kind = toTheEnd ? std::array{Kind::CountOff, Kind::MiniGame, Kind::DailyBonus}[run / 5 % 3]
                               : static_cast<Kind>(run % 5);
    Session session = maker.make(kind, before);
    if (toTheEnd) session.trigger = nullptr;
    std::ofstream(script) << session.script;
    SCOPED_TRACE("run " + std::to_string(run) + " (" + name(kind) + (toTheEnd ? ", to the end)" : ")"));

    const Outcome outcome = play(prefs, script, 1000u + static_cast<unsigned>(run), session);
    Replay replay(before);
    for (const json& j : outcome.lines) {
      replay.line(j);
      if (::testing::Test::HasFatalFailure()) break;
    }
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "after " << outcome.lines.size() << " lines";

    const Table after = readStore(prefs, &setAside);
    ASSERT_FALSE(setAside) << "the file was set aside after the run";
    Table withInFlight = replay.table();
    if (replay.inFlight()) applySave(withInFlight, *replay.inFlight());
    EXPECT_TRUE(after == replay.table() || after == withInFlight)
        << "the file holds" << show(after) << "\nthe last completed save left" << show(replay.table());

    if (outcome.killed) {
      replay.tallyKill(tally);
    } else {
      EXPECT_EQ(outcome.exitCode, 0) << "the session did not play to its end";
      EXPECT_FALSE(replay.inFlight());
    }
  }

  std::cout << "crash soak: " << tally.kills << " kills: " << tally.midSave << " mid-save, " << tally.betBeforeItsSpin
            << " between a bet and its spin, " << tally.winNotYetSaved << " before a win was saved, "
            << tally.inCountOff << " in a count-off, " << tally.inMiniGame << " in the bonus game, " << tally.boxOpen
            << " with the daily bonus box open\n";
  EXPECT_GE(tally.kills, 24);
  EXPECT_GE(tally.inCountOff, 1);
  EXPECT_GE(tally.inMiniGame, 1);
  EXPECT_GE(tally.boxOpen, 1);
  platform::log::setConsoleEnabled(true);
}

}  // namespace
}  // namespace velmora::soak
