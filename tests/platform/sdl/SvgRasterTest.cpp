#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/SpriteRenderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/services/Log.h"
#include "tests/platform/sdl/RenderFixture.h"

using namespace platform;

namespace {

class SvgRasterTest : public sdltest::RenderFixture {};

bool isRed(SDL_Color c) { return c.r > 223 && c.g < 32 && c.b < 32; }
bool isBlue(SDL_Color c) { return c.b > 223 && c.r < 32 && c.g < 32; }

// The diagonal sprite is red below the line from its top-left to its bottom-right corner and
// blue above it. Drawn from a raster of its own size, each row turns from red to blue within the
// two or three pixels of the edge's antialiasing, exactly where the diagonal crosses it; a
// raster stretched from a smaller size shows wide blends or blocky steps instead.
TEST_F(SvgRasterTest, AnSvgIsSharpAtEverySizeItIsShownAt) {
  struct Shown {
    glm::vec2 at;
    float size;  // world units; 80 pixels a unit
  };
  const Shown shown[] = {{{-5, 0}, 1.0f}, {{2, 0}, 5.0f}};
  for (const Shown& s : shown) {
    auto& r = object("Diagonal", s.at).addComponent<SpriteRenderer>();
    r.sprite = makeSprite("diagonal.svg", {s.size, s.size});
  }
  render(1280, 720);
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.size);
    const int px = static_cast<int>(s.size * 80);
    const int left = static_cast<int>(640 + s.at.x * 80) - px / 2;
    const int top = static_cast<int>(360 - s.at.y * 80) - px / 2;
    for (int row = 2; row < px - 2; row += std::max(1, px / 40)) {
      int mixed = 0, firstBlue = -1;
      for (int x = 0; x < px; ++x) {
        const SDL_Color c = pixel(left + x, top + row);
        if (!isRed(c) && !isBlue(c)) ++mixed;
        if (isBlue(c) && firstBlue < 0) firstBlue = x;
      }
      EXPECT_LE(mixed, 3) << "row " << row;
      EXPECT_NEAR(firstBlue, row, 2.0) << "row " << row;
    }
  }
}

TEST(SpriteRasterSizeTest, SteppedSizesCoverTheShownSizeWithinAFewPercent) {
  int previous = 0;
  int steps = 0;
  for (int px = 1; px <= 5000; ++px) {
    const int r = sdl::SpriteCache::steppedSize(px);
    ASSERT_GE(r, px);
    ASSERT_LE(r, px * 1.091 + 1) << px;
    ASSERT_GE(r, previous) << "sizes never shrink as the shown size grows";
    steps += r != previous;
    previous = r;
  }
  EXPECT_LT(steps, 32 + 8 * 8) << "a sprite growing to 5000 pixels passes few raster sizes";
}

class SpriteCacheTest : public ::testing::Test {
 protected:
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~SpriteCacheTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

TEST_F(SpriteCacheTest, RastersFillTheShownSizeEvenAtAnotherAspect) {
  sdl::SpriteCache cache(renderer, VELMORA_TEST_DATA "/sdl");
  struct Case {
    const char* file;
    int width, height;
    bool exact;
    double slack;  // how much larger than asked the tighter side may be
  };
  for (const Case c : {Case{"diagonal.svg", 40, 40, true, 1.0}, Case{"diagonal.svg", 300, 300, true, 1.0},
                       Case{"diagonal.svg", 300, 300, false, 1.091}, Case{"halves.svg", 160, 160, true, 1.0},
                       Case{"halves.svg", 50, 200, false, 1.091}}) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                 (c.exact ? " exact" : " stepped"));
    const sdl::CachedTexture* t = cache.get(c.file, c.width, c.height, c.exact);
    ASSERT_NE(t, nullptr);
    EXPECT_GE(t->width, c.width);
    EXPECT_GE(t->height, c.height);
    EXPECT_LE(std::min(double(t->width) / c.width, double(t->height) / c.height), c.slack);
    EXPECT_EQ(cache.get(c.file, c.width, c.height, c.exact), t) << "the second request is served from the cache";
  }
  EXPECT_EQ(cache.size(), 5u);
}

TEST_F(SpriteCacheTest, TexturesUnusedForAWhileAreLetGo) {
  sdl::SpriteCache cache(renderer, VELMORA_TEST_DATA "/sdl");
  ASSERT_NE(cache.get("diagonal.svg", 40, 40), nullptr);
  ASSERT_NE(cache.get("diagonal.svg", 80, 80), nullptr);
  for (unsigned long frame = 0; frame < sdl::TextureStore<int>::kKeepFrames + 120; ++frame) {
    cache.get("diagonal.svg", 80, 80);  // still shown every frame
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
