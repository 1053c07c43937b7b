// velmora in the browser: the game on the page's canvas, or, with the page's URL giving a
// script (index.html?seed=N&script=TEXT, which the page passes as --seed N --script TEXT), the
// scripted run of `velmora --headless --script` on a fresh store, each dump printed as one line
// "DUMP <name> <json>" and then "SCRIPT END <status>" with the desktop's exit status. A seed
// without a script is not used (the player's game says so once on the console).
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>

#include "app/GameKeys.h"
#include "app/HouseAdService.h"
#include "app/run/RunServices.h"
#include "app/run/Script.h"
#include "app/run/ScriptRunner.h"
#include "app/run/StateDump.h"
#include "app/scenes/Scenes.h"
#include "game/screens/SceneNames.h"
#include "game/settings/Settings.h"
#include "platform/Stage.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/SimpleBusyIndicator.h"
#include "platform/services/SystemClock.h"
#include "platform/web/BrowserLinkOpener.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/BrowserPreferenceStore.h"
#include "platform/web/PageNotice.h"

namespace {

constexpr const char* kStorageKey = "velmora.prefs";
constexpr const char* kStorageRefused =
    "This browser does not let Velmora keep your game: your tickets and settings last only until this page closes.";

struct PageArguments {
  std::optional<std::uint32_t> seed;
  std::optional<std::string> script;
};

PageArguments readArguments(int argc, char** argv) {
  PageArguments a;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seed") {
      char* end = nullptr;
      const unsigned long seed = std::strtoul(argv[i + 1], &end, 10);
      if (end != argv[i + 1] && *end == '\0') a.seed = static_cast<std::uint32_t>(seed);
    } else if (option == "--script") {
      a.script = argv[i + 1];
    }
  }
  return a;
}

// Everything the page's game needs for as long as the page is open (main returns at once).
struct PageGame {
  platform::KeyBindings keys = velmora::gameKeys();
  platform::Stage* stage = nullptr;
  std::optional<velmora::ScriptRunner> runner;
};
PageGame* game = nullptr;

platform::Services playerServices(const velmora::Settings& settings, const std::string& assetsDir) {
  platform::Services s;
  s.clock = std::make_shared<platform::SystemClock>();
  s.audio = platform::sdl::makeAudioOutput(assetsDir);
  s.ads = std::make_shared<velmora::HouseAdService>(settings.adsReadyAtStart);
  s.storeLink = std::make_shared<platform::web::BrowserLinkOpener>();
  s.busy = std::make_shared<platform::SimpleBusyIndicator>();
  s.prefs = std::make_shared<platform::web::BrowserPreferenceStore>(
      kStorageKey, [](const std::string&) { platform::web::showPageNotice(kStorageRefused); });
  return s;
}

void endScript(int status) { std::cout << "SCRIPT END " << status << std::endl; }

}  // namespace

int main(int argc, char** argv) {
  const PageArguments args = readArguments(argc, argv);
  // Without a script the page plays the player's own game, which a link's seed must not reach.
  velmora::seedRun(args.seed, !args.script);
  const platform::AppInfo app;
  const velmora::Settings settings = velmora::Settings::load(velmora::Settings::defaultPath(app.assetsDir));

  std::optional<velmora::Script> script;
  if (args.script) {
    script = velmora::Script::parse(*args.script);
    for (const velmora::ScriptError& e : script->errors) std::cerr << "script:" << e.line << ": " << e.message << "\n";
    if (!script->ok()) {
      endScript(velmora::ScriptRunner::kBadScript);
      return 0;
    }
  }

  platform::Services services = script ? velmora::headlessServices(settings.adsReadyAtStart)
                                       : playerServices(settings, app.assetsDir);
  if (script) services.prefs = std::make_shared<platform::MemoryPreferenceStore>();
  services.app = app;
  services.app.version = settings.version;

  game = new PageGame();
  game->stage = new platform::Stage(services);
  platform::Stage& stage = *game->stage;
  velmora::registerScenes(stage, settings);

  platform::web::BrowserOptions options;
  options.window.keys = game->keys;
  // The same way out as the desktop's: everything so far made durable.
  options.onHidden = [&stage] { stage.services().prefs->saveNow(); };
  if (script) {
    velmora::ScriptRunner::Controls controls = velmora::scriptControls(stage.services(), game->keys);
    controls.dump = [](const std::string& name, const nlohmann::json& state) {
      std::cout << "DUMP " << name << " " << state.dump() << std::endl;
    };
    game->runner.emplace(stage, std::move(script->commands), std::move(controls), "script");
    options.window.fixedDt = 1.0f / 60.0f;
    options.fastForward = true;
    options.onEnd = [] {
      if (!game->runner->failure().empty()) std::cerr << game->runner->failure() << "\n";
      endScript(game->runner->exitCode());
    };
  }
  stage.loadSceneNow(velmora::kSplashScene);

  std::function<bool()> perFrame;
  if (game->runner) perFrame = [] { return game->runner->beforeFrame(); };
  // A script whose first commands already end it still plays them before the first frame.
  if (perFrame && !perFrame()) {
    options.onEnd();
    return 0;
  }
  return platform::web::runInBrowser(stage, std::move(options), std::move(perFrame));
}

// The state of the running game as the dump command writes it (for the browser tests).
extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_state() {
  static std::string text;
  text = game && game->stage ? velmora::StateDump::capture(*game->stage).dump() : "null";
  return text.c_str();
}
