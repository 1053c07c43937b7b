#pragma once
// A stage whose assets folder is the test data, an empty scene with a black 16×9 view, and
// offscreen renders of it with pixel checks in world or pixel coordinates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/ViewMapping.h"

namespace sdltest {

inline platform::Services servicesWithTestAssets() {
  platform::Services s = platform::Services::forTests();
  s.app.assetsDir = VELMORA_TEST_DATA "/sdl";
  return s;
}

// Whether a pixel is within tolerance of an RGB colour on every channel.
inline ::testing::AssertionResult colorNear(SDL_Color actual, glm::ivec3 expected, int tolerance = 3) {
  const glm::ivec3 got(actual.r, actual.g, actual.b);
  if (glm::all(glm::lessThanEqual(glm::abs(got - expected), glm::ivec3(tolerance)))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "pixel is (" << got.r << ", " << got.g << ", " << got.b
                                       << "), expected (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ") within " << tolerance;
}

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() { freshScene(); }

  // Replaces the scene with an empty one (for tables of cases).
  platform::Scene& freshScene() {
    scene_ = &stage.openEmptyScene("Render");
    scene_->view.center = {0.0f, 0.0f};
    scene_->view.size = {16.0f, 9.0f};
    scene_->view.background = {0.0f, 0.0f, 0.0f, 1.0f};
    return *scene_;
  }
  platform::Scene& scene() const { return *scene_; }

  platform::GameObject& object(const char* name, glm::vec2 position = {0.0f, 0.0f},
                               platform::GameObject* parent = nullptr) {
    platform::GameObject& o = scene_->createObject(name, parent);
    o.transform().localPosition = glm::vec3(position, 0.0f);
    return o;
  }

  // Renders the scene at width×height (16 pixels per world unit at the default 256×144). The
  // renderer, with its caches, is kept while the size stays the same.
  platform::sdl::OffscreenRenderer& render(int width = 256, int height = 144) {
    if (!out_ || out_->width() != width || out_->height() != height) {
      out_ = std::make_unique<platform::sdl::OffscreenRenderer>(width, height, stage.services().app.assetsDir);
    }
    EXPECT_TRUE(out_->ok()) << out_->error();
    out_->render(stage);
    return *out_;
  }
  SDL_Color at(glm::vec2 world) const {
    const glm::vec2 p = platform::sdl::ViewMapping(scene_->view, out_->width(), out_->height()).toPixels(world);
    return out_->pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  SDL_Color pixel(int x, int y) const { return out_->pixel(x, y); }

  platform::Stage stage{servicesWithTestAssets()};

 private:
  platform::Scene* scene_ = nullptr;
  std::unique_ptr<platform::sdl::OffscreenRenderer> out_;
};

}  // namespace sdltest
