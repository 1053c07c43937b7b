// One frame drawn with SDL's software renderer at 1280×720 over a scene of 300 sprites (half of
// them SVG pictures at a few sizes, half flat colours, one in ten rotated), 20 paylines and a
// dozen text labels: milliseconds per frame with warm caches, and for a first frame that
// rasterises everything. Nearly all of the time is SDL's own pixel work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/LineRenderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

namespace fs = std::filesystem;

// A symbol-like picture: a rounded tile with a ring and a diagonal stripe.
const char* kSymbolSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <rect x="4" y="4" width="92" height="92" rx="14" fill="#1d3f8f" stroke="#f2d25c" stroke-width="4"/>
  <circle cx="50" cy="50" r="30" fill="#ffffff" stroke="#c0392b" stroke-width="6"/>
  <path d="M20 80 L80 20" stroke="#c0392b" stroke-width="5" stroke-dasharray="6 4"/>
</svg>)";

class RenderScene {
 public:
  RenderScene() {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "symbol.svg") << kSymbolSvg;
    platform::Services services = platform::Services::forTests();
    services.app.assetsDir = dir_.string();
    stage_ = std::make_unique<platform::Stage>(std::move(services));
    platform::Scene& scene = stage_->openEmptyScene("Bench");
    scene.view.size = {16.0f, 9.0f};
    const auto symbol = platform::makeSprite("symbol.svg", {1.0f, 1.0f});
    const auto flat = platform::makeSprite("", {0.8f, 0.8f}, {0.3f, 0.6f, 0.9f, 1.0f});
    for (int i = 0; i < 300; ++i) {
      platform::GameObject& o = scene.createObject("Sprite");
      o.transform().localPosition = {-7.5f + static_cast<float>(i % 20) * 0.8f, -4.0f + static_cast<float>(i / 20) * 0.55f, 0.0f};
      o.transform().localScale = glm::vec3(0.6f + 0.2f * static_cast<float>(i % 3));
      if (i % 10 == 0) o.transform().localEulerAngles.z = 15.0f;  // a few tilted, as win effects do
      auto& r = o.addComponent<platform::SpriteRenderer>();
      r.sprite = i % 2 == 0 ? symbol : flat;
      r.sortingLayer = i % 2 == 0 ? "Symbols" : "Reels";
    }
    for (int l = 0; l < 20; ++l) {
      auto& line = scene.createObject("Payline").addComponent<platform::LineRenderer>();
      for (int p = 0; p < 5; ++p) {
        line.points.emplace_back(-6.0f + 3.0f * static_cast<float>(p), -3.0f + 0.3f * static_cast<float>((l + p * 3) % 20), 0.0f);
      }
      line.startWidth = line.endWidth = 0.1f;
      line.startColor = {1.0f, 0.2f, 0.2f, 1.0f};
      line.endColor = {1.0f, 0.9f, 0.2f, 1.0f};
      line.sortingLayer = "Lines";
    }
    for (int t = 0; t < 12; ++t) {
      platform::GameObject& o = scene.createObject("Label");
      o.transform().localPosition = {-6.0f + static_cast<float>(t % 4) * 4.0f, 3.2f + static_cast<float>(t / 4) * 0.5f, 0.0f};
      auto& label = o.addComponent<platform::TextLabel>();
      label.text = "TICKETS " + std::to_string(1000 * t + 250);
      label.fontSize = 0.4f;
      label.bold = t % 2 == 0;
    }
  }
  ~RenderScene() {
    stage_.reset();
    fs::remove_all(dir_);
  }
  platform::Stage& stage() { return *stage_; }
  std::string assetsDir() const { return dir_.string(); }

 private:
  fs::path dir_ = fs::temp_directory_path() / ("velmora-bench-render-" + std::to_string(::getpid()));
  std::unique_ptr<platform::Stage> stage_;
};

void BM_RenderFrameWarm(benchmark::State& state) {
  RenderScene scene;
  platform::sdl::OffscreenRenderer out(1280, 720, scene.assetsDir());
  out.render(scene.stage());  // rasterise everything once
  for (auto _ : state) out.render(scene.stage());
}
BENCHMARK(BM_RenderFrameWarm)->Unit(benchmark::kMillisecond);

void BM_RenderFrameCold(benchmark::State& state) {
  RenderScene scene;
  for (auto _ : state) {
    platform::sdl::OffscreenRenderer out(1280, 720, scene.assetsDir());
    out.render(scene.stage());
  }
}
BENCHMARK(BM_RenderFrameCold)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
