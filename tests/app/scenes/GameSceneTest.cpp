/*
 * Checks the game screen and the machine file it is built from. The first tests load the shipped
 * file and its symbol templates, then open the real screen and read its labels, buttons and
 * windows back by name through the scene queries. The later ones write an altered or broken file
 * to a temporary directory and load it, either directly as a GameMachine or through a whole stage
 * with its scenes registered. A refused file leaves a null definition and a list of errors, and
 * the screen must then explain itself and lead back to the title.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/run/SceneQuery.h"
#include "app/run/StateDump.h"
#include "app/scenes/GameMachine.h"
#include "engine/machinefile/MachineValidation.h"
#include "engine/credits/SlotCredits.h"
#include "engine/machine/SlotSymbol.h"
#include "game/settings/GameCatalogue.h"
#include "game/bonus/AdBonusGame.h"
#include "platform/Animator.h"
#include "platform/SpriteRenderer.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(GameScene, TheMachineFileLoadsWithTheGamesTemplates) {
  const GameMachine& machine = GameMachine::load(GameMachine::defaultFile(platform::AppInfo{}.assetsDir));
  // The first error is streamed only if there is one, because front() on an empty vector is
  // undefined. The assertion also guards the dereference that follows.
  ASSERT_NE(machine.definition(), nullptr) << (machine.errors().empty() ? "" : machine.errors().front());
  const slots::SlotConfig& slot = machine.definition()->slot;
  // The sizes must match before the loop indexes both lists. The order counts as well: prefab i
  // has to be template i, so reordering either list alone fails here.
  ASSERT_EQ(slot.symbolPrefabs.size(), kSymbolTemplates.size());
  for (std::size_t i = 0; i < kSymbolTemplates.size(); ++i) {
    ASSERT_NE(slot.symbolPrefabs[i], nullptr);
    EXPECT_EQ(slot.symbolPrefabs[i]->name, kSymbolTemplates[i]);
  }
  EXPECT_NE(slot.lineboxPrefab, nullptr);
}

TEST(GameScene, EverySymbolTemplateHasItsArtAWinAnimationAndTheMarker) {
  slots::TemplateCatalogue catalogue;
  addGameTemplates(catalogue);
  platform::Stage stage(platform::Services::forTests());
  platform::Scene& scene = stage.openEmptyScene("Test");
  for (std::string_view name : kSymbolTemplates) {
    SCOPED_TRACE(name);
    const platform::Prefab* prefab = catalogue.find(name);
    ASSERT_NE(prefab, nullptr);
    platform::GameObject& copy = scene.instantiate(*prefab);
    EXPECT_NE(copy.getComponent<slots::SlotSymbol>(), nullptr);
    EXPECT_NE(copy.getComponent<platform::Animator>(), nullptr);
    const auto* sprite = copy.getComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The path is relative to the assets directory, so a template named "cap" needs
    // art/symbols/cap.svg. The sprite must name that file and the file must exist on disk, since a
    // correct name alone would not prove there is any art.
    const std::string file = "art/symbols/" + std::string(name) + ".svg";
    EXPECT_EQ(sprite->sprite->file, file);
    EXPECT_TRUE(fs::exists(fs::path(stage.services().app.assetsDir) / file));
  }
  EXPECT_NE(catalogue.find("winbox"), nullptr);
}

TEST(GameScene, ObjectsAreNamedAfterTheControllersFieldsAndButtonsByTheirHandlers) {
  testing::GameScreen g;
  const platform::Scene& scene = g.stage.scene();
  for (const char* label : {"TicketsText", "TotalBetText", "BetText", "LastWinText", "NextBonusText", "BigWinAmountText",
                            "WinAmountsText0", "WinAmountsText7"}) {
    EXPECT_NE(query::label(scene, label), nullptr) << label;
  }
  // Compares addresses, not text: the label found by name has to be the very object the controller
  // writes to, or a script reading the label could see stale figures.
  EXPECT_EQ(query::label(scene, "TicketsText"), g.controller->parts.texts.TicketsText);
  EXPECT_EQ(g.controller->parts.texts.FreeSpinsText->gameObject().name, "FreeSpinsText");
  for (const char* binding : {"CLICK_Spin", "CLICK_RaiseBet", "CLICK_LowerBet", "CLICK_Help", "CLICK_Options",
                              "CLICK_Quit"}) {
    platform::Button* button = query::button(scene, binding);
    ASSERT_NE(button, nullptr) << binding;
    EXPECT_TRUE(query::isLive(*button)) << binding;
  }
  EXPECT_NE(query::toggle(scene, "CLICK_AutoSpin"), nullptr);
  EXPECT_EQ(g.stage.scene().find("Tamberlyn"), &g.slot->gameObject());
}

TEST(GameScene, TheScreenStartsWithItsWindowsHiddenAndTheTicketsCountingUp) {
  testing::GameScreen g;
  EXPECT_FALSE(g.controller->parts.windows.HelpWindow->activeSelf());
  EXPECT_FALSE(g.controller->parts.bigWin.BigWinWindow->activeSelf());
  EXPECT_FALSE(g.controller->parts.windows.Minigame->gameObject().activeSelf());
  EXPECT_FALSE(g.controller->parts.windows.AdBonus->gameObject().activeSelf());
  EXPECT_FALSE(g.controller->parts.texts.LineWinText->gameObject().activeSelf());
  // Asks about the whole hierarchy, unlike the checks above, so the label also counts as hidden
  // when it is a parent that is switched off.
  EXPECT_FALSE(g.controller->parts.texts.FreeSpinsText->gameObject().activeInHierarchy());
  EXPECT_EQ(g.controller->parts.texts.LastWinText->text, "Last Win: 0");
  EXPECT_EQ(g.controller->parts.texts.TotalBetText->text, "Total Bet: 20");
  EXPECT_EQ(g.controller->parts.texts.BetText->text, "1");
  // Has to be read before any more time runs. After 0.6 seconds the count must have reached the
  // full 5,000.
  EXPECT_NE(g.controller->parts.texts.TicketsText->text, "5,000") << "counting up from 0";
  g.runFor(0.6);
  EXPECT_EQ(g.controller->parts.texts.TicketsText->text, "5,000");
}

// Every figure of the screen has thousands separators, the bet per line too.
TEST(GameScene, BetLabelsSeparateThousands) {
  testing::GameScreen g;
  // Sets the field directly instead of going through the bet buttons, so the labels are refreshed
  // by hand with UpdateBetButton. The expected total is computed from totalBet(), which keeps the
  // test free of the number of lines.
  g.credits->betPerLine = 2'500;
  g.controller->UpdateBetButton();
  EXPECT_EQ(g.controller->parts.texts.BetText->text, "2,500");
  EXPECT_EQ(g.controller->parts.texts.TotalBetText->text, "Total Bet: " + platform::formatN0(g.credits->totalBet()));
}

TEST(GameScene, DumpsCarryTheGamesFreeSpins) {
  testing::GameScreen g;
  // The count is set and captured with no frame in between, so the dump has to read the
  // controller's live state.
  g.controller->flow().FreeSpins = 7;
  const nlohmann::json dump = StateDump::capture(g.stage);
  EXPECT_EQ(dump["machine"]["FreeSpins"], 7);
  EXPECT_EQ(dump["machine"]["name"], "Tamberlyn");
}

// The machine file with a change made by the test.
nlohmann::json editedMachine(const std::function<void(nlohmann::json&)>& edit) {
  // Parses a fresh copy on each call and edits it in memory. The shipped file stays as it is, and
  // the caller decides where the result is written.
  nlohmann::json machine = nlohmann::json::parse(std::ifstream(GameMachine::defaultFile(platform::AppInfo{}.assetsDir)));
  edit(machine);
  return machine;
}

// Gives each test a temporary directory laid out like the assets directory, and deletes it with
// all its contents afterwards. The process id in the name keeps test processes running at the same
// time out of each other's files.
class BrokenMachineFile : public ::testing::Test {
 protected:
  BrokenMachineFile() : dir(fs::temp_directory_path() / ("velmora-game-" + std::to_string(::getpid()))) {
    // An output stream does not create missing directories, so without this the write would fail
    // silently and the tests would load a file that isn't there.
    fs::create_directories(dir / "machines");
  }
  ~BrokenMachineFile() override { fs::remove_all(dir); }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before a
  // test loads it.
  void write(const std::string& text) { std::ofstream(dir / GameMachine::kFile) << text; }

  fs::path dir;
};

TEST_F(BrokenMachineFile, IsRefusedWithItsReasons) {
  // Valid JSON with a word where a number belongs, so the refusal comes from reading the field and
  // the message must name it.
  write("{ \"name\": \"Tamberlyn\", \"Slot\": { \"numberOfReels\": \"five\" } }");
  const GameMachine machine(dir / GameMachine::kFile);
  EXPECT_EQ(machine.definition(), nullptr);
  ASSERT_FALSE(machine.errors().empty());
  EXPECT_NE(machine.errors().front().find("numberOfReels"), std::string::npos) << machine.errors().front();
}

TEST_F(BrokenMachineFile, NamedOtherThanTamberlynIsRefusedBecauseTheCreditsWouldNotBeShared) {
  // Only the name differs from the shipped file, which is why exactly one error is expected.
  write(editedMachine([](nlohmann::json& m) { m["name"] = "Sunport"; }).dump());
  const GameMachine machine(dir / GameMachine::kFile);
  EXPECT_EQ(machine.definition(), nullptr);
  ASSERT_EQ(machine.errors().size(), 1u);
  EXPECT_NE(machine.errors().front().find("\"Sunport\""), std::string::npos);
}

// A file the designers' checker rejects is not played: the game refuses it with the checker's
// own words (all weights zero once showed symbol 0 everywhere and paid 28,000 for a bet of 20).
TEST_F(BrokenMachineFile, ThatTheCheckerRejectsIsRefusedWithTheCheckersMessage) {
  write(editedMachine([](nlohmann::json& m) {
          for (auto& w : m["Slot"]["symbolFrequencies"]) w = 0;
        }).dump());
  const GameMachine machine(dir / GameMachine::kFile);
  EXPECT_EQ(machine.definition(), nullptr);
  // The checker runs on placeholder templates while the game uses its own, yet both must give the
  // same problems in the same order.
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  const std::vector<std::string> checker = slots::checkMachineFile(dir / GameMachine::kFile, catalogue).problems;
  ASSERT_FALSE(checker.empty());
  EXPECT_EQ(machine.errors(), checker);
  EXPECT_NE(checker.front().find("/Slot/symbolFrequencies: the total symbol weight is 0"), std::string::npos);
}

// The run's settings may name another machine file: the game screen plays that one.
TEST_F(BrokenMachineFile, AnotherFileNamedByTheRunIsPlayed) {
  const fs::path other = dir / "bigger-bets.json";
  std::ofstream(other) << editedMachine([](nlohmann::json& m) {
    // Multiplies each bet by ten, so a screen that starts at a bet of 1 with the shipped file
    // starts at 10 with this one. That figure shows which of the two files was played.
    for (auto& bet : m["Slot"]["betsPerLine"]) bet["value"] = bet["value"].get<int>() * 10;
  }).dump();
  Settings settings;
  settings.machineFile = other;
  platform::Stage stage(platform::Services::forTests());
  PlayerSettings::Initialize();
  registerScenes(stage, settings);
  stage.loadSceneNow(kGameScene);
  stage.frame(testing::kDt);
  const auto* credits = stage.scene().findComponent<slots::SlotCredits>();
  ASSERT_NE(credits, nullptr);
  EXPECT_EQ(credits->betPerLine, 10);
}

TEST_F(BrokenMachineFile, LeavesAScreenThatSaysWhyWithAWayBack) {
  write("not json");
  platform::Services services = platform::Services::forTests();
  // Settings{} names no machine file, so the screen looks under the assets directory. Pointing
  // that at the temporary directory makes it find the broken file.
  services.app.assetsDir = dir.string();
  platform::Stage stage(services);
  PlayerSettings::Initialize();
  registerScenes(stage, Settings{});
  stage.loadSceneNow(kGameScene);
  stage.frame(testing::kDt);
  const platform::TextLabel* problem = query::label(stage.scene(), "MachineProblem");
  ASSERT_NE(problem, nullptr);
  EXPECT_NE(problem->text.find("tamberlyn.json"), std::string::npos) << problem->text;
  platform::Button* back = query::button(stage.scene(), "CLICK_Quit");
  ASSERT_NE(back, nullptr);
  // The click has to be accepted, and one more frame is run before the scene's name is read, so
  // that the change of scene can take effect.
  EXPECT_TRUE(back->click());
  stage.frame(testing::kDt);
  EXPECT_EQ(stage.scene().name(), kTitleScene);
}

}  // namespace
}  // namespace velmora
