#pragma once
// A short look at a spin's wins before an automatic (auto or free) spin: every win shows at once
// for a moment instead of one line after another, and the next step waits for the look to end,
// as a step waits for an open window.
#include <functional>

namespace platform {
class GameObject;
}

namespace velmora {

class WinLook {
 public:
  // Seconds the wins show together, before the machine's time scale (turbo halves it).
  static constexpr float kSeconds = 1.0f;

  // Starts a look of kSeconds x timeScale, timed on owner (it ends with it).
  void begin(platform::GameObject& owner, float timeScale);
  // Holds step until the look ends; false (and nothing held) when none runs.
  bool hold(std::function<void()> step);

 private:
  void ended();

  bool running_ = false;
  std::function<void()> held_;
};

}  // namespace velmora
