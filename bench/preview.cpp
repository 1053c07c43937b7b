// One frame of `slotsim preview assets/machines/tamberlyn.json` drawn with SDL's software
// renderer at 1280×720, with warm caches: the machine at rest, at rest with its 20 paylines
// shown (as when the preview opens), and spinning (a stage frame and its drawing, the reels
// spun again whenever they stop). Milliseconds per frame; 16.7 is the budget at 60 fps.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/machinefile/MachineFile.h"
#include "engine/random/RNGManager.h"
#include "engine/machine/Slot.h"
#include "platform/Stage.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tools/PreviewDirector.h"
#include "tools/PreviewScene.h"
#include "tools/PreviewTemplates.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Preview {
 public:
  Preview() {
    slots::RNGManager::seedShared(7);
    slotsim::addPreviewTemplates(catalogue_, stage_.services().app.assetsDir);
    loaded_ = slots::loadMachineFile(stage_.services().app.assetsDir + "/machines/tamberlyn.json", catalogue_);
    if (!loaded_) return;
    loaded_.machine->credits.persistant = false;
    director_ = slotsim::buildPreviewScene(stage_.openEmptyScene("Preview"), *loaded_.machine, {}).director;
  }
  bool ok() const { return director_ != nullptr; }
  platform::Stage& stage() { return stage_; }
  slotsim::PreviewDirector& director() { return *director_; }

 private:
  platform::Stage stage_;
  slots::TemplateCatalogue catalogue_{slots::TemplateCatalogue::Mode::Placeholders};
  slots::MachineLoadResult loaded_;
  slotsim::PreviewDirector* director_ = nullptr;
};

// Draws the preview after `seconds` of frames, again and again.
void drawAfter(benchmark::State& state, double seconds) {
  Preview preview;
  if (!preview.ok()) return state.SkipWithError("the machine file cannot be used");
  preview.stage().runFor(seconds, kFrame);
  platform::sdl::OffscreenRenderer out(1280, 720, preview.stage().services().app.assetsDir);
  if (!out.ok()) return state.SkipWithError(out.error().c_str());
  out.render(preview.stage());  // rasterise everything once
  for (auto _ : state) out.render(preview.stage());
}

void BM_PreviewFrameAtRest(benchmark::State& state) {
  drawAfter(state, slotsim::PreviewDirector::kLinesShownSeconds + 0.5);
}
BENCHMARK(BM_PreviewFrameAtRest)->Unit(benchmark::kMillisecond);

void BM_PreviewFrameWithPaylines(benchmark::State& state) { drawAfter(state, kFrame); }
BENCHMARK(BM_PreviewFrameWithPaylines)->Unit(benchmark::kMillisecond);

void BM_PreviewFrameSpinning(benchmark::State& state) {
  Preview preview;
  if (!preview.ok()) return state.SkipWithError("the machine file cannot be used");
  platform::sdl::OffscreenRenderer out(1280, 720, preview.stage().services().app.assetsDir);
  if (!out.ok()) return state.SkipWithError(out.error().c_str());
  slots::Slot& slot = *preview.director().slot;
  for (auto _ : state) {
    if (slot.state() != slots::SlotState::spinning) preview.director().spin();
    preview.stage().frame(kFrame);
    out.render(preview.stage());
  }
}
BENCHMARK(BM_PreviewFrameSpinning)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
