/*
 * Runs a one-shot timer and keeps at most one step to call when it ends. begin() has to come
 * before hold(); when hold() returns false the caller still has the step to run itself.
 */
#include "game/controller/WinLook.h"

#include <utility>

#include "game/controller/ScopedTween.h"

namespace velmora {

void WinLook::begin(platform::GameObject& owner, float timeScale) {
  running_ = true;
  scopedTween(owner, "WinLook", 0.0f, 1.0f, kSeconds * timeScale, nullptr, [this] { ended(); });
}

bool WinLook::hold(std::function<void()> step) {
  if (!running_) return false;
  // A second step held during the same look replaces the first, which is then never called.
  held_ = std::move(step);
  return true;
}

void WinLook::ended() {
  // Both the flag and the held step are cleared before the step runs, so the step may itself begin
  // a new look or hold another step.
  running_ = false;
  if (auto step = std::exchange(held_, nullptr)) step();
}

}  // namespace velmora
