// The game screen at rest, one frame stepped and drawn with SDL's software renderer at a phone's
// pixel size (844 x 390 points at 3 pixels a point): the native figure beside the browser's
// (`node tests/web/browser.mjs frameTime`, the same scene at the same size in chromium).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/run/RunServices.h"
#include "app/run/Script.h"
#include "app/run/ScriptRunner.h"
#include "app/scenes/Scenes.h"
#include "game/screens/SceneNames.h"
#include "game/settings/Settings.h"
#include "platform/Stage.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/services/MemoryPreferenceStore.h"

namespace {

constexpr int kWidth = 844 * 3, kHeight = 390 * 3;
constexpr float kStep = 1.0f / 60.0f;

void GameScreenAtRest(benchmark::State& state) {
  const platform::AppInfo app;
  const velmora::Settings settings = velmora::Settings::load(velmora::Settings::defaultPath(app.assetsDir));
  platform::Services services = velmora::headlessServices(false);
  services.app = app;
  services.prefs = std::make_shared<platform::MemoryPreferenceStore>();
  velmora::seedRandomGenerators(1);
  platform::Stage stage(services);
  velmora::registerScenes(stage, settings);
  const platform::KeyBindings keys;
  velmora::Script script = velmora::Script::parse("wait 10.5\ntap BUTTON_CLICK_Play\nwait 3\n");
  velmora::ScriptRunner runner(stage, std::move(script.commands), velmora::scriptControls(stage.services(), keys), "bench");
  stage.loadSceneNow(velmora::kSplashScene);
  while (runner.beforeFrame()) stage.frame(kStep);
  if (stage.scene().name() != velmora::kGameScene) {
    state.SkipWithError("the script did not reach the game screen");
    return;
  }
  platform::sdl::OffscreenRenderer out(kWidth, kHeight, app.assetsDir);
  if (!out.ok()) {
    state.SkipWithError(out.error().c_str());
    return;
  }
  out.render(stage);  // rasterise the sprites and texts once
  for (auto _ : state) {
    stage.frame(kStep);
    out.render(stage);
  }
}
BENCHMARK(GameScreenAtRest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
