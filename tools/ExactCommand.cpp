/*
 * Works out a machine's return by calculation and reports it as text or JSON. exactMachine
 * prepares the machine and settings, has them checked, runs the calculation behind a progress bar
 * and refuses a result whose error bound is wider than the caller allows. Only an accepted result
 * reaches toJson or printText, which present the same ExactResult and add the whole game under the
 * game's rules. Reports go to out, while messages and the bar go to err, so the output can be
 * piped.
 */
#include "tools/ExactCommand.h"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/simulation/ExactReturn.h"
#include "engine/simulation/WholeGameReturn.h"
#include "platform/services/ProgressBar.h"
#include "tools/MachineRun.h"
#include "tools/WholeGameReport.h"
#include "tools/mpi/MpiLaunch.h"

namespace slotsim {

namespace {

// Lists are built first and then placed in one ordered object, which fixes the order of the
// fields.
nlohmann::ordered_json toJson(const std::string& machine, const slots::ExactResult& r) {
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  // Lines are held from index 0 but reported from 1, as in the text report.
  for (std::size_t l = 0; l < r.lineReturns.size(); ++l) lines.push_back({{"line", l + 1}, {"return", r.lineReturns[l]}});
  nlohmann::ordered_json sets = nlohmann::ordered_json::array();
  for (const auto& [name, percent] : r.setReturns) sets.push_back({{"name", name}, {"return", percent}});
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const auto& row : r.rows) {
    // The key joins name and match count, so three matches of Ball become "Ball:3".
    rows.push_back({{"key", row.name + ":" + std::to_string(row.matches)},
                    {"name", row.name},
                    {"matches", row.matches},
                    {"scatter", row.scatter},
                    {"perSpin", row.perSpin},
                    {"probability", row.probability},
                    {"return", row.returnPercent}});
  }
  nlohmann::ordered_json scatters = nlohmann::ordered_json::array();
  for (const auto& s : r.scatterCounts) scatters.push_back({{"name", s.name}, {"byCount", s.probability}, {"pastTable", s.pastTable}});
  // The exact field is true when the calculation listed no approximations, the same test by which
  // printText chooses between "(exact)" and an error bound. An absent hit frequency becomes null
  // rather than 0, which would read as a machine that never pays; hitFrequencyNote goes with it.
  nlohmann::ordered_json j = {
      {"machine", machine},
      {"rules", std::string(slots::rulesName(r.settings.rules))},
      {"betIndex", r.settings.betIndex},
      {"betPerLine", r.bet},
      {"linesPlayed", r.settings.linesPlayed},
      {"return", r.returnPercent},
      {"maxError", r.maxError},
      {"exact", r.approximations.empty()},
      {"approximations", r.approximations},
      {"lineReturn", r.lineReturnPercent},
      {"scatterReturn", r.scatterReturnPercent},
      {"hitFrequency", r.hitFrequency ? nlohmann::ordered_json(*r.hitFrequency) : nlohmann::ordered_json(nullptr)},
      {"hitFrequencyNote", r.hitFrequencyNote},
      {"scatterTableStops", r.scatterTableStops},
      {"lines", lines},
      {"sets", sets},
      {"resultCounts", rows},
      {"scatterCounts", scatters},
      {"seconds", r.seconds},
  };
  // The key is left out entirely under the reference rules, so readers must test for it before
  // use.
  if (r.settings.rules == slots::SimulationRules::game) j["wholeGame"] = wholeGameJson(slots::wholeGameOf(r), r.settings.features);
  return j;
}

// Returns are already percentages and are printed as they are, but the hit frequency is a fraction
// and is multiplied by 100 here: 0.25 prints as 25.000000%, while the JSON report keeps 0.25.
void printText(std::ostream& out, const std::string& machine, const slots::ExactResult& r) {
  out << fmt::format("machine             {}\n", machine);
  out << fmt::format("rules               {} (by calculation)\n", slots::rulesName(r.settings.rules));
  out << fmt::format("bet                 {} per line (index {}) on {} lines\n", r.bet, r.settings.betIndex,
                     r.settings.linesPlayed);
  if (r.approximations.empty()) {
    out << fmt::format("return to player    {:.6f}%  (exact)\n", r.returnPercent);
  } else {
    out << fmt::format("return to player    {:.6f}%  (off by at most {:.6g} points)\n", r.returnPercent, r.maxError);
  }
  out << fmt::format("  line pays         {:.6f}%\n", r.lineReturnPercent);
  out << fmt::format("  scatter pays      {:.6f}%\n", r.scatterReturnPercent);
  if (r.hitFrequency) {
    out << fmt::format("hit frequency       {:.6f}%{}\n", *r.hitFrequency * 100.0,
                       r.hitFrequencyNote.empty() ? "" : "  (" + r.hitFrequencyNote + ")");
  } else {
    out << fmt::format("hit frequency       not worked out: {}\n", r.hitFrequencyNote);
  }
  // This figure is a share of spins, not a percentage, and the warning appears only when such
  // spins can occur.
  if (r.scatterTableStops > 0) {
    out << fmt::format("warning             {:.6g} of spins show more scatters than a scatter pay table covers; the "
                       "machine skips their scatter pays\n",
                       r.scatterTableStops);
  }
  for (const auto& a : r.approximations) out << "approximation       " << a << '\n';
  if (r.settings.rules == slots::SimulationRules::game) printWholeGame(out, slots::wholeGameOf(r), r.settings.features);
  out << "return by line:\n";
  for (std::size_t l = 0; l < r.lineReturns.size(); ++l) out << fmt::format("  line {:<3} {:>10.6f}%\n", l + 1, r.lineReturns[l]);
  out << "line pays by set:\n";
  for (const auto& [name, percent] : r.setReturns) out << fmt::format("  {:<24} {:>10.6f}%\n", name, percent);
  out << "result rows, most returning first:\n";
  out << fmt::format("  {:<24} {:>7} {:>14} {:>14} {:>12}\n", "name", "matches", "per spin", "probability", "return %");
  for (const auto& row : r.rows) {
    out << fmt::format("  {:<24} {:>7} {:>14.8g} {:>14.8g} {:>12.6f}\n", row.name + (row.scatter ? " (scatter)" : ""),
                       row.matches, row.perSpin, row.probability, row.returnPercent);
  }
  for (const auto& s : r.scatterCounts) {
    out << fmt::format("scatter counts of {}:", s.name);
    // The position in the list is the number of scatters shown, starting at 0, so the first entry
    // is the chance of seeing none.
    for (std::size_t n = 0; n < s.probability.size(); ++n) out << fmt::format(" {}: {:.8g}", n, s.probability[n]);
    // Counts beyond the pay table have no entry of their own and are given as one lump.
    if (s.pastTable > 0) out << fmt::format(", more: {:.8g}", s.pastTable);
    out << '\n';
  }
  out << fmt::format("time                {:.3f} s\n", r.seconds);
}

}  // namespace

// Every refusal returns before out is written, so out holds a full report or nothing. The order
// matters: settings need the prepared machine, and the error bound is known only after the
// calculation.
ExactStatus exactMachine(const ExactOptions& options, std::ostream& out, std::ostream& err, bool progressBar) {
  auto prepared = prepareMachineRun(options.machine, options.rules, err);
  // A failed preparation yields an int that is passed on as this command's status, so the codes of
  // prepareMachineRun have to keep agreeing with ExactStatus.
  if (const int* status = std::get_if<int>(&prepared)) return static_cast<ExactStatus>(*status);
  const MachineRun& run = std::get<MachineRun>(prepared);
  const slots::SlotConfig& config = run.config;
  slots::SimulationSettings settings;
  settings.rules = run.rules;
  settings.features = run.features;
  settings.betIndex = options.betIndex;
  // Without --lines every payline is played, whatever number of lines the machine itself is set
  // to.
  settings.linesPlayed = options.lines.value_or(static_cast<int>(config.lines.size()));
  // Settings are checked before the calculation starts, and all problems are listed rather than
  // just the first.
  if (const auto problems = slots::ExactReturn::check(config, settings); !problems.empty()) {
    for (const auto& p : problems) err << options.machine << ": " << p << '\n';
    return ExactRefused;
  }
  platform::ProgressBar bar(err, progressBar, "steps");
  slots::ExactResult result;
  try {
    // Progress arrives as a fraction and the bar counts whole steps, so it is scaled to
    // thousandths: 0.25 becomes step 250 of 1000.
    result = slots::ExactReturn::calculate(config, settings, [&bar](double done) {
      bar.update(static_cast<std::int64_t>(done * 1000), 1000);
    });
  } catch (const std::invalid_argument& e) {
    // The bar and the message share err, so the bar is finished before the message is written.
    bar.finish();
    err << options.machine << ": " << e.what() << '\n';
    return ExactRefused;
  }
  bar.finish();
  // The comparison is strict: with --max-error 0.5 a bound of 0.5 is accepted and 0.6 refused. It
  // looks at the base game's bound; the whole game's figure is not tested here.
  if (result.maxError > options.maxError) {
    err << options.machine << ": "
        << fmt::format("the calculation can only bound this machine's return within {:.4g} points (more than --max-error "
                       "{:.4g}): {}. Measure it with slotsim simulate --rules {}, or allow a wider bound with --max-error\n",
                       result.maxError, options.maxError, fmt::join(result.approximations, "; "),
                       slots::rulesName(settings.rules));
    return ExactRefused;
  }
  if (options.json) {
    out << toJson(run.name, result).dump(2) << '\n';
  } else {
    printText(out, run.name, result);
  }
  return ExactDone;
}

void addExactCommand(CLI::App& app) {
  // Options are written by the parser and read by the callback after this function has returned,
  // so both hold the same shared object. Its initial values are the defaults that the help text
  // captures.
  auto options = std::make_shared<ExactOptions>();
  CLI::App* exact = app.add_subcommand("exact", "Work out a machine's base-game return by calculation, not by spins");
  exact->add_option("MACHINE", options->machine, "Machine file (JSON)")->required();
  exact->add_option("--rules", options->rules, "reference (the simulator's own rules) or game (the running machine's)")
      ->check(CLI::IsMember({"reference", "game"}))
      ->capture_default_str();
  exact->add_option("--bet-index", options->betIndex, "Index into the machine's betsPerLine")->capture_default_str();
  exact->add_option("--lines", options->lines, "Lines played (the first ones); default: every payline");
  exact->add_option("--max-error", options->maxError,
                    "Refuse a machine whose return the calculation can only bound more widely than this, in points")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  exact->add_flag("--json", options->json, "Print the report as one JSON object");
  exact->footer("Exit status: 0 done, 1 the calculation was refused (the messages say why), 2 the file cannot be used.");
  // Ranks other than 0 return without throwing, so they neither repeat the report nor signal a
  // failure of their own.
  exact->callback([options] {
    // A calculation needs one process: under mpirun, rank 0 reports and the others leave it to it.
    if (startedByMpirun() && launcherRank() != 0) return;
    const ExactStatus r =
        exactMachine(*options, std::cout, std::cerr, platform::ProgressBar::wanted(STDERR_FILENO, options->json));
    // The status is thrown unchanged, which keeps a refusal (1) distinct from an unusable file (2)
    // in the exit code.
    if (r != ExactDone) throw CLI::RuntimeError(r);
  });
}

}  // namespace slotsim
