#pragma once
// A real machine with the themed HUD on a headless stage: the machine "Tamberlyn" (so every HUD
// component has to be told its name) with placeholder symbols, paylines along the top and
// middle rows (one played) and four sets: Ball on the lines, and the scatters "Jackpot",
// "jackpot" and "Bonus", each paying its count times the bet per line. Grids are shown through
// free supplied-result spins.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/GameHud.h"
#include "engine/machinefile/MachineBuilder.h"
#include "engine/machinefile/MachineFile.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/machinefile/TemplateCatalogue.h"
#include "engine/display/SlotWins.h"
#include "game/progress/Leveling.h"
#include "game/progress/JackpotMeters.h"
#include "game/controller/GameFeatures.h"
#include "game/hud/HudReadouts.h"
#include "platform/Animator.h"
#include "platform/SpriteRenderer.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"
#include "platform/services/MemoryPreferenceStore.h"

namespace velmora::testing {

// Binary-exact, so that accumulated times compare exactly.
inline constexpr float kFrame = 1.0f / 64.0f;

// Symbol indices: B (ball) and J (jackpot) carry an animator, the others do not.
inline constexpr int B = 0, J = 1, L = 2, N = 3, X = 4;

struct HudOptions {
  bool persistent = false;
  // Values in the store before the machine is built.
  std::vector<std::pair<std::string, int>> stored;
  int credits = 1000;
  // The meters' restart values and shares of the bet; none: the built-in values, fed nothing.
  std::vector<int> restartValues{1000, 10000, 100000};
  std::vector<float> contributionPercent{0.0f, 0.0f, 0.0f};
};

inline platform::Prefab animatedSymbol(std::string name) {
  return platform::Prefab(std::move(name), [](platform::GameObject& root) {
    root.addComponent<slots::SlotSymbol>();
    root.addComponent<platform::SpriteRenderer>().sprite = platform::makeSprite("", {1.0f, 1.0f});
    root.addComponent<platform::Animator>();
  });
}

inline slots::MachineDefinition jackpotMachine(slots::TemplateCatalogue& catalogue, const HudOptions& options) {
  catalogue.add(animatedSymbol("ball"));
  catalogue.add(animatedSymbol("jackpot"));
  slots::MachineDefinition m;
  m.name = "Tamberlyn";
  m.slot.debugMode = false;
  m.slot.numberOfReels = 5;
  for (const char* name : {"ball", "jackpot", "jackpot_lower", "bonus", "glove"}) {
    m.slot.symbolPrefabs.push_back(catalogue.find(name));
    m.slot.symbolFrequencies.push_back(1);
  }
  auto set = [](slots::SetsType type, int symbol) {
    slots::SymbolSet s;
    s.typeofSet = type;
    s.symbols = {symbol};
    return s;
  };
  m.slot.symbolSets = {set(slots::SetsType::normal, B), set(slots::SetsType::scatter, J),
                       set(slots::SetsType::scatter, L), set(slots::SetsType::scatter, N)};
  std::vector<int> countPays(15);
  for (int i = 0; i < 15; ++i) countPays[static_cast<std::size_t>(i)] = i + 1;
  m.slot.setPays = {slots::SetPays{{0, 0, 5, 10, 20}, {}, {}, {}}, slots::SetPays{countPays, {}, {}, {}},
                    slots::SetPays{countPays, {}, {}, {}}, slots::SetPays{countPays, {}, {}, {}}};
  m.slot.symbolSetNames = {"Ball", "Jackpot", "jackpot", "Bonus"};
  m.slot.lines = {slots::Payline{{1, 1, 1, 1, 1}}, slots::Payline{{2, 2, 2, 2, 2}}};
  m.slot.betsPerLine = {slots::BetOption{1, true}, slots::BetOption{25, true}};
  m.credits.persistant = options.persistent;
  m.credits.credits = options.credits;
  return m;
}

inline platform::Services servicesWith(const HudOptions& options) {
  platform::Services services = platform::Services::forTests();
  for (const auto& [key, value] : options.stored) services.prefs->setInt(key, value);
  return services;
}

// A grid of filler with the given symbol in the first `count` visible cells, reel by reel.
inline slots::Slot::Result gridWith(int symbol, int count, slots::Slot::Result grid = {}) {
  if (grid.empty()) grid.assign(5, std::vector<int>(3, X));
  for (int cell = 0; cell < 15 && count > 0; ++cell) {
    int& at = grid[static_cast<std::size_t>(cell / 3)][static_cast<std::size_t>(cell % 3)];
    if (at == X) {
      at = symbol;
      --count;
    }
  }
  return grid;
}

// The sets of the jackpot machine: "Jackpot" pays its meters from 5 symbols, "Bonus" starts the
// bonus game at exactly 3.
inline slots::FeatureRules featureRules(const HudOptions& options) {
  slots::FeatureRules f;
  f.bonusGame = {"Bonus", 3, 0.0f};
  f.jackpots = {"Jackpot", 5, options.restartValues, options.contributionPercent};
  return f;
}

class HudStage {
 public:
  explicit HudStage(const HudOptions& options = {})
      : stage(servicesWith(options)),
        scene(stage.openEmptyScene("Game")),
        machine(slots::buildMachine(scene, jackpotMachine(catalogue, options))),
        hud(buildHud(scene, machine, featureRules(options))) {
    slot = machine.getComponent<slots::Slot>();
    credits = machine.getComponent<slots::SlotCredits>();
    wins = machine.getComponent<slots::SlotWins>();
    features = machine.getComponent<GameFeatures>();
    gui = hud.getComponent<HudReadouts>();
    scatters = hud.getComponent<JackpotMeters>();
    leveling = gui->leveling;
    stage.frame(kFrame);  // every component has started
  }

  // Shows the grid through a free spin and steps until it has been evaluated; false if never.
  bool show(const slots::Slot::Result& grid) {
    int evaluations = 0;
    auto done =
        platform::connect(slot->signals().OnAllWinsComputed, [&](const slots::SpinOutcome&, std::int64_t) { ++evaluations; });
    slot->spinWithResult(grid, true);
    for (int frame = 0; frame < 64 * 60 && evaluations == 0; ++frame) stage.frame(kFrame);
    return evaluations == 1;
  }

  // The wins of the last spin shown, in the order found.
  const std::vector<slots::SpinWin>& results() const {
    static const std::vector<slots::SpinWin> none;
    return slot->shownOutcome() ? slot->shownOutcome()->wins : none;
  }
  // The objects standing in a win's cells.
  std::vector<platform::GameObject*> objectsOf(const slots::SpinWin& win) const {
    std::vector<platform::GameObject*> out;
    for (const slots::Cell& c : win.cells) out.push_back(wins->objectAt(c));
    return out;
  }

  // Steps frames until the condition holds; false if it never did within a minute.
  template <class F>
  bool stepUntil(F&& condition) {
    for (int frame = 0; frame < 64 * 60; ++frame) {
      if (condition()) return true;
      stage.frame(kFrame);
    }
    return condition();
  }

  platform::MemoryPreferenceStore& store() {
    return dynamic_cast<platform::MemoryPreferenceStore&>(*stage.services().prefs);
  }

  slots::TemplateCatalogue catalogue{slots::TemplateCatalogue::Mode::Placeholders};
  platform::Stage stage;
  platform::Scene& scene;
  platform::GameObject& machine;
  platform::GameObject& hud;
  slots::Slot* slot = nullptr;
  slots::SlotCredits* credits = nullptr;
  slots::SlotWins* wins = nullptr;
  GameFeatures* features = nullptr;
  HudReadouts* gui = nullptr;
  JackpotMeters* scatters = nullptr;
  Leveling* leveling = nullptr;
};

}  // namespace velmora::testing
