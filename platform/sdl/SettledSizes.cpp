/*
 * Compares each owner's size with its previous one and drops stale entries.
 */
#include "platform/sdl/SettledSizes.h"

namespace platform::sdl {

bool SettledSizes::settled(const void* owner, glm::ivec2 size) {
  const auto [it, first] = seen_.try_emplace(owner, Seen{size, frame_});
  if (first) return true;
  const bool same = it->second.size == size;
  it->second = {size, frame_};
  return same;
}

void SettledSizes::endFrame() {
  constexpr unsigned long kForgetAfter = 60;
  // Sweeps once every 60 frames: at frame 120 an owner last seen at 59 goes, at 60 stays.
  if (++frame_ % kForgetAfter != 0) return;
  std::erase_if(seen_, [&](const auto& e) { return frame_ - e.second.frame > kForgetAfter; });
}

}  // namespace platform::sdl
