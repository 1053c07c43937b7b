// velmora: the game in a window, or headless on the virtual clock for scripted runs, the demo
// and screenshots.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/GameKeys.h"
#include "app/HouseAdService.h"
#include "app/run/AutoPlay.h"
#include "app/run/DemoRun.h"
#include "app/run/MachineEventLog.h"
#include "app/run/RunServices.h"
#include "app/run/RunStore.h"
#include "app/run/SaveJournal.h"
#include "app/run/StopSignals.h"
#include "app/run/Script.h"
#include "app/run/ScriptRunner.h"
#include "app/scenes/GameMachine.h"
#include "app/scenes/Scenes.h"
#include "engine/records/GameRecordBook.h"
#include "game/screens/SceneNames.h"
#include "game/settings/Settings.h"
#include "platform/CommandLine.h"
#include "platform/Stage.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/services/Log.h"
#include "platform/services/ProcessLinkOpener.h"
#include "platform/services/ProgressBar.h"
#include "platform/services/SimpleBusyIndicator.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/SystemClock.h"

namespace {

struct Options {
  bool headless = false;
  std::optional<int> frames;
  float dt = 1.0f / 60.0f;
  bool dtGiven = false;
  std::optional<std::uint32_t> seed;
  std::string prefs;
  bool freshPrefs = false;
  std::string script;
  bool events = false;
  bool journalSaves = false;
  std::uint64_t killAfterSave = 0;  // 0: none
  std::string screenshot;
  bool demo = false;
  std::optional<std::int64_t> autoplay;  // paid spins
  std::optional<int> bet;
  bool quick = false;
  bool turbo = false;
  bool saveAutoplay = false;
  std::string machine;
  bool recall = false;
  glm::ivec2 size{1280, 720};  // the window's or the screenshot's, in pixels
};

constexpr int kLargestSide = 16384;

// "WxH" (e.g. 390x844) as a size in pixels; nullopt for anything else.
std::optional<glm::ivec2> parseSize(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 == text.size()) return std::nullopt;
  auto side = [](const std::string& digits) -> std::optional<int> {
    if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int value = std::stoi(digits);
    return value >= 1 && value <= kLargestSide ? std::optional<int>(value) : std::nullopt;
  };
  const std::optional<int> w = side(text.substr(0, x)), h = side(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return glm::ivec2(*w, *h);
}

// Fills in the services that need a real machine. The preference store and the app's details are
// left for makeServices to add.
platform::Services windowedServices(const velmora::Settings& settings, const std::string& assetsDir) {
  platform::Services s;
  s.clock = std::make_shared<platform::SystemClock>();
  s.audio = platform::sdl::makeAudioOutput(assetsDir);
  s.ads = std::make_shared<velmora::HouseAdService>(settings.adsReadyAtStart);
  s.storeLink = std::make_shared<platform::ProcessLinkOpener>();
  s.busy = std::make_shared<platform::SimpleBusyIndicator>();
  return s;
}

// The parsed script, or nullopt after printing every problem (or why it cannot be read).
std::optional<velmora::Script> loadScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "velmora: cannot read the script " << path << "\n";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  velmora::Script script = velmora::Script::parse(text.str());
  // Errors come out as path:line: message, all of them in one go, so a script can be corrected in
  // a single pass.
  for (const velmora::ScriptError& e : script.errors) std::cerr << path << ":" << e.line << ": " << e.message << "\n";
  if (!script.ok()) return std::nullopt;
  return script;
}

int screenshot(platform::Stage& stage, const std::string& path, glm::ivec2 size) {
  std::string error;
  if (platform::sdl::renderToPng(stage, path, size.x, size.y, &error)) return 0;
  std::cerr << "velmora: screenshot " << path << " failed: " << error << "\n";
  return 1;
}

// The recorded games of the preference file as a JSON array, newest last. A file that is not
// there holds no games; the file is read, never changed.
int printRecall(const Options& o) {
  const std::filesystem::path path = o.prefs.empty() ? platform::defaultPreferencePath() : std::filesystem::path(o.prefs);
  nlohmann::json out = nlohmann::json::array();
  std::error_code ec;
  // Without a file the array stays empty, so the output is [] with status 0; only a file that
  // cannot be read gives status 1.
  if (std::filesystem::exists(path, ec)) {
    std::string error;
    const auto rows = platform::SqlitePreferenceStore::readRows(path, slots::GameRecordBook::kTable, &error);
    if (!rows) {
      std::cerr << "velmora: cannot read the preference file " << path << ": " << error << "\n";
      return 1;
    }
    // At most kKeep games are asked for, the book's own limit.
    for (const slots::GameRecord& game : slots::GameRecordBook::recordsOf(*rows, slots::GameRecordBook::kKeep))
      out.push_back(game.toJson());
  }
  std::cout << out.dump(2) << "\n";
  return 0;
}

// Why these options cannot make a run (printed), as the exit status; nullopt when they can.
std::optional<int> refusal(const Options& o) {
  // The demo, an autoplay and a screenshot run get past this check without --headless. It returns
  // 1 because the surroundings are at fault, while the check below returns 2 for a usage error.
  if (!o.headless && !o.demo && !o.autoplay && o.screenshot.empty() && !platform::sdl::displayAvailable()) {
    std::cerr << "velmora: no display is available here. Run it with --headless (for example "
                 "`velmora --headless --demo`, or --script FILE for a scripted run).\n";
    return 1;
  }
  const bool headless = o.headless || o.demo || o.autoplay;
  // A headless run needs something to end it: with none of these framesLeft would be -1 and the
  // frame loop would go on until a stop signal. A screenshot alone is enough, as it defaults to
  // one frame.
  if (headless && !o.demo && !o.autoplay && o.script.empty() && !o.frames && o.screenshot.empty()) {
    std::cerr << "velmora: a headless run needs --frames N, --script FILE, --screenshot FILE.png, --demo or --autoplay SPINS\n";
    return 2;
  }
  return std::nullopt;
}

// The services of the run, headless or windowed, with its preference store (journalled when
// asked); nullopt when the store cannot be made.
std::optional<platform::Services> makeServices(const Options& o, const velmora::Settings& settings,
                                               const platform::AppInfo& app, bool headless, bool playersSave,
                                               std::shared_ptr<platform::PreferenceStore> prefs) {
  platform::Services services =
      headless ? velmora::headlessServices(!o.autoplay && settings.adsReadyAtStart) : windowedServices(settings, app.assetsDir);
  // Play saved into the player's own save keeps the player's time: on the virtual clock, which
  // runs as fast as the frames do, its daily bonuses would come due by the minute.
  if (headless && playersSave) services.clock = std::make_shared<platform::SystemClock>();
  services.app = app;
  services.app.version = settings.version;
  services.prefs = std::move(prefs);
  if (o.journalSaves) {
    auto journal = std::make_shared<velmora::SaveJournal>(services.prefs, std::cout, [] {
      const platform::Stage* stage = platform::Stage::currentOrNull();
      return stage != nullptr ? stage->time() : 0.0;
    });
    if (o.killAfterSave > 0) journal->stopAfterSave(o.killAfterSave, [] { std::raise(SIGKILL); });
    services.prefs = std::move(journal);
  }
  return services;
}

// What drives a run besides the player: at most one of the demo, the autoplay and a script.
struct Drivers {
  // The command line's exclusions keep these apart. They are built in place with emplace, because
  // DemoRun's scene listener holds the object's own address and a moved object would leave it
  // pointing at the old one.
  std::optional<velmora::DemoRun> demo;
  std::optional<velmora::AutoPlay> autoplay;
  std::optional<velmora::ScriptRunner> runner;
};

int playInWindow(platform::Stage& stage, const Options& o, const Drivers& d, int framesLeft,
                 const std::function<bool()>& beforeFrame, const platform::KeyBindings& keys) {
  platform::sdl::WindowOptions window;
  window.width = o.size.x;
  window.height = o.size.y;
  if (o.dtGiven) window.fixedDt = o.dt;
  if (!o.screenshot.empty()) {
    window.screenshotPath = o.screenshot;
    // A script or the demo decides when the picture is taken.
    window.screenshotAfterFrames = (d.runner || d.demo) ? std::numeric_limits<int>::max() : std::max(0, framesLeft);
  }
  window.keys = keys;
  return beforeFrame() ? platform::sdl::runWindowed(stage, window, beforeFrame) : 0;
}

// The run's exit status: the driver's verdict (with its report), else the window's or the
// screenshot's.
int exitStatus(const Drivers& d, const Options& o, int status) {
  if (d.demo) return d.demo->exitCode();
  if (d.autoplay) {
    nlohmann::json summary = d.autoplay->summary();
    // The seed is null in the summary when none was given, which marks the figures as not
    // repeatable.
    summary["seed"] = o.seed ? nlohmann::json(*o.seed) : nlohmann::json(nullptr);
    std::cout << summary.dump(2) << "\n";
    if (!d.autoplay->failure().empty()) std::cerr << d.autoplay->failure() << "\n";
    return d.autoplay->exitCode();
  }
  if (d.runner) {
    if (!d.runner->failure().empty()) std::cerr << d.runner->failure() << "\n";
    // A failed script outranks the window's or the screenshot's status, which counts only when the
    // script passed.
    return d.runner->exitCode() != 0 ? d.runner->exitCode() : status;
  }
  return status;
}

int run(const Options& o) {
  if (o.recall) return printRecall(o);
  if (const std::optional<int> refused = refusal(o)) return *refused;
  const bool headless = o.headless || o.demo || o.autoplay;
  // The game in a window with no script is the player's own, on the player's save.
  const bool playersGame = !headless && o.script.empty();
  const velmora::RunStoreRequest storeRequest{o.prefs, o.freshPrefs, playersGame, o.autoplay.has_value(), o.saveAutoplay};
  const bool playersSave = velmora::savesIntoPlayersSave(storeRequest);
  // A script forces grids, moves the clock and hands out ad prizes: on the player's own save
  // that would be credits for the asking.
  if (playersSave && !o.script.empty()) {
    std::cerr << "velmora: a script cannot play on the player's own save (" << o.prefs
              << "); give it another --prefs file, or leave --prefs out for a store of its own\n";
    return 2;
  }
  velmora::seedRun(o.seed, playersSave);
  const platform::AppInfo app;
  velmora::Settings settings = velmora::Settings::load(velmora::Settings::defaultPath(app.assetsDir));
  settings.machineFile = o.machine.empty() ? velmora::GameMachine::defaultFile(app.assetsDir) : std::filesystem::path(o.machine);
  // Checked before anything runs, as slotsim check would (the log has said what is wrong).
  if (velmora::GameMachine::load(settings.machineFile).definition() == nullptr) {
    std::cerr << "velmora: the machine file " << settings.machineFile.string() << " cannot be played\n";
    return 1;
  }

  std::optional<velmora::Script> script;
  if (!o.script.empty() && !(script = loadScript(o.script))) return velmora::ScriptRunner::kBadScript;

  // An autoplay measures the machine: no ads, and no engine log lines among its figures.
  if (o.autoplay) platform::log::setConsoleEnabled(false);
  // Held to the end of the run: the file is this copy's alone.
  velmora::RunStore store = velmora::openRunStore(storeRequest);
  if (!store.store) {
    std::cerr << store.error << "\n";
    return store.exitCode;
  }
  std::optional<platform::Services> services = makeServices(o, settings, app, headless, playersSave, store.store);
  if (!services) return 1;

  platform::Stage stage(*services);
  // The scenes are laid out for the output's shape from the first: portrait when taller than wide.
  stage.setOutputSize(o.size);
  velmora::registerScenes(stage, settings);
  std::optional<velmora::MachineEventLog> events;
  if (o.events) events.emplace(stage, std::cout, [&stage] { return stage.time(); });
  Drivers d;
  if (o.demo) d.demo.emplace(stage, std::cout);
  if (o.autoplay) {
    // Saved into a file, it plays with that file's own balance, not the measuring bankroll.
    const bool ownBalance = o.saveAutoplay && !o.prefs.empty();
    d.autoplay.emplace(stage, velmora::AutoPlay::Options{*o.autoplay, o.bet, o.quick,
                                                         o.seed.value_or(std::random_device{}()), ownBalance, o.turbo});
  }
  const platform::KeyBindings keys = velmora::gameKeys();
  if (script) d.runner.emplace(stage, std::move(script->commands), velmora::scriptControls(stage.services(), keys), o.script);
  stage.loadSceneNow(velmora::kSplashScene);

  // Before each frame: the demo or the script acts; false ends the run. A stop signal ends it
  // too, on the same way out.
  int framesLeft = o.frames.value_or(o.screenshot.empty() ? -1 : 1);
  velmora::installStopSignals();
  // A long autoplay shows how far it has got on a terminal; its figures go to standard output.
  platform::ProgressBar bar(std::cerr, d.autoplay && platform::ProgressBar::wanted(STDERR_FILENO, false), "paid spins");
  const std::function<bool()> beforeFrame = [&]() -> bool {
    if (velmora::stopSignal() != 0) return false;
    if (d.demo) return d.demo->beforeFrame();
    if (d.autoplay) {
      bar.update(d.autoplay->paidSpins(), d.autoplay->spinsWanted());
      return d.autoplay->beforeFrame();
    }
    if (d.runner) return d.runner->beforeFrame();
    return framesLeft < 0 || framesLeft-- > 0;
  };

  int status = 0;
  if (headless) {
    while (beforeFrame()) stage.frame(o.dt);
    if (!o.screenshot.empty()) status = screenshot(stage, o.screenshot, o.size);
  } else {
    status = playInWindow(stage, o, d, framesLeft, beforeFrame, keys);
  }
  if (d.autoplay) {
    bar.update(d.autoplay->paidSpins(), d.autoplay->spinsWanted());
    bar.finish();
  }
  // Every way out passes here: the last spin's experience and the meters' growth since the last
  // save are written before the process ends. A run whose end could not be saved failed, whatever
  // it did before (a store that never saves has said so when the run began).
  platform::PreferenceStore& prefs = *stage.services().prefs;
  const bool saved = prefs.saveNow();
  if (!saved && prefs.saveStatus().retrying)
    std::cerr << "velmora: the last changes could not be saved: " << prefs.saveStatus().problem << "\n";
  if (const int signal = velmora::stopSignal(); signal != 0) return 128 + signal;
  const int exit = exitStatus(d, o, status);
  return exit == 0 && !saved ? 1 : exit;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Velmora, a baseball slot game. Without --headless it opens a window.", "velmora"};
  Options o;
  cli.footer("Exit status: 0 the run ended as asked, 1 it failed (a script's check, a machine file that cannot be "
             "played, a last save that could not be written), 2 a usage error or a script that cannot be parsed.");
  cli.add_flag("--headless", o.headless, "Run without a window, on the virtual clock");
  cli.add_option("--machine", o.machine, "Play this machine file (default: the assets' machines/tamberlyn.json)");
  auto* frames = cli.add_option("--frames", o.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
  auto* dt = cli.add_option("--dt", o.dt, "Seconds per frame (default 1/60)")->check(CLI::Range(0.0001, 1.0));
  cli.add_option("--seed", o.seed,
                 "Seed the random generators, for a reproducible run (headless, scripted, demo and autoplay runs; the "
                 "game in a window, and any run that saves into the player's own save, ignores it)");
  cli.add_option("--prefs", o.prefs,
                 "The preference file (the game in a window: default under $XDG_DATA_HOME/velmora; other runs: a "
                 "fresh store of their own unless given)");
  cli.add_flag("--fresh-prefs", o.freshPrefs, "Delete the preference file first");
  auto* script = cli.add_option("--script", o.script,
                                "Play a script of timed taps and checks, then exit (on a store of its own or a "
                                "--prefs file other than the player's own save)")
                     ->check(CLI::ExistingFile);
  cli.add_flag("--events", o.events, "Write every machine event as a JSON line on stdout");
  auto* journal = cli.add_flag("--journal-saves", o.journalSaves,
                               "Write a JSON line on stdout before and after every save of the preferences (crash tests)");
  cli.add_option("--kill-after-save", o.killAfterSave,
                 "With --journal-saves: once save N is written, end the run with SIGKILL, as a crash right after it "
                 "would (crash tests)")
      ->check(CLI::PositiveNumber)
      ->needs(journal);
  cli.add_option("--screenshot", o.screenshot, "Render a frame to this PNG and exit");
  cli.add_option_function<std::string>(
         "--size",
         [&o](const std::string& text) {
           if (const std::optional<glm::ivec2> size = parseSize(text)) o.size = *size;
         },
         "The window's or the screenshot's size in pixels, WxH (default 1280x720); taller than wide plays the "
         "portrait layout")
      ->check(CLI::Validator(
          [](std::string& text) {
            return parseSize(text) ? std::string() : "expected WIDTHxHEIGHT in pixels (1 to 16384 each), e.g. 390x844";
          },
          "WxH"));
  auto* demo = cli.add_flag("--demo", o.demo, "Play headless from the splash into the game, printing each scene");
  auto* autoplay = cli.add_option("--autoplay", o.autoplay,
                                  "Play this many paid spins headless with auto spin (free spins, bonus games with "
                                  "random picks and jackpots as they come, no ads) and print a JSON summary of the "
                                  "return by component")
                       ->check(CLI::PositiveNumber);
  cli.add_option("--bet", o.bet, "With --autoplay: the bet per line (one of the machine's bets)")->needs(autoplay);
  cli.add_flag("--quick", o.quick,
               "With --autoplay: shorten the reels' motion and the win display (outcomes do not depend on them)")
      ->needs(autoplay);
  cli.add_flag("--turbo", o.turbo, "With --autoplay: play with the game's turbo switch on (outcomes do not depend on it)")
      ->needs(autoplay);
  cli.add_flag("--save-autoplay", o.saveAutoplay,
               "With --autoplay and --prefs: play from the file's own balance until it runs out, and write the "
               "balance and meters into the file (by default it plays on a copy with a measuring bankroll)")
      ->needs(autoplay);
  auto* recall = cli.add_flag("--recall", o.recall,
                              "Print the recorded games of the preference file (--prefs) as a JSON array, newest last");
  recall->excludes(script)->excludes(frames)->excludes(demo)->excludes(autoplay);
  demo->excludes(script)->excludes(frames);
  autoplay->excludes(script)->excludes(frames)->excludes(demo);
  script->excludes(frames);
  if (const std::optional<int> exit = platform::parseCommandLine(cli, argc, argv, std::cerr)) return *exit;
  o.dtGiven = dt->count() > 0;
  return run(o);
}
