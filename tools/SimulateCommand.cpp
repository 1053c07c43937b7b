/*
 * Runs the simulate subcommand: it checks the options against the machine, plays the spins with
 * the reference simulator, the fast one or a group of ranks, and prints the result as text or
 * JSON. simulateMachine decides which process may speak and hands over to simulateHere, which
 * calls prepare, settles the seed, plays and reports. The simulators' figures meet in one
 * SimulationResult, so the printing code serves them all. Reports go to out, while the seed
 * notice, progress and refusals go to err. With ranks, the group calls must happen in the same
 * order on every rank.
 */
#include "tools/SimulateCommand.h"

#include <unistd.h>

#include <algorithm>
#include <future>
#include <chrono>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/random/RNGManager.h"
#include "engine/simulation/FastSimulator.h"
#include "engine/simulation/SimulationLimits.h"
#include "engine/simulation/ReferenceSimulator.h"
#include "engine/simulation/WholeGameReturn.h"
#include "platform/services/ProgressBar.h"
#include "platform/services/Random.h"
#include "tools/MachineRun.h"
#include "tools/RankGroup.h"
#include "tools/WholeGameReport.h"
#include "tools/WholeNumberOption.h"
#include "tools/mpi/MpiLaunch.h"

namespace slotsim {

namespace {

using slots::SimulationResult;
using platform::ProgressBar;

// The reference simulator on its own thread, so that the bar can follow its progress.
SimulationResult runReference(const slots::SlotConfig& machine, const slots::SimulationSettings& settings,
                              ProgressBar& bar) {
  // The simulator takes a pointer to a modifiable config, so it gets a local copy and the caller's
  // machine stays as it was.
  slots::SlotConfig config = machine;
  // Seeding has to come before the thread starts, because these generators live outside the
  // simulator and its first draw must already follow the seed. A crypto source matches neither
  // line and stays unseeded.
  if (config.activeRNG == slots::pRNGs::RngMersenneTwister) slots::RNGManager::seedShared(settings.seed);
  if (config.activeRNG == slots::pRNGs::RngNative) platform::engineRandom().seed(settings.seed);
  slots::ReferenceSimulator editor;
  editor.slot = &config;
  editor.betPerLineEditor = settings.betIndex;
  editor.linesPlayedEditor = settings.linesPlayed;
  // The lambda refers to locals of this function. That holds even if the loop below throws: the
  // future is declared last, so it is destroyed first, and the destructor of a std::async future
  // waits for the thread.
  auto job = std::async(std::launch::async, [&] { editor.calculateReturnForEditor(settings.spins); });
  while (job.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    // The simulator reports a fraction and the bar wants spins: 0.25 of 1000000 spins shows as
    // 250000.
    bar.update(static_cast<std::int64_t>(editor.progress.load() * static_cast<double>(settings.spins)), settings.spins);
  }
  // Rethrows here whatever the simulator threw on its thread, so that simulateHere's handler can
  // report it. The results below may be read only after this call.
  job.get();
  bar.update(settings.spins, settings.spins);

  // The simulator leaves its figures in its own members; they are copied into the result type the
  // fast simulator returns, so that both modes share the report code.
  SimulationResult r;
  r.settings = settings;
  r.settings.threads = 1;
  r.source = config.activeRNG;
  r.bet = config.betsPerLine[settings.betIndex].value;
  r.totalwon = editor.totalwon;
  r.totalbet = editor.totalbet;
  r.totalwonSquared = editor.totalwonSquared;
  r.largestWin = editor.largestWin;
  r.resultCounts = editor.resultCounts;
  // Filled by position, so the order must follow the members of the statistics type.
  r.statistics = {editor.netPayi, editor.variance, editor.standardDeviation, editor.volitility};
  r.seconds = editor.estimatedTimeToCompute;
  return r;
}

bool fastGenerator(const SimulationResult& r) { return r.settings.generator == slots::SimulationGenerator::fast; }
// The fast generator takes a seed whatever source the machine names, so a crypto machine run with
// --rng fast can be repeated; with its own source it cannot.
bool seedable(const SimulationResult& r) { return fastGenerator(r) || r.source != slots::pRNGs::RngCrypto; }

nlohmann::ordered_json toJson(const std::string& machine, const std::string& mode, const SimulationResult& r, int ranks) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  // The rows keep the map's own order, the same order the text table prints.
  for (const auto& [key, row] : r.resultCounts) {
    rows.push_back({{"key", key},
                    {"name", row.name},
                    {"matches", row.matches},
                    {"occurenceCount", row.occurenceCount},
                    {"probability", row.probability},
                    {"net", row.net},
                    {"EV", row.EV},
                    {"AD", row.AD},
                    {"E2", row.E2},
                    {"CxF", row.CxF},
                    {"winTotal", row.winTotal}});
  }
  const auto [low, high] = r.returnCI95();
  // An ordered object keeps the keys in the order written here. The seed is null when the run
  // cannot be repeated, and activeRNG names the machine's source even when rng says the fast
  // generator was used.
  nlohmann::ordered_json j = {
      {"machine", machine},
      {"rules", std::string(slots::rulesName(r.settings.rules))},
      {"mode", mode},
      {"activeRNG", std::string(slots::enumName(r.source))},
      {"rng", fastGenerator(r) ? "fast" : "machine"},
      {"seed", seedable(r) ? nlohmann::ordered_json(r.settings.seed) : nlohmann::ordered_json(nullptr)},
      {"threads", r.settings.threads},
      {"ranks", ranks},
      {"spins", r.settings.spins},
      {"betIndex", r.settings.betIndex},
      {"betPerLine", r.bet},
      {"linesPlayed", r.settings.linesPlayed},
      {"totalbet", r.totalbet},
      {"totalwon", r.totalwon},
      {"return", r.returnPercent()},
      {"returnCI95", {low, high}},
      {"returnCI95Reliable", r.returnCI95Reliable()},
      {"hitFrequency", r.hitFrequency()},
      {"largestWin", r.largestWin},
      {"netPayi", r.statistics.netPayi},
      {"variance", r.statistics.variance},
      {"standardDeviation", r.statistics.standardDeviation},
      {"volitility", r.statistics.volitility},
      {"resultCounts", rows},
      {"scatterTableStops", r.scatterStops},
      {"seconds", r.seconds},
      {"spinsPerSecond", r.spinsPerSecond()},
  };
  // The key is absent under the reference rules, so a reader of the JSON must not expect it there.
  if (r.settings.rules == slots::SimulationRules::game) {
    j["wholeGame"] = wholeGameJson(slots::wholeGameOf(r), r.settings.features);
  }
  return j;
}

// What a designer reads first: the return with its interval, how often and how much it pays.
void printSummary(std::ostream& out, const SimulationResult& r) {
  const auto [low, high] = r.returnCI95();
  // Turns the largest win into a multiple of the stake: 20 lines at 5 credits make 100, so a win
  // of 2500 prints as 25 times. The cast comes first so that the product is computed in double.
  const double totalBetPerSpin = static_cast<double>(r.settings.linesPlayed) * r.bet;
  out << fmt::format("return to player    {:.4f}%  (95% confidence interval {:.4f}% .. {:.4f}%)\n", r.returnPercent(),
                     low, high);
  if (!r.returnCI95Reliable()) {
    out << fmt::format("                    a rough guide only: the interval needs at least {} spins and {} paying "
                       "ones to mean much\n",
                       SimulationResult::reliableSpins, SimulationResult::reliablePayingSpins);
  }
  // The hit frequency is a fraction, unlike the return, which is already a percentage: 0.125
  // prints as 12.5000% here but stays 0.125 in the JSON.
  out << fmt::format("hit frequency       {:.4f}% of spins pay something\n", r.hitFrequency() * 100.0);
  out << fmt::format("volatility          {:.6g}  (1.65 standard deviations of a line's net result, in bets)\n",
                     r.statistics.volitility);
  out << fmt::format("largest win seen    {} credits in one spin ({:.6g} times its total bet)\n", r.largestWin,
                     static_cast<double>(r.largestWin) / totalBetPerSpin);
  out << fmt::format("speed               {:.0f} spins per second ({:.3f} s)\n", r.spinsPerSecond(), r.seconds);
}

void printRows(std::ostream& out, const SimulationResult& r) {
  // EV is the same on every row, so the first one supplies the figure for the legend. The test
  // keeps an empty map from being dereferenced.
  const double ev = r.resultCounts.empty() ? 0.0 : r.resultCounts.begin()->second.EV;
  out << "result rows, most paying first:\n";
  // The column widths must match those of the row format below, or the headings drift from their
  // figures.
  out << fmt::format("  {:<24} {:>7} {:>14} {:>12} {:>6} {:>12} {:>12} {:>12} {:>14}\n", "name", "matches",
                     "occurenceCount", "probability", "net", "AD", "E2", "CxF", "winTotal");
  for (const auto& [key, row] : r.resultCounts) {
    out << fmt::format("  {:<24} {:>7} {:>14} {:>12.6g} {:>6} {:>12.6g} {:>12.6g} {:>12.6g} {:>14}\n", row.name,
                       row.matches, row.occurenceCount, row.probability, row.net, row.AD, row.E2, row.CxF, row.winTotal);
  }
  // Following the legend, a row paying 10 bets has net 9; with an EV of -0.05 its AD is 9.05 and
  // its E2 81.9025, and at a probability of 0.001 it adds 0.0819025 to the variance.
  out << fmt::format(
      "  matches: run length or scatter count; occurenceCount: times recorded; probability: occurenceCount / (spins x "
      "lines);\n  net: the pay in whole bets per line, minus 1; EV: the mean net per line, {:.6g} on every row; AD: net "
      "- EV;\n  E2: AD squared; CxF: probability x E2, the row's share of the variance; winTotal: credits paid in the "
      "row\n",
      ev);
  out << fmt::format("netPayi             {}  (net x occurenceCount, summed over the rows)\n", r.statistics.netPayi);
  out << fmt::format("variance            {:.6g}  (of a line's net result: the sum of CxF)\n", r.statistics.variance);
  out << fmt::format("standard deviation  {:.6g}\n", r.statistics.standardDeviation);
}

void printText(std::ostream& out, const std::string& machine, const std::string& mode, const SimulationResult& r,
               int ranks) {
  out << fmt::format("machine             {}\n", machine);
  out << fmt::format("rules               {} ({} simulator, {} thread{}{})\n", slots::rulesName(r.settings.rules), mode,
                     r.settings.threads, r.settings.threads == 1 ? "" : "s",
                     ranks > 1 ? fmt::format(" over {} MPI ranks", ranks) : "");
  // This case must be tested before seedable, which is also true for the fast generator and would
  // name the machine's source as the one that was drawn from.
  if (fastGenerator(r)) {
    out << fmt::format("random source       the fast generator (--rng fast; not the machine's {}: its own figures), "
                       "seed {}\n",
                       slots::enumName(r.source), r.settings.seed);
  } else if (seedable(r)) {
    out << fmt::format("random source       {}, seed {}\n", slots::enumName(r.source), r.settings.seed);
  } else {
    out << fmt::format("random source       {} (cannot be seeded: this run cannot be repeated)\n",
                       slots::enumName(r.source));
  }
  out << fmt::format("spins               {}\n", r.settings.spins);
  out << fmt::format("bet                 {} per line (index {}) on {} lines\n", r.bet, r.settings.betIndex,
                     r.settings.linesPlayed);
  out << '\n';
  printSummary(out, r);
  if (r.settings.rules == slots::SimulationRules::game) {
    out << '\n';
    printWholeGame(out, slots::wholeGameOf(r), r.settings.features);
  }
  out << '\n';
  out << fmt::format("total bet           {}\n", r.totalbet);
  out << fmt::format("total won           {}\n", r.totalwon);
  // The text mentions these spins only when there were some; the JSON carries the count even when
  // it is 0.
  if (r.scatterStops > 0) {
    out << fmt::format("warning             {} spins showed more scatters than a scatter pay table covers; the "
                       "machine skips their scatter pays\n",
                       r.scatterStops);
  }
  printRows(out, r);
}

// The machine and settings of a run, or its exit status with the reasons written to err.
std::variant<std::pair<MachineRun, slots::SimulationSettings>, SimulateResult> prepare(const SimulateOptions& options,
                                                                                     std::ostream& err, bool spread) {
  auto prepared = prepareMachineRun(options.machine, options.rules, err);
  // The loader's status passes through as the exit status, so its values must agree with those of
  // SimulateResult.
  if (const int* status = std::get_if<int>(&prepared)) return static_cast<SimulateResult>(*status);
  MachineRun& run = std::get<MachineRun>(prepared);
  const bool reference = options.mode == "reference";
  // The command line already restricts mode and rng to known words, but simulateMachine can also
  // be called directly with options that no parser has checked.
  if (!reference && options.mode != "fast") {
    err << "unknown mode \"" << options.mode << "\": expected \"fast\" or \"reference\"\n";
    return SimulateRefused;
  }
  if (reference && run.rules != slots::SimulationRules::reference) {
    err << "the reference simulator plays the reference rules only: use --mode fast with --rules game\n";
    return SimulateRefused;
  }
  const bool fast = options.rng == "fast";
  if (!fast && options.rng != "machine") {
    err << "unknown generator \"" << options.rng << "\": expected \"machine\" or \"fast\"\n";
    return SimulateRefused;
  }
  if (reference && fast) {
    err << "the reference simulator draws from the machine's own source: use --mode fast with --rng fast\n";
    return SimulateRefused;
  }
  // The reference path makes no group calls, so it is refused here, before simulateHere has to
  // choose a simulator.
  if (reference && spread) {
    err << "the reference simulator runs in one process: run it with slotsim, without mpirun\n";
    return SimulateRefused;
  }
  slots::SimulationSettings settings;
  settings.rules = run.rules;
  settings.features = run.features;
  settings.generator = fast ? slots::SimulationGenerator::fast : slots::SimulationGenerator::machine;
  settings.spins = options.spins;
  settings.betIndex = options.betIndex;
  // Without --lines every payline of the loaded machine is played, which is why the default can't
  // be set before the file is read.
  settings.linesPlayed = options.lines.value_or(static_cast<int>(run.config.lines.size()));
  // Across ranks, --threads counts the workers of each rank (one by default: a rank a core).
  const int defaultThreads = spread ? 1 : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // On 8 cores a plain fast run gets 8 workers, while a rank gets 1. hardware_concurrency may
  // return 0 when it cannot tell, hence the floor of 1 above.
  settings.threads = reference ? 1 : (options.threads > 0 ? options.threads : defaultThreads);
  // The check needs the finished settings, so it comes last. All the problems are listed at once,
  // each with the machine file's name in front.
  const auto problems = reference ? slots::SimulationLimits::check(run.config, settings)
                                  : slots::FastSimulator::check(run.config, settings);
  if (!problems.empty()) {
    for (const auto& p : problems) err << options.machine << ": " << p << '\n';
    return SimulateRefused;
  }
  // The seed is still unset here; simulateHere chooses it once the run is known to go ahead.
  return std::pair{std::move(run), settings};
}

// Plays the run in this process or, with ranks, as one rank of a run spread over processes:
// every rank first agrees on every rank's readiness, so that a rank that refuses (a machine
// file it cannot read) stops them all, with its reasons, instead of leaving them waiting.
SimulateResult simulateHere(const SimulateOptions& options, std::ostream& out, std::ostream& err, bool progressBar,
                            RankGroup* ranks) {
  // A rank other than 0 has a silent err, so its reasons are collected here and handed to the
  // group, which has rank 0 write them. A single process writes straight to err.
  std::ostringstream reasons;
  auto prepared = prepare(options, ranks ? reasons : err, ranks != nullptr);
  if (ranks) {
    const SimulateResult* refused = std::get_if<SimulateResult>(&prepared);
    // A refusing rank must make this call too, before it returns, or the others would wait for it.
    // If one rank of four refuses with 1, all four get 1 and leave below.
    const int status = ranks->agreeOnStatus(refused ? *refused : SimulateDone, reasons.str(), err);
    if (status != SimulateDone) return static_cast<SimulateResult>(status);
  } else if (const SimulateResult* refused = std::get_if<SimulateResult>(&prepared)) {
    return *refused;
  }
  auto& [run, settings] = std::get<0>(prepared);
  const slots::SlotConfig& config = run.config;
  // Ranks may draw different seeds here; the agreement below replaces them with rank 0's, so that
  // they all play parts of one seeded run.
  settings.seed = options.seed ? *options.seed : std::random_device{}();
  if (ranks) settings.seed = ranks->agree(settings.seed);
  // The same rule as seedable, needed here before there is a result to ask.
  const bool canSeed = settings.generator == slots::SimulationGenerator::fast || config.activeRNG != slots::pRNGs::RngCrypto;
  // A drawn seed is announced before the spins begin, so it is known even if the run is
  // interrupted. JSON output skips the notice because the report holds the seed.
  if (!options.seed && canSeed && !options.json) {
    err << "seed " << settings.seed << " (repeat this run with --seed " << settings.seed << ")\n";
  }

  ProgressBar bar(err, progressBar, "spins");
  SimulationResult result;
  try {
    const slots::FastSimulator::Progress progress = [&bar](std::int64_t d, std::int64_t t) { bar.update(d, t); };
    // The mode can be tested before ranks because prepare has already refused the reference
    // simulator for a spread run.
    if (options.mode == "reference") {
      result = runReference(config, settings, bar);
    } else if (ranks) {
      std::optional<SimulationResult> gathered = ranks->simulate(config, settings, settings.threads, progress, err);
      if (!gathered) return SimulateDone;  // rank 0 reports
      result = std::move(*gathered);
    } else {
      result = slots::FastSimulator::run(config, settings, progress);
    }
  } catch (const std::exception& e) {
    // The bar and the message share err, so the bar is finished before the message is written.
    // When a rank fails, the group makes every rank throw, so they all arrive here and go on to
    // the same closing call in simulateMachine.
    bar.finish();
    err << options.machine << ": " << e.what() << '\n';
    return SimulateRefused;
  }
  bar.finish();
  const int rankCount = ranks ? ranks->ranks() : 1;
  // Nothing else in this function writes to out, so with --json the output stream holds a single
  // JSON object.
  if (options.json) {
    out << toJson(run.name, options.mode, result, rankCount).dump(2) << '\n';
  } else {
    printText(out, run.name, options.mode, result, rankCount);
  }
  return SimulateDone;
}

}  // namespace

SimulateResult simulateMachine(const SimulateOptions& options, std::ostream& out, std::ostream& err, bool progressBar,
                               RankGroup* ranks) {
  if (ranks) {
    // Rank 0 speaks for the run; the others play their spins silently.
    std::ostream silent(nullptr);
    // A stream without a buffer discards what is written to it, so the other ranks run the same
    // code as rank 0 and need no tests around their messages.
    const bool lead = ranks->rank() == 0;
    const SimulateResult r = simulateHere(options, lead ? out : silent, lead ? err : silent, progressBar && lead, ranks);
    // A second agreement, after the run, gives every process the same exit status: if one rank
    // ends with 1 and the rest with 0, all return 1. The reasons are empty and the stream silent
    // because the messages have been written by then.
    return static_cast<SimulateResult>(ranks->agreeOnStatus(r, "", silent));
  }
  // Without a rank group, each process mpirun started would play the whole run and print its own
  // report. All of them refuse instead, and one explains why.
  if (startedByMpirun()) {
    if (launcherRank() == 0) {
      err << "slotsim simulate runs in one process: start slotsim-mpi under mpirun to spread a run over its ranks\n";
    }
    return SimulateRefused;
  }
  return simulateHere(options, out, err, progressBar, nullptr);
}

void addSimulateCommand(CLI::App& app, RankGroup* ranks) {
  // Shared with the callback, because the parser fills the options after this function has
  // returned. The rank group is captured as a plain pointer and must outlive the parsing.
  auto options = std::make_shared<SimulateOptions>();
  CLI::App* sim = app.add_subcommand("simulate", "Estimate a machine's return to the player by simulated spins");
  sim->add_option("MACHINE", options->machine, "Machine file (JSON)")->required();
  sim->add_option("--rules", options->rules, "reference (the simulator's own rules) or game (the running machine's)")
      ->check(CLI::IsMember({"reference", "game"}))
      ->capture_default_str();
  // Zero spins are rejected while parsing, so the averages per spin have something to divide by.
  sim->add_option("--spins", options->spins, "Number of simulated spins")
      ->check(wholeNumberIn(1, std::numeric_limits<std::int64_t>::max()))
      ->capture_default_str();
  sim->add_option("--bet-index", options->betIndex, "Index into the machine's betsPerLine")->capture_default_str();
  // An optional value, so that leaving it out stays distinct from any number given; prepare then
  // fills in the machine's line count.
  sim->add_option("--lines", options->lines, "Lines played (the first ones); default: every payline");
  sim->add_option("--seed", options->seed, "Seed of the random stream; default: drawn and printed");
  // The help text depends on the rank group because the number counts the workers of one process:
  // 2 under 4 ranks means 8 in all.
  sim->add_option("--threads", options->threads,
                  ranks ? "Fast simulator workers of each rank; default: 1" : "Fast simulator workers; default: every core")
      ->check(wholeNumberIn(1, slots::SimulationLimits::maxWorkers));
  sim->add_option("--mode", options->mode, "fast (all cores) or reference (the plain simulator, one thread)")
      ->check(CLI::IsMember({"fast", "reference"}))
      ->capture_default_str();
  sim->add_option("--rng", options->rng,
                  "machine (the machine's own source: the golden figures) or fast (a faster generator of the fast "
                  "simulator: repeatable, but its own figures)")
      ->check(CLI::IsMember({"machine", "fast"}))
      ->capture_default_str();
  sim->add_flag("--json", options->json, "Print the report as one JSON object");
  sim->footer("Exit status: 0 done, 1 the run was refused (the messages say why), 2 the file cannot be used.");
  sim->callback([options, ranks] {
    const SimulateResult r =
        simulateMachine(*options, std::cout, std::cerr, ProgressBar::wanted(STDERR_FILENO, options->json), ranks);
    // The exception carries the status out of the parser as the exit code; a finished run returns
    // normally.
    if (r != SimulateDone) throw CLI::RuntimeError(r);
  });
}

}  // namespace slotsim
