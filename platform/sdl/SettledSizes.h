#pragma once
// Remembers the pixel size each renderer was drawn at last, to tell a size that holds still
// (worth a raster of exactly that size: sharp, and copied pixel for pixel) from one that an
// animation is changing (drawn from stepped rasters, so it is not rasterised every frame).
// Owners are only compared, never followed.
#include <unordered_map>

#include <glm/glm.hpp>

namespace platform::sdl {

class SettledSizes {
 public:
  // Whether owner is drawn at the size it had the last time, or for the first time.
  bool settled(const void* owner, glm::ivec2 size);
  // Counts a frame and forgets owners not drawn for a second or so.
  void endFrame();

 private:
  struct Seen {
    glm::ivec2 size;
    unsigned long frame;
  };
  std::unordered_map<const void*, Seen> seen_;
  unsigned long frame_ = 0;
};

}  // namespace platform::sdl
