#include "tools/EvaluateCommand.h"

#include <iostream>
#include <memory>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/machinefile/MachineBuilder.h"
#include "engine/machinefile/MachineFile.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/outcome/SlotCompute.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"
#include "tools/GridArgument.h"

namespace slotsim {

namespace {

using Json = nlohmann::ordered_json;

constexpr float kFrame = 1.0f / 60.0f;
// Far longer than any spin, anticipation included; a machine still spinning then never stops.
constexpr double kSpinLimitSeconds = 600.0;

// Sets the bet and the lines asked for; an empty text when they fit the machine.
std::string applyWager(const EvaluateRequest& request, slots::MachineDefinition& machine) {
  // The machine's own stored state plays no part: the tool shows the file's values only.
  machine.credits.persistant = false;
  const auto bets = std::max<std::size_t>(machine.slot.betsPerLine.size(), 1);  // an empty list gets one bet
  if (request.betIndex) {
    if (*request.betIndex < 0 || static_cast<std::size_t>(*request.betIndex) >= bets) {
      return "--bet-index " + std::to_string(*request.betIndex) + ": the machine has " + std::to_string(bets) +
             (bets == 1 ? " bet (index 0)" : " bets (indices 0 to " + std::to_string(bets - 1) + ")");
    }
    machine.credits.betPerLineDefaultIndex = *request.betIndex;
  }
  if (request.lines) {
    const auto paylines = machine.slot.lines.size();
    if (*request.lines < 1 || static_cast<std::size_t>(*request.lines) > paylines) {
      return "--lines " + std::to_string(*request.lines) + ": the machine has " + std::to_string(paylines) +
             " paylines, so 1 to " + std::to_string(paylines) + " can be played";
    }
    machine.credits.linesPlayed = *request.lines;
  }
  return {};
}

// [reel key, visible row] of a symbol object on the machine's reels.
Json cellOf(const slots::Slot& slot, const platform::GameObject* symbol) {
  for (const auto& [key, reel] : slot.reels) {
    const auto& column = reel->symbols;
    for (std::size_t i = 0; i < column.size(); ++i) {
      if (column[i] == symbol) return Json::array({key, static_cast<int>(i) - slot.reelIndent});
    }
  }
  return nullptr;
}

Json winJson(const slots::Slot& slot, const slots::SlotWinData& win) {
  Json symbols = Json::array();
  for (const platform::GameObject* s : win.symbols) symbols.push_back(cellOf(slot, s));
  return Json{{"lineNumber", win.lineNumber},
              {"paid", win.paid},
              {"matches", win.matches},
              {"setType", std::string(slots::enumName(win.setType))},
              {"setIndex", win.setIndex},
              {"setName", win.setName},
              {"readout", win.readout},
              {"symbols", std::move(symbols)}};
}

// One field a line, and one element a line within the lists: readable, and still short.
void writeReport(std::ostream& out, const Json& report) {
  out << "{\n";
  std::size_t field = 0;
  for (const auto& [key, value] : report.items()) {
    out << "  " << Json(key).dump() << ": ";
    if (value.is_array() && !value.empty()) {
      out << "[\n";
      for (std::size_t i = 0; i < value.size(); ++i) out << "    " << value[i].dump() << (i + 1 < value.size() ? ",\n" : "\n");
      out << "  ]";
    } else {
      out << value.dump();
    }
    out << (++field < report.size() ? ",\n" : "\n");
  }
  out << "}\n";
}

}  // namespace

EvaluateResult evaluateGrid(const EvaluateRequest& request, std::ostream& out, std::ostream& err) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  slots::MachineLoadResult loaded = slots::loadMachineFile(request.machine, catalogue);
  if (!loaded) {
    for (const auto& e : loaded.errors) err << e << '\n';
    return EvaluateUnusable;
  }
  slots::MachineDefinition& machine = *loaded.machine;
  const std::string where = request.machine.string() + ": ";
  if (const std::string problem = shapeProblem(machine.slot); !problem.empty()) {
    err << where << problem << '\n';
    return EvaluateUnusable;
  }
  auto grid = parseGrid(request.grid, machine.slot);
  if (const auto* problem = std::get_if<std::string>(&grid)) {
    err << where << *problem << '\n';
    return EvaluateUnusable;
  }
  if (const std::string problem = applyWager(request, machine); !problem.empty()) {
    err << where << problem << '\n';
    return EvaluateUnusable;
  }
  machine.slot.debugMode = true;  // configuration errors are part of the report

  platform::log::setConsoleEnabled(false);
  platform::log::Capture log;
  Json linked = Json::array();
  bool evaluated = false;
  auto onLinked = platform::connect(slots::Slot::OnLinkedSymbolLanded, [&](int reel, std::string name) {
    linked.push_back(Json{{"reel", reel}, {"linkName", std::move(name)}});
  });
  auto onDone = platform::connect(slots::Slot::OnAllWinsComputed, [&](slots::SlotWinSpin, std::int64_t) { evaluated = true; });

  platform::Stage stage;
  platform::Scene& scene = stage.openEmptyScene("Evaluate");
  platform::GameObject& object = slots::buildMachine(scene, machine);
  auto& slot = *object.getComponent<slots::Slot>();
  stage.frame(kFrame);  // the machine's first frame: paylines are drawn from the reels at rest
  slot.spinWithResult(std::get<Grid>(grid), true);
  for (double t = 0.0; !evaluated && t < kSpinLimitSeconds; t += kFrame) stage.frame(kFrame);
  platform::log::setConsoleEnabled(true);
  if (!evaluated) {
    for (const auto& line : log.lines()) err << where << line.text << '\n';
    err << where << "the machine did not finish its spin, so the grid was not evaluated\n";
    return EvaluateUnusable;
  }

  const slots::SlotCompute& compute = *slot.refs.compute;
  const slots::SlotCreditsConfig& credits = *slot.refs.credits;
  Json wins = Json::array();
  for (const auto& win : compute.lineResultData) {
    if (win) wins.push_back(winJson(slot, *win));
  }
  Json errors = Json::array();
  for (const auto& line : log.lines()) {
    if (line.error) errors.push_back(line.text);
  }
  writeReport(out, Json{{"betPerLine", credits.betPerLine},
                        {"linesPlayed", credits.linesPlayed},
                        {"wins", std::move(wins)},
                        {"totalWon", compute.slotWinSpin.totalWon},
                        {"totalWonAdjusted", compute.slotWinSpin.totalWonAdjusted},
                        {"linked", std::move(linked)},
                        {"errors", std::move(errors)}});
  return Evaluated;
}

void addEvaluateCommand(CLI::App& app) {
  auto request = std::make_shared<EvaluateRequest>();
  auto machine = std::make_shared<std::string>();
  auto betIndex = std::make_shared<int>(0);
  auto lines = std::make_shared<int>(0);
  CLI::App* evaluate = app.add_subcommand("evaluate", "Show a grid on a machine and print its wins as JSON");
  evaluate->add_option("MACHINE", *machine, "Machine file (JSON)")->required();
  evaluate->add_option("--grid", request->grid,
                       "The visible symbols: a JSON array of reels, each the symbol indices of its rows from the top")
      ->required();
  CLI::Option* bet = evaluate->add_option("--bet-index", *betIndex, "Index into the machine's betsPerLine");
  CLI::Option* played = evaluate->add_option("--lines", *lines, "Number of paylines played");
  evaluate->footer("Exit status: 0 evaluated, 2 the machine file or the grid cannot be used.");
  evaluate->callback([=] {
    request->machine = *machine;
    request->betIndex = bet->count() ? std::optional<int>(*betIndex) : std::nullopt;
    request->lines = played->count() ? std::optional<int>(*lines) : std::nullopt;
    if (evaluateGrid(*request, std::cout, std::cerr) != Evaluated) throw CLI::RuntimeError(EvaluateUnusable);
  });
}

}  // namespace slotsim
