/*
 * Scores one grid given as text on a machine read from file, and prints the result as JSON.
 * evaluateGrid loads the machine, checks its shape, parses the grid against it and settles the
 * wager, then hands both to the evaluator and builds the report from the outcome. Each step
 * depends on the one before, and the first failure ends the run with a reason on err. The
 * command's callback fills the request from the parsed options and turns a failure into the exit
 * status.
 */
#include "tools/EvaluateCommand.h"

#include <iostream>
#include <memory>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/machinefile/MachineFile.h"
#include "engine/outcome/SpinEvaluator.h"
#include "tools/GridArgument.h"

namespace slotsim {

namespace {

using Json = nlohmann::ordered_json;

// The bet and the lines asked for (else the machine's own); the reason when they do not fit it.
std::variant<slots::Wager, std::string> wagerOf(const EvaluateRequest& request, const slots::MachineDefinition& machine) {
  // The machine's own stored state plays no part: the tool shows the file's values only.
  std::vector<slots::BetOption> bets = machine.slot.betsPerLine;
  if (bets.empty()) bets.push_back(slots::BetOption{1, true});  // as the machine plays it
  // The machine's default index goes through the same range test as a typed one, and the message
  // says which of the two was out of range. With three bets, --bet-index 3 is answered with "the
  // machine has 3 bets (indices 0 to 2)".
  const int betIndex = request.betIndex.value_or(machine.credits.betPerLineDefaultIndex);
  // The negative test comes first because the cast to an unsigned type would turn -1 into a huge
  // index.
  if (betIndex < 0 || static_cast<std::size_t>(betIndex) >= bets.size()) {
    const std::string which = request.betIndex ? "--bet-index " + std::to_string(betIndex) : "the machine's default bet index";
    return which + ": the machine has " + std::to_string(bets.size()) +
           (bets.size() == 1 ? " bet (index 0)" : " bets (indices 0 to " + std::to_string(bets.size() - 1) + ")");
  }
  const int lines = request.lines.value_or(machine.credits.linesPlayed);
  // Only a count from the command line is held against the paylines; the machine's own linesPlayed
  // goes into the wager as it stands.
  if (request.lines) {
    const auto paylines = machine.slot.lines.size();
    if (lines < 1 || static_cast<std::size_t>(lines) > paylines) {
      return "--lines " + std::to_string(lines) + ": the machine has " + std::to_string(paylines) +
             " paylines, so 1 to " + std::to_string(paylines) + " can be played";
    }
  }
  // The wager carries the bet's value, not its index.
  return slots::Wager{bets[static_cast<std::size_t>(betIndex)].value, lines};
}

// Lines are numbered from 1, as the readout and the game's history number them; a scatter win
// lies on no line and keeps -1.
Json winJson(const slots::SpinWin& win) {
  Json cells = Json::array();
  for (const slots::Cell& cell : win.cells) cells.push_back(Json::array({cell.reel, cell.row}));
  return Json{{"lineNumber", win.isScatter() ? -1 : win.lineNumber + 1},
              {"paid", win.paid},
              {"matches", win.matches},
              {"setType", std::string(slots::enumName(win.setType))},
              {"setIndex", win.setIndex},
              {"setName", win.setName},
              {"readout", win.readout},
              {"symbols", std::move(cells)}};
}

// One field a line, and one element a line within the lists: readable, and still short.
void writeReport(std::ostream& out, const Json& report) {
  // The braces, keys and commas are written by hand because dump() offers either one line for
  // everything or an indent at every level. An empty list takes the other branch and stays on its
  // field's line as [].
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
    // The count is raised before the comparison, so of seven fields the first six get a comma and
    // the seventh does not, as JSON requires.
    out << (++field < report.size() ? ",\n" : "\n");
  }
  out << "}\n";
}

}  // namespace

// Nothing reaches out until the whole report is built, so a caller that gets EvaluateUnusable
// finds out untouched and the reason on err.
EvaluateResult evaluateGrid(const EvaluateRequest& request, std::ostream& out, std::ostream& err) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  slots::MachineLoadResult loaded = slots::loadMachineFile(request.machine, catalogue);
  if (!loaded) {
    for (const auto& e : loaded.errors) err << e << '\n';
    return EvaluateUnusable;
  }
  const slots::MachineDefinition& machine = *loaded.machine;
  const std::string where = request.machine.string() + ": ";
  if (const std::string problem = shapeProblem(machine.slot); !problem.empty()) {
    err << where << problem << '\n';
    return EvaluateUnusable;
  }
  auto grid = parseGrid(request.grid, machine.slot);
  // parseGrid and wagerOf both return either their value or a string with the reason, so the
  // string is looked for first and std::get further down cannot throw.
  if (const auto* problem = std::get_if<std::string>(&grid)) {
    err << where << *problem << '\n';
    return EvaluateUnusable;
  }
  auto wager = wagerOf(request, machine);
  if (const auto* problem = std::get_if<std::string>(&wager)) {
    err << where << *problem << '\n';
    return EvaluateUnusable;
  }

  // The grid as the machine scores it: the evaluator of the running game, with the file's rules.
  const slots::SpinEvaluator evaluator(machine.slot);
  // columnsOf turns the parsed grid into the column form that evaluate takes.
  const slots::SpinOutcome outcome =
      evaluator.evaluate(evaluator.columnsOf(std::get<Grid>(grid)), std::get<slots::Wager>(wager));
  Json wins = Json::array();
  for (const slots::SpinWin& win : outcome.wins) wins.push_back(winJson(win));
  Json linked = Json::array();
  for (const slots::LinkedLanding& l : outcome.linked) linked.push_back(Json{{"reel", l.reel}, {"linkName", l.linkName}});
  // The ordered JSON type keeps the fields in the order given here. totalWon is the outcome's
  // tableTotal and totalWonAdjusted its total.
  writeReport(out, Json{{"betPerLine", outcome.wager.betPerLine},
                        {"linesPlayed", outcome.wager.linesPlayed},
                        {"wins", std::move(wins)},
                        {"totalWon", outcome.tableTotal},
                        {"totalWonAdjusted", outcome.total},
                        {"linked", std::move(linked)},
                        {"errors", outcome.problems}});
  // Faults the evaluator met do not change the status: a report with entries under errors still
  // counts as evaluated, so a script has to look at that list itself.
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
