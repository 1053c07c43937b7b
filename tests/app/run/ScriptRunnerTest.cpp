// The script runner on a headless stage: each command's effect, and the exit status and message
// (naming the line) when a command finds nothing to act on or cannot run on this game.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/run/Script.h"
#include "app/run/ScriptRunner.h"
#include "engine/machinefile/MachineBuilder.h"
#include "engine/machine/Slot.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/KeyBindings.h"
#include "platform/ModalBlocker.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"
#include "platform/services/TempDir.h"
#include "support/AppFixture.h"
#include "support/CaseName.h"

namespace velmora_test {
namespace {

using velmora::ScriptRunner;

// Builds a small scene the commands can act on: two buttons, a toggle and a label, whose callbacks
// only count or record, so a test reads a command's effect from the members. Each play() makes a
// new runner on the same stage, so the scene, the counters and the stage's time carry over from
// one script to the next within a test.
class ScriptRunnerTest : public AppFixture {
 protected:
  ScriptRunnerTest() {
    platform::GameObject& ui = scene->createObject("UI");
    // Stays at the origin, where a later test lays another button over it.
    playButton = &ui.addComponent<platform::Button>();
    playButton->handler = "BUTTON_CLICK_Play";
    playButton->onClick = [this] { ++plays; };
    platform::GameObject& shoot = scene->createObject("Shoot");
    shoot.transform().localPosition = {3, 0, 0};  // each control at its own place, as on a screen
    auto& b = shoot.addComponent<platform::Button>();
    b.handler = "CLICK_Shoot";
    // A script names a button by its handler followed by its argument, so "tap CLICK_Shoot 2"
    // finds this one and "tap CLICK_Shoot 3" finds nothing.
    b.argument = 2;
    b.onClick = [this] { ++shots; };
    platform::GameObject& t = scene->createObject("MusicToggle");
    t.transform().localPosition = {-3, 0, 0};
    musicToggle = &t.addComponent<platform::Toggle>();
    musicToggle->handler = "SELECT_Music";
    musicToggle->onValueChanged = [this](bool on) { toggled.push_back(on); };
    tickets = &scene->createObject("Tickets").addComponent<platform::TextLabel>();
    tickets->text = "5,000";
  }

  // The hooks only record what the script asked for. No key bindings are set, so a script that
  // uses key ends with kBadScript unless the test fills in keys itself.
  ScriptRunner::Controls controls() {
    ScriptRunner::Controls c;
    c.setAdsReady = [this](bool on) { adsReady = on; };
    c.queueAdResult = [this](platform::AdResult r) { queued.push_back(r); };
    c.clock = &clock();
    return c;
  }

  // Runs the script to its end as the headless loop does; returns the exit status.
  int play(const std::string& text, std::optional<ScriptRunner::Controls> c = std::nullopt) {
    const velmora::Script script = velmora::Script::parse(text);
    // The text has to parse here, so a kBadScript that a test expects comes from the runner and
    // not from a syntax error.
    EXPECT_TRUE(script.ok()) << text;
    // The name passed last opens each failure message, followed by the line number, as in
    // "test.vscript:2:".
    ScriptRunner runner(stage, script.commands, c ? *c : controls(), "test.vscript");
    while (runner.beforeFrame()) stage.frame(kDt);
    // Copied out because the runner ends with this function. The next play() overwrites it, and a
    // run that succeeds leaves it empty.
    failure = runner.failure();
    return runner.exitCode();
  }

  platform::Button* playButton = nullptr;
  platform::Toggle* musicToggle = nullptr;
  platform::TextLabel* tickets = nullptr;
  int plays = 0, shots = 0;
  std::vector<bool> toggled;
  // Optional, so that a script that never touched the ads differs from one that made them unready.
  std::optional<bool> adsReady;
  std::vector<platform::AdResult> queued;
  std::string failure;
};

TEST_F(ScriptRunnerTest, RunsCommandsInOrderWithFramesBetweenWaits) {
  EXPECT_EQ(play("tap BUTTON_CLICK_Play\nwait 0.5\ntap CLICK_Shoot 2\ntoggle SELECT_Music on\n"
                 "ads unready\nads next skipped\nexpect Tickets \"5,000\""),
            0);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(shots, 1);
  // The wait ends on the first frame at or past 0.5 seconds, give or take rounding, and less than
  // one frame late. The bound also shows that the taps, the toggle and the ads commands do not
  // each cost a frame.
  EXPECT_GE(stage.time(), 0.5 - 1e-9);
  EXPECT_LT(stage.time(), 0.5 + kDt);
  EXPECT_EQ(toggled, std::vector<bool>{true});
  EXPECT_EQ(adsReady, false);
  EXPECT_EQ(queued, std::vector<platform::AdResult>{platform::AdResult::Skipped});
}

TEST_F(ScriptRunnerTest, ClockMovesTheVirtualClockOnly) {
  const platform::Ticks before = clock().now();
  EXPECT_EQ(play("clock +20h"), 0);
  // The equality is exact: the 20 hours are added in one step and nothing else moves this clock
  // during the script.
  EXPECT_EQ(clock().now(), before + 20 * platform::kTicksPerHour);

  ScriptRunner::Controls wallClock = controls();
  wallClock.clock = nullptr;
  EXPECT_EQ(play("wait 0\nclock +1h", wallClock), ScriptRunner::kBadScript);
  EXPECT_EQ(failure, "test.vscript:2: clock: only a headless run's virtual clock can be moved");
}

// A window's veil over the controls, with its own OK button drawn above it.
TEST_F(ScriptRunnerTest, TapPressesAtTheButtonsPlaceSoAWindowTakesIt) {
  platform::GameObject& window = scene->createObject("Window");
  scene->createObject("Veil", &window).addComponent<platform::ModalBlocker>();
  platform::GameObject& ok = scene->createObject("OK", &window);
  // Away from the origin, so that the veil alone covers the play button in the first part.
  ok.transform().localPosition = {0, -2, 0};
  auto& okButton = ok.addComponent<platform::Button>();
  okButton.handler = "CLICK_OK";
  int oks = 0;
  okButton.onClick = [&] { ++oks; };

  // Finding the button by its handler is not enough: the press goes to whatever lies on top at its
  // place. The script itself is sound, so the status is that of a failed check.
  EXPECT_EQ(play("tap BUTTON_CLICK_Play"), ScriptRunner::kCheckFailed);
  EXPECT_EQ(failure, "test.vscript:1: tap: no button answered: the button bound to BUTTON_CLICK_Play is covered by a window");
  EXPECT_EQ(play("toggle SELECT_Music on"), ScriptRunner::kCheckFailed);
  EXPECT_EQ(failure, "test.vscript:1: toggle: no toggle answered: the toggle bound to SELECT_Music is covered by a window");
  EXPECT_EQ(play("tap CLICK_OK"), 0) << failure;
  EXPECT_EQ(oks, 1);

  window.setActive(false);
  // A button that lies under another button answers no more than one under a window.
  ok.setParent(nullptr);
  // Taken out of the hidden window, the button is active again and now lies right over the play
  // button. The message therefore names the covering button instead of a window.
  ok.transform().localPosition = {0, 0, 0};
  EXPECT_EQ(play("tap BUTTON_CLICK_Play"), ScriptRunner::kCheckFailed);
  EXPECT_EQ(failure, "test.vscript:1: tap: no button answered: the button bound to BUTTON_CLICK_Play is covered by CLICK_OK");
  EXPECT_EQ(plays, 0);
  EXPECT_TRUE(toggled.empty());
}

TEST_F(ScriptRunnerTest, KeyPressesThroughTheGamesBindings) {
  platform::KeyBindings keys;
  keys.table = {{"Return", {"BUTTON_CLICK_Play"}}};
  ScriptRunner::Controls c = controls();
  c.keys = &keys;
  // Key names match in either case, so both lines press the play button and plays reaches 2.
  EXPECT_EQ(play("key Return\nkey return", c), 0) << failure;
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(play("key Space", c), ScriptRunner::kCheckFailed);
  EXPECT_EQ(failure, "test.vscript:1: key: no button answered Space");
  // Escape closes the program, which is a failure only while commands are left; the wait after it
  // is never reached.
  EXPECT_EQ(play("key Escape\nwait 1", c), ScriptRunner::kCheckFailed);
  EXPECT_EQ(failure, "test.vscript:1: key: Escape closed the program before the script's end");
  EXPECT_EQ(play("wait 1\nkey Escape", c), 0) << "closing the program at the end is the end of the run";
  // Without bindings the command cannot run at all, hence a bad script, while Space above was
  // looked up and found no button.
  EXPECT_EQ(play("key Return"), ScriptRunner::kBadScript);
}

// One script that must stop early, with the exit status and the whole message it must give.
struct FailingLine {
  const char* script;
  int code;
  const char* failure;
  // Cleared only by the row that taps a locked play button; the other rows leave it out.
  bool playInteractable = true;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailingLine. Failed cases are then listed by their script and not as raw bytes.
void PrintTo(const FailingLine& c, std::ostream* os) { *os << c.script; }

class ScriptRunnerFailureTest : public ScriptRunnerTest, public ::testing::WithParamInterface<FailingLine> {};

TEST_P(ScriptRunnerFailureTest, StopsAtTheLineWithItsStatus) {
  // Has to be set before the script runs, since the tap reads it.
  playButton->interactable = GetParam().playInteractable;
  EXPECT_EQ(play(GetParam().script), GetParam().code);
  EXPECT_EQ(failure, GetParam().failure);
  EXPECT_EQ(shots, 0);  // nothing after the failing line ran
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRunnerFailureTest,
    ::testing::Values(
        FailingLine{"# start\ntap CLICK_Spin\ntap CLICK_Shoot 2", 1, "test.vscript:2: tap: no button is bound to CLICK_Spin"},
        FailingLine{"tap CLICK_Shoot 3\ntap CLICK_Shoot 2", 1, "test.vscript:1: tap: no button is bound to CLICK_Shoot 3"},
        FailingLine{"tap BUTTON_CLICK_Play\ntap CLICK_Shoot 2", 1,
                    "test.vscript:1: tap: the button bound to BUTTON_CLICK_Play is not interactable", false},
        FailingLine{"toggle SELECT_Sound on\ntap CLICK_Shoot 2", 1, "test.vscript:1: toggle: no toggle is bound to SELECT_Sound"},
        FailingLine{"expect Tickets \"6,000\"\ntap CLICK_Shoot 2", 1,
                    "test.vscript:1: expect: label Tickets shows \"5,000\", expected \"6,000\""},
        FailingLine{"expect Credits \"0\"\ntap CLICK_Shoot 2", 1, "test.vscript:1: expect: no label is named Credits"},
        FailingLine{"expect-scene Game\ntap CLICK_Shoot 2", 1, "test.vscript:1: expect-scene: the scene is \"Test\", not \"Game\""},
        FailingLine{"expect-pref Music 1\ntap CLICK_Shoot 2", 1, "test.vscript:1: expect-pref: Music holds nothing, expected 1"},
        FailingLine{"force [[0]]\ntap CLICK_Shoot 2", 1, "test.vscript:1: force: the scene has no machine"},
        FailingLine{"expect-audio audio/title_music.ogg playing\ntap CLICK_Shoot 2", 1,
                    "test.vscript:1: expect-audio: no audio source of the scene has clip audio/title_music.ogg"}),
    velmora::testing::namedBy([](const FailingLine& c) { return std::string(c.script); }));

TEST_F(ScriptRunnerTest, ExpectedLabelMustBeShown) {
  // The label keeps its text while hidden, so this fails on being shown and not on the text, which
  // the message quotes.
  tickets->gameObject().setActive(false);
  EXPECT_EQ(play("expect Tickets \"5,000\""), 1);
  EXPECT_EQ(failure, "test.vscript:1: expect: label Tickets is not shown (it reads \"5,000\")");
}

TEST_F(ScriptRunnerTest, ExpectCountCountsTheShownLabelsOfAName) {
  // A name that no label carries counts as 0 here, whereas expect fails on it.
  EXPECT_EQ(play("expect-count Tickets 1\nexpect-count Credits 0"), 0) << failure;
  platform::TextLabel& second = scene->createObject("Tickets").addComponent<platform::TextLabel>();
  EXPECT_EQ(play("expect-count Tickets 2"), 0) << failure;
  // The second label still exists but is hidden, so the count drops from 2 to 1.
  second.gameObject().setActive(false);
  EXPECT_EQ(play("expect-count Tickets 2"), 1);
  EXPECT_EQ(failure, "test.vscript:1: expect-count: 1 labels named Tickets are shown, expected 2");
}

TEST_F(ScriptRunnerTest, ExpectPrefComparesTypeAndValue) {
  prefs().setInt("Music", 0);
  prefs().setString("NextBonus", "123");
  EXPECT_EQ(play("expect-pref Music 0\nexpect-pref NextBonus \"123\"\nexpect-pref Sound absent"), 0);
  // The quotes carry the type: a bare 123 is a number and does not match the stored string of the
  // same digits.
  EXPECT_EQ(play("expect-pref NextBonus 123"), 1);
  EXPECT_EQ(failure, "test.vscript:1: expect-pref: NextBonus holds \"123\", expected 123");
}

TEST_F(ScriptRunnerTest, ExpectAudioSeesWhetherASourcePlaysItsClip) {
  auto& music = scene->createObject("Music").addComponent<platform::AudioSource>();
  // The command finds a source by its clip's name, not by the name of its object.
  music.clip = std::make_shared<const platform::AudioClip>(platform::AudioClip{"audio/title_music.ogg", 60.0f});
  music.loop = true;
  EXPECT_EQ(play("expect-audio audio/title_music.ogg stopped"), 0);
  music.play();
  EXPECT_EQ(play("expect-audio audio/title_music.ogg playing"), 0);
  EXPECT_EQ(play("expect-audio audio/title_music.ogg stopped"), 1);
  EXPECT_EQ(failure, "test.vscript:1: expect-audio: audio/title_music.ogg is playing");
}

TEST_F(ScriptRunnerTest, DumpWritesTheStateOfTheRun) {
  TempDir dir;
  prefs().setInt("Tamberlyn_credits", 5000);
  // Set without calling onValueChanged, so the dump must read the toggle's own state.
  musicToggle->setIsOnWithoutNotify(true);
  const std::string path = (dir / "state.json").string();
  // The path is quoted here and bare in the dumps below; the script takes both.
  ASSERT_EQ(play("wait 0.1\ndump \"" + path + "\""), 0);
  const nlohmann::json j = nlohmann::json::parse(readFile(path));
  EXPECT_EQ(j["scene"], "Test");
  EXPECT_GE(j["time"].get<double>(), 0.1 - 1e-9);
  EXPECT_EQ(j["labels"]["Tickets"], (nlohmann::json{{"text", "5,000"}, {"active", true}}));
  // Buttons are listed under the same name that tap uses: handler, a space and the argument, or
  // the handler alone without one.
  EXPECT_EQ(j["buttons"]["CLICK_Shoot 2"], (nlohmann::json{{"active", true}, {"interactable", true}}));
  EXPECT_EQ(j["buttons"]["BUTTON_CLICK_Play"]["interactable"], true);
  EXPECT_EQ(j["toggles"]["SELECT_Music"]["isOn"], true);
  // The key has to be there even with no machine in the scene, because j is const and looking up a
  // missing key in a const nlohmann object is not allowed.
  EXPECT_TRUE(j["machine"].is_null());
  // Compared whole, so the store must start empty and the run must write nothing of its own into
  // it.
  EXPECT_EQ(j["prefs"], (nlohmann::json{{"Tamberlyn_credits", 5000}}));

  // The folder of the target is not created, so the dump fails. Only the start of the message is
  // checked, as the rest may depend on the temporary folder.
  EXPECT_EQ(play("dump " + (dir / "missing" / "x.json").string()), 1);
  EXPECT_NE(failure.find("test.vscript:1: dump: cannot write"), std::string::npos) << failure;
}

// A small machine: three reels of three visible rows over two symbols.
class ScriptRunnerMachineTest : public ScriptRunnerTest {
 protected:
  ScriptRunnerMachineTest() {
    // A reelHeight of 5 with a reelIndent of 1 leaves 5 - 2 * 1 = 3 visible rows, and the two
    // prefabs are symbols 0 and 1. The grids in the tests below are judged against these numbers.
    auto loaded = slots::loadMachineFromString(
        R"({"name": "Tamberlyn", "Slot": {"numberOfReels": 3, "reelHeight": 5, "reelIndent": 1,
            "symbolPrefabs": ["ball", "bat"], "symbolFrequencies": [1, 1],
            "lines": [{"positions": [2, 2, 2]}], "betsPerLine": [{"value": 1, "canBet": true}]},
            "SlotCredits": {"persistant": false, "credits": 100}})",
        catalogue, "test machine");
    EXPECT_TRUE(loaded) << (loaded.errors.empty() ? "" : loaded.errors.front());
    scene->build([&](platform::Scene& s) { slots::buildMachine(s, *loaded.machine); });
    slot = scene->findComponent<slots::Slot>();
  }
  // Initialised before the constructor's body runs, which already loads the machine through it.
  slots::TemplateCatalogue catalogue{slots::TemplateCatalogue::Mode::Placeholders};
  slots::Slot* slot = nullptr;
};

TEST_F(ScriptRunnerMachineTest, ForceSuppliesTheNextSpinsResult) {
  ASSERT_NE(slot, nullptr);
  // The grid goes reel by reel: [0,1,0] is all of reel 0, one entry per visible row. An entry of
  // -1 is accepted although no symbol has that index. No spin follows, so the result is still
  // waiting when the script ends.
  EXPECT_EQ(play("force [[0,1,0],[1,1,1],[0,0,-1]]"), 0);
  ASSERT_TRUE(slot->forcedResult().has_value());
  EXPECT_EQ(*slot->forcedResult(), (slots::Slot::Result{{0, 1, 0}, {1, 1, 1}, {0, 0, -1}}));
}

TEST_F(ScriptRunnerMachineTest, ForceRefusesAGridThatDoesNotFitTheMachine) {
  EXPECT_EQ(play("force [[0,1],[1,1],[0,0]]"), ScriptRunner::kBadScript);
  EXPECT_EQ(failure, "test.vscript:1: force: machine Tamberlyn shows 3 reels of 3 rows, and this grid does not fit: reel 0 has 2 rows");
  EXPECT_EQ(play("force [[0,1,0],[1,1,1]]"), ScriptRunner::kBadScript);
  // The right shape, but only symbols 0 and 1 exist. Reels and rows count from 0, so the 2 in the
  // middle of the second list is reel 1 row 1.
  EXPECT_EQ(play("force [[0,1,0],[1,2,1],[0,0,0]]"), ScriptRunner::kBadScript);
  EXPECT_EQ(failure, "test.vscript:1: force: machine Tamberlyn shows 3 reels of 3 rows, and this grid does not fit: reel 1 row 1 names symbol 2, which has no template");
  // A refused grid leaves nothing behind, not even its valid reels, so the next spin is not
  // forced.
  EXPECT_FALSE(slot->forcedResult().has_value());
}

TEST_F(ScriptRunnerMachineTest, DumpShowsTheMachine) {
  TempDir dir;
  const std::string path = (dir / "m.json").string();
  ASSERT_EQ(play("dump " + path), 0);
  const nlohmann::json m = nlohmann::json::parse(readFile(path))["machine"];
  EXPECT_EQ(m["name"], "Tamberlyn");
  EXPECT_EQ(m["state"], "ready");
  // No spin has been made, so these are the starting values of the machine text: its 100 credits,
  // its one bet of 1 and its single line.
  EXPECT_EQ(m["credits"], 100);
  EXPECT_EQ(m["queue"], 0);
  EXPECT_EQ(m["betPerLine"], 1);
  EXPECT_EQ(m["linesPlayed"], 1);
  EXPECT_EQ(m["lastWin"], 0);
}

}  // namespace
}  // namespace velmora_test
