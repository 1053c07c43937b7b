/*
 * Renders labels and world text through the shared fixture and judges them by the pixels that come
 * out lit against black: their bounding box, their number and their peak colours. Each test puts
 * its text in the scene, calls render, and only then scans with lit, since the scan reads what the
 * last render drew. Where two separate scenes are compared, freshScene comes between them; the
 * wrapping test instead changes its one label and renders again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/TextLabel.h"
#include "platform/TextMesh.h"
#include "tests/platform/sdl/RenderFixture.h"

using namespace platform;

namespace {

// Starts as an inside-out box, so the first lit pixel sets all four edges. If nothing is lit it
// stays inside out, which is why tests check count before trusting the edges.
struct Lit {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int count = 0;
  int maxRed = 0, maxGreen = 0, maxBlue = 0;
};

class TextRenderTest : public sdltest::RenderFixture {
 protected:
  // The pixels brighter than the black background within the rows [top, bottom).
  Lit lit(int width, int height, int top = 0, int bottom = -1) const {
    Lit l;
    for (int y = top; y < (bottom < 0 ? height : bottom); ++y) {
      for (int x = 0; x < width; ++x) {
        const SDL_Color c = pixel(x, y);
        // The strongest channel decides, so pure red or green text counts as readily as white,
        // while faint antialiased edges below 96 are left out.
        if (std::max({c.r, c.g, c.b}) < 96) continue;
        l = {std::min(l.left, x), std::min(l.top, y), std::max(l.right, x), std::max(l.bottom, y), l.count + 1,
             std::max<int>(l.maxRed, c.r), std::max<int>(l.maxGreen, c.g), std::max<int>(l.maxBlue, c.b)};
      }
    }
    return l;
  }
  TextLabel& label(const std::string& text, TextAlign align = TextAlign::Center) {
    auto& t = object("Label").addComponent<TextLabel>();
    t.text = text;
    t.fontSize = 1.0f;
    t.box = {10.0f, 2.0f};
    t.align = align;
    return t;
  }
};

// 512×288: 32 pixels a unit, the origin at (256, 144); the label box spans x 96 .. 416.
TEST_F(TextRenderTest, LabelsAreDrawnInTheirColourAtTheirFontSize) {
  label("HIT").color = {1, 0, 0, 1};
  render(512, 288);
  const Lit l = lit(512, 288);
  ASSERT_GT(l.count, 50);
  EXPECT_GE(l.maxRed, 240);
  EXPECT_LE(std::max(l.maxGreen, l.maxBlue), 40) << "red text stays red";
  // Capitals of a one-unit font are about 0.73 units (23 pixels) tall, centred on the object.
  EXPECT_NEAR(l.bottom - l.top, 23, 3);
  EXPECT_NEAR((l.top + l.bottom) / 2.0, 144, 6);
  EXPECT_NEAR((l.left + l.right) / 2.0, 256, 3);
}

TEST_F(TextRenderTest, AlignmentPlacesTheLineWithinTheBox) {
  struct Case {
    TextAlign align;
    std::optional<int> left, right;  // expected lit edge in pixels
  };
  for (const Case c : {Case{TextAlign::Left, 96, std::nullopt}, Case{TextAlign::Right, std::nullopt, 416}}) {
    freshScene();
    label("HIT", c.align);
    render(512, 288);
    const Lit l = lit(512, 288);
    ASSERT_GT(l.count, 50);
    if (c.left) {
      EXPECT_NEAR(l.left, *c.left, 4);
    }
    if (c.right) {
      EXPECT_NEAR(l.right, *c.right, 4);
    }
  }
}

TEST_F(TextRenderTest, EachLineOfMultiLineTextGetsItsOwnRow) {
  label("HIT\nRUN");
  render(512, 288);
  // Two lines of one unit each, centred: the first above the origin, the second below.
  const Lit above = lit(512, 288, 0, 144);
  const Lit below = lit(512, 288, 144, 288);
  ASSERT_GT(above.count, 50);
  ASSERT_GT(below.count, 50);
  EXPECT_NEAR((above.top + above.bottom) / 2.0, 144 - 16, 6);
  EXPECT_NEAR((below.top + below.bottom) / 2.0, 144 + 16, 6);
}

TEST_F(TextRenderTest, AWrappedLabelBreaksALineWiderThanItsBox) {
  TextLabel& l = label("HIT RUN");
  l.box = {2.6f, 2.0f};
  render(512, 288);
  // These rows end 20 pixels above the centre. One centred line about 23 pixels tall covers
  // roughly rows 132 to 156 and misses them; the upper of two lines, centred near row 128, would
  // reach in.
  EXPECT_EQ(lit(512, 288, 0, 124).count, 0) << "unwrapped it is one line, across the middle";
  l.wrap = true;
  render(512, 288);
  const Lit above = lit(512, 288, 0, 144), below = lit(512, 288, 144, 288);
  ASSERT_GT(above.count, 50);
  ASSERT_GT(below.count, 50);
  EXPECT_NEAR((above.top + above.bottom) / 2.0, 144 - 16, 6);
  EXPECT_NEAR((below.top + below.bottom) / 2.0, 144 + 16, 6);
  EXPECT_LE(above.right - above.left, 2.6 * 32) << "each line fits the box";
}

TEST_F(TextRenderTest, BoldTextIsHeavier) {
  label("HOME RUN");
  render(512, 288);
  const int regular = lit(512, 288).count;
  freshScene();
  label("HOME RUN").bold = true;
  render(512, 288);
  // The number of lit pixels stands in for stroke weight, and the 15 percent margin keeps small
  // antialiasing differences from passing as bold.
  EXPECT_GT(lit(512, 288).count, regular * 1.15);
}

TEST_F(TextRenderTest, TextMeshFollowsItsObjectsScale) {
  GameObject& o = object("World text", {-3, 0});
  o.transform().localScale = {2, 2, 1};
  auto& t = o.addComponent<TextMesh>();
  t.text = "7";
  t.size = 1.0f;
  t.color = {0, 1, 0, 1};
  render(512, 288);
  const Lit l = lit(512, 288);
  ASSERT_GT(l.count, 50);
  EXPECT_GE(l.maxGreen, 240);
  EXPECT_NEAR(l.bottom - l.top, 46, 5) << "twice the height of a one-unit digit";
  // The object is 3 units left of the origin: 3 * 32 = 96 pixels.
  EXPECT_NEAR((l.left + l.right) / 2.0, 256 - 96, 4);
}

}  // namespace
