// One headless frame over a scene of 1,000 objects with components and 100 running tweens:
// time per frame and heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Stage.h"

namespace {

// A typical per-frame behaviour: reads its transform and nudges it.
class Wobble : public platform::Component {
 public:
  float phase = 0.0f;
  void update(float dt) override {
    phase += dt;
    transform().localEulerAngles.z = phase;
  }
};

void BM_HeadlessFrame(benchmark::State& state) {
  platform::Stage stage;
  platform::Scene& scene = stage.openEmptyScene("Bench");
  std::vector<platform::GameObject*> objects;
  for (int i = 0; i < 1000; ++i) {
    platform::GameObject* parent = i % 10 == 0 ? nullptr : objects[static_cast<std::size_t>(i - i % 10)];
    platform::GameObject& o = scene.createObject("Object", parent);
    o.addComponent<Wobble>();
    o.addComponent<platform::SpriteRenderer>();
    objects.push_back(&o);
  }
  // 100 tweens that keep running: each restarts itself (same key) when it completes.
  std::vector<float> values(100);
  std::function<void(int)> restart = [&](int i) {
    stage.tweens().value("", 0.0f, 1.0f, 0.5f + 0.01f * static_cast<float>(i), platform::Ease::OutQuad,
                         [&values, i](float v) { values[static_cast<std::size_t>(i)] = v; },
                         [&restart, i] { restart(i); });
  };
  for (int i = 0; i < 100; ++i) restart(i);
  for (int i = 0; i < 120; ++i) stage.frame(1.0f / 60);  // warm up: containers reach capacity

  const std::size_t before = bench::allocations();
  std::size_t frames = 0;
  for (auto _ : state) {
    stage.frame(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(frames);
  state.counters["tweens"] = static_cast<double>(stage.tweens().activeCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
