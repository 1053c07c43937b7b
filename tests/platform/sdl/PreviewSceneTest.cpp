// The slotsim preview drawn for real: a forced grid rendered to PNG with the software renderer,
// each cell checked by its symbol's centre colour, the paylines by their colour on their paths,
// and other window shapes for the letterbox.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/machinefile/MachineFile.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/reels/SlotReel.h"
#include "platform/SpriteRenderer.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlRunner.h"
#include "tests/platform/sdl/RenderFixture.h"
#include "tools/PreviewDirector.h"
#include "tools/PreviewScene.h"
#include "tools/PreviewTemplates.h"

namespace fs = std::filesystem;
using sdltest::colorNear;
using slotsim::Grid;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The centre colour of every symbol picture, in the machine's symbol order.
const std::vector<glm::ivec3> kSymbolCentres{
    {0xF4, 0xF1, 0xE8},  // ball
    {0xE3, 0xC0, 0x8A},  // bat
    {0x7A, 0x3E, 0x17},  // glove
    {0x23, 0x57, 0xC9},  // cap
    {0xD3, 0x25, 0x2B},  // helmet
    {0x2E, 0x9B, 0x3E},  // home_plate
    {0x14, 0xAA, 0xA0},  // pennant
    {0xF2, 0xB6, 0x32},  // trophy
    {0xEC, 0x70, 0x28},  // hot_dog
    {0xDC, 0x32, 0x8C},  // wild
    {0x7B, 0x3F, 0xC4},  // free_spins
    {0x96, 0xD7, 0x1E},  // bonus_game
    {0x28, 0xBE, 0xFA},  // jackpot
};
const glm::ivec3 kPayline{0, 255, 128};  // the test machine's line colour, the same at both ends

// Every symbol once (the ball and the bat twice), on no played line three alike.
const Grid kNoWin{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 0, 1}};
// Five caps along payline 1 (the V: top, middle, bottom, middle, top).
const Grid kCapsOnTheV{{3, 0, 1}, {2, 3, 4}, {5, 6, 3}, {7, 3, 8}, {3, 1, 2}};

// The symbol whose centre colour is nearest, or -1 when none is near: the reel frame shades the
// outer rows a little, so a cell matches its symbol's colour closely, not exactly.
int nearestSymbol(SDL_Color pixel) {
  constexpr int kNear = 32;
  const glm::ivec3 got(pixel.r, pixel.g, pixel.b);
  int best = -1, bestDistance = kNear + 1;
  for (std::size_t i = 0; i < kSymbolCentres.size(); ++i) {
    const glm::ivec3 d = glm::abs(got - kSymbolCentres[i]);
    const int distance = std::max({d.r, d.g, d.b});
    if (distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

// A PNG read back as RGB pixels.
class Picture {
 public:
  explicit Picture(const fs::path& file) {
    if (SDL_Surface* png = IMG_Load(file.c_str())) {
      surface_.reset(SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(png);
    }
  }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Color at(glm::vec2 p) const {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
  }

 private:
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> surface_;
};

class PreviewSceneTest : public ::testing::Test {
 protected:
  PreviewSceneTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    slotsim::addPreviewTemplates(catalogue, stage.services().app.assetsDir);
    loaded = slots::loadMachineFile(VELMORA_TEST_DATA "/machines/preview.json", catalogue);
  }
  ~PreviewSceneTest() override { fs::remove(shot); }

  slotsim::PreviewDirector& open(slotsim::PreviewSettings settings = {}) {
    EXPECT_TRUE(loaded) << (loaded.errors.empty() ? "" : loaded.errors.front());
    scene_ = &stage.openEmptyScene("Preview");
    const slotsim::PreviewBuild built = buildPreviewScene(*scene_, *loaded.machine, settings);
    EXPECT_NE(built.director, nullptr) << built.problem;
    slot_ = built.director->slot;
    return *built.director;
  }
  slots::Slot& slot() const { return *slot_; }

  // Steps frames until done() holds; false when it never did within the time.
  bool runUntil(const std::function<bool()>& done, double seconds = 10.0) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      if (done()) return true;
      stage.frame(kFrame);
    }
    return done();
  }
  bool spinSettlesIn(slots::SlotState state) {
    return runUntil([&] { return slot().state() == slots::SlotState::spinning; }) &&
           runUntil([&] { return slot().state() == state; });
  }

  Picture render(int width = 1280, int height = 720) {
    std::string error;
    EXPECT_TRUE(platform::sdl::renderToPng(stage, shot.string(), width, height, &error)) << error;
    Picture picture(shot);
    EXPECT_TRUE(picture.ok()) << IMG_GetError();
    return picture;
  }

  // Where a world point of the scene should land on a width×height picture: the 16:9 view
  // letterboxed, as a fraction of the view times the view's place on the picture.
  glm::vec2 expectedPixel(glm::vec3 world, int width, int height) const {
    const platform::SceneView& view = scene_->view;
    const glm::vec2 topLeft{view.center.x - view.size.x * 0.5f, view.center.y + view.size.y * 0.5f};
    const glm::vec2 fraction{(world.x - topLeft.x) / view.size.x, (topLeft.y - world.y) / view.size.y};
    const float scale = std::min(static_cast<float>(width) / 16.0f, static_cast<float>(height) / 9.0f);
    const glm::vec2 viewPixels{16.0f * scale, 9.0f * scale};
    const glm::vec2 origin = (glm::vec2(width, height) - viewPixels) * 0.5f;
    return origin + fraction * viewPixels;
  }

  // The centre of visible row `row` (0 the top) on reel `reel`, in the world.
  glm::vec3 cell(int reel, int row) const {
    const slots::SlotReel& r = *slot().reels().at(reel);
    return r.symbols[static_cast<std::size_t>(r.slot->definition().reelIndent + row)]->transform().position();
  }
  // The middle of payline `line` between reel k and reel k + 1.
  glm::vec3 lineBetween(int line, int k) const {
    const auto& p = slot().definition().lines[static_cast<std::size_t>(line)].positions;
    const int indent = slot().definition().reelIndent;
    return (cell(k, p[static_cast<std::size_t>(k)] - indent) + cell(k + 1, p[static_cast<std::size_t>(k + 1)] - indent)) *
           0.5f;
  }

  void expectGrid(const Picture& picture, const Grid& grid) const {
    for (int reel = 0; reel < static_cast<int>(grid.size()); ++reel) {
      for (int row = 0; row < static_cast<int>(grid[reel].size()); ++row) {
        const int symbol = grid[reel][row];
        const glm::vec2 p = expectedPixel(cell(reel, row), picture.width(), picture.height());
        EXPECT_EQ(nearestSymbol(picture.at(p)), symbol) << "reel " << reel << " row " << row << " at " << p.x << ", " << p.y;
      }
    }
  }
  ::testing::AssertionResult lineShown(const Picture& picture, int line, bool shown) const {
    for (int k = 0; k + 1 < slot().definition().numberOfReels; ++k) {
      const glm::vec2 p = expectedPixel(lineBetween(line, k), picture.width(), picture.height());
      if (colorNear(picture.at(p), kPayline, 40) != shown) {
        return ::testing::AssertionFailure() << "payline " << line << " between reels " << k << " and " << k + 1
                                             << (shown ? " is missing" : " is shown");
      }
    }
    return ::testing::AssertionSuccess();
  }

  platform::Stage stage;
  slots::TemplateCatalogue catalogue{slots::TemplateCatalogue::Mode::Placeholders};
  slots::MachineLoadResult loaded;
  const fs::path shot = fs::temp_directory_path() / ("velmora-preview-" + std::to_string(::getpid()) + ".png");

 private:
  platform::Scene* scene_ = nullptr;
  slots::Slot* slot_ = nullptr;
};

TEST_F(PreviewSceneTest, TheForcedGridShowsEachSymbolInItsCell) {
  open({kNoWin, 0.0});
  ASSERT_TRUE(spinSettlesIn(slots::SlotState::ready));
  expectGrid(render(), kNoWin);
}

TEST_F(PreviewSceneTest, ThePlayedPaylinesShowBrieflyWhereTheirPositionsSay) {
  open();
  stage.frame(kFrame);
  {
    const Picture picture = render();
    EXPECT_TRUE(lineShown(picture, 0, true));
    EXPECT_TRUE(lineShown(picture, 1, true));
    EXPECT_TRUE(lineShown(picture, 2, false)) << "two lines are played, not three";
  }
  stage.runFor(slotsim::PreviewDirector::kLinesShownSeconds + 0.1, kFrame);
  const Picture later = render();
  EXPECT_TRUE(lineShown(later, 0, false));
  EXPECT_TRUE(lineShown(later, 1, false));
}

TEST_F(PreviewSceneTest, AWinIsShownWithItsPaylineAndReadout) {
  slotsim::PreviewDirector& director = open({kCapsOnTheV, 0.0});
  ASSERT_TRUE(spinSettlesIn(slots::SlotState::playingwins));
  ASSERT_TRUE(runUntil([&] { return !director.winText->text.empty(); }));
  const Picture picture = render();
  EXPECT_TRUE(lineShown(picture, 1, true));
  EXPECT_TRUE(lineShown(picture, 0, false)) << "only the winning line";
  EXPECT_EQ(director.winText->text, "5 CAP ON LINE 2 PAYS 150");
  EXPECT_EQ(director.lastWinText->text, "LAST WIN 150");

  // Between two showings of the win its line is down, and it comes back with the win.
  ASSERT_TRUE(runUntil([&] { return director.winText->text.empty(); }));
  EXPECT_TRUE(lineShown(render(), 1, false));
  ASSERT_TRUE(runUntil([&] { return !director.winText->text.empty(); }));
  EXPECT_TRUE(lineShown(render(), 1, true));
}

TEST_F(PreviewSceneTest, OtherWindowShapesKeepTheLayoutLetterboxed) {
  open({kNoWin, 0.0});
  ASSERT_TRUE(spinSettlesIn(slots::SlotState::ready));
  struct Shape {
    int width, height;
    glm::vec2 viewOrigin;  // where the 16:9 view begins on the picture
  };
  const glm::ivec3 bar(platform::sdl::toSdlColor(platform::sdl::SceneRenderer::kBarColor).r,
                       platform::sdl::toSdlColor(platform::sdl::SceneRenderer::kBarColor).g,
                       platform::sdl::toSdlColor(platform::sdl::SceneRenderer::kBarColor).b);
  for (const Shape& s : {Shape{1280, 720, {0, 0}}, Shape{1280, 1024, {0, 152}}, Shape{720, 1280, {0, 437.5f}},
                         Shape{1920, 800, {248.9f, 0}}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const Picture picture = render(s.width, s.height);
    expectGrid(picture, kNoWin);
    if (s.viewOrigin.y > 0) {
      EXPECT_TRUE(colorNear(picture.at({s.width * 0.5f, s.viewOrigin.y - 3}), bar, 1)) << "the bar above";
      EXPECT_TRUE(colorNear(picture.at({s.width * 0.5f, s.height - s.viewOrigin.y + 2}), bar, 1)) << "the bar below";
      EXPECT_FALSE(colorNear(picture.at({s.width * 0.5f, s.viewOrigin.y + 3}), bar, 1)) << "the view begins";
    }
    if (s.viewOrigin.x > 0) {
      EXPECT_TRUE(colorNear(picture.at({s.viewOrigin.x - 3, s.height * 0.5f}), bar, 1)) << "the bar on the left";
      EXPECT_TRUE(colorNear(picture.at({s.width - s.viewOrigin.x + 2, s.height * 0.5f}), bar, 1)) << "on the right";
      EXPECT_FALSE(colorNear(picture.at({s.viewOrigin.x + 3, s.height * 0.5f}), bar, 1)) << "the view begins";
    }
  }
}

TEST_F(PreviewSceneTest, MachinesOfOtherShapesFitTheWindow) {
  struct Case {
    const char* name;
    int reels, rows;  // rows per reel, one hidden at each end
  };
  // Symbol names without art get the engine's flat placeholders, each in a colour of its own.
  for (const Case& c : {Case{"4 reels of 4", 4, 6}, Case{"7 reels of 3", 7, 5}, Case{"3 reels of 1", 3, 3},
                        Case{"5 reels of 2, off centre", 5, 4}}) {
    SCOPED_TRACE(c.name);
    const std::string json = R"({"name": "Shape", "Slot": {"numberOfReels": )" + std::to_string(c.reels) +
                             R"(, "reelHeight": )" + std::to_string(c.rows) +
                             R"(, "symbolPrefabs": ["red", "green", "blue", "grey"], "symbolFrequencies": [1, 1, 1, 1]}})";
    loaded = slots::loadMachineFromString(json, catalogue);
    open();
    stage.frame(kFrame);
    const Picture picture = render();
    for (int reel = 0; reel < c.reels; ++reel) {
      for (int row = 0; row < c.rows - 2; ++row) {
        const slots::SlotReel& r = *slot().reels().at(reel);
        const auto* sprite = r.symbols[static_cast<std::size_t>(row + 1)]->getComponent<platform::SpriteRenderer>();
        const glm::ivec3 colour(glm::round(glm::vec3(sprite->sprite->fallbackColor) * 255.0f));
        EXPECT_TRUE(colorNear(picture.at(expectedPixel(cell(reel, row), 1280, 720)), colour, 3))
            << "reel " << reel << " row " << row;
      }
    }
  }
}

TEST_F(PreviewSceneTest, ASpinBeyondTheCreditsIsRefusedAndTheGridWaitsForTheNextSpin) {
  loaded = slots::loadMachineFromString(
      R"({"name": "Broke", "Slot": {"symbolPrefabs": ["ball", "bat"], "symbolFrequencies": [1, 1],
                                    "symbolSets": [{"symbols": [0]}], "setPays": [{"pays": [0, 0, 5]}],
                                    "lines": [{"positions": [2, 2, 2]}]},
          "SlotCredits": {"credits": 0, "linesPlayed": 1, "persistant": false}})",
      catalogue);
  const Grid grid{{0, 1, 0}, {1, 0, 1}, {1, 0, 0}};
  slotsim::PreviewDirector& director = open({grid, std::nullopt});
  stage.frame(kFrame);
  director.spin();
  EXPECT_EQ(slot().state(), slots::SlotState::ready);
  EXPECT_EQ(director.winText->text, "NOT ENOUGH CREDITS FOR A BET OF 1");

  slot().refs().credits->setCredits(1);
  director.spin();
  ASSERT_TRUE(spinSettlesIn(slots::SlotState::ready));
  for (int reel = 0; reel < 3; ++reel) {
    for (int row = 0; row < 3; ++row) {
      const auto& symbols = slot().reels().at(reel)->symbols;
      EXPECT_EQ(symbols[static_cast<std::size_t>(row + 1)]->getComponent<slots::SlotSymbol>()->symbolIndex, grid[reel][row])
          << "reel " << reel << " row " << row;
    }
  }
  EXPECT_EQ(director.creditsText->text, "CREDITS 0");
  EXPECT_EQ(director.winText->text, "");
}

}  // namespace
