/*
 * Builds small scenes, draws them offscreen and compares single pixels with the colours that
 * placement, blending and draw order should give. A test adds objects to the current scene, calls
 * render(), then samples the picture with at() in world units or pixel() in output pixels. Both
 * read the last picture drawn, so render() has to come first and has to run again after a change.
 * Table tests begin each case with freshScene(), which swaps the scene but keeps the cached
 * renderer. Many samples sit just inside or just outside an expected edge, so a shifted or resized
 * shape is noticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/TextMesh.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/services/Log.h"
#include "tests/platform/sdl/RenderFixture.h"

using namespace platform;
using sdltest::colorNear;

namespace {

// Expected pixels are 8-bit levels from 0 to 255, because colorNear() compares them with an
// SDL_Color.
const glm::ivec3 kBlack{0, 0, 0};
const glm::ivec3 kRed{255, 0, 0};
const glm::ivec3 kGreen{0, 255, 0};
const glm::ivec3 kWhite{255, 255, 255};
// Scene colours run from 0 to 1 with alpha last; drawn opaque and untinted, these two come out as
// kRed and kGreen.
const glm::vec4 kRedColor{1, 0, 0, 1};
const glm::vec4 kGreenColor{0, 1, 0, 1};

class RenderTest : public sdltest::RenderFixture {
 protected:
  // The colour goes into the sprite, not into the renderer's own color, which stays free for a
  // test to use as a tint. The returned reference lets the caller set tint, order or enabled state
  // before rendering.
  SpriteRenderer& flat(GameObject& o, glm::vec2 size, glm::vec4 color, const char* layer = "Default") {
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = makeSprite("", size, color);
    r.sortingLayer = layer;
    return r;
  }
};

TEST_F(RenderTest, FlatSpriteQuadsLandWhereTheirTransformPutsThem) {
  struct Case {
    const char* name;
    glm::vec2 size;
    glm::vec3 euler;
    glm::vec3 scale;
    std::vector<glm::vec2> inside;   // offsets from the object that are red
    std::vector<glm::vec2> outside;  // offsets that stay background
  };
  // Half extents decide the sample points. Scaling a 2×2 quad by (2, 0.5) gives 2 by 0.5, so 1.9
  // is in and 2.1 is out. Tilting by 60 degrees about x shortens the half height to cos 60 = 0.5,
  // between 0.4 and 0.6. Turned 45 degrees about z, the corners reach 1.41 along the axes, so 1.3
  // is in, while (0.9, 0.9) lies 1.27 along the diagonal, past the side at 1.
  const std::vector<Case> cases{
      {"plain", {2, 2}, {0, 0, 0}, {1, 1, 1}, {{0, 0}, {0.9f, 0.9f}, {-0.9f, -0.9f}}, {{1.1f, 0}, {0, -1.1f}}},
      {"scaled", {2, 2}, {0, 0, 0}, {2, 0.5f, 1}, {{1.9f, 0}, {0, 0.4f}}, {{2.1f, 0}, {0, 0.6f}}},
      {"rotated 90 about z", {4, 0.5f}, {0, 0, 90}, {1, 1, 1}, {{0, 1.8f}, {0, -1.8f}}, {{1.8f, 0}, {-1.8f, 0}}},
      {"tilted 60 about x", {2, 2}, {60, 0, 0}, {1, 1, 1}, {{0.9f, 0.4f}, {-0.9f, -0.4f}}, {{0, 0.6f}, {0, -0.6f}}},
      {"rotated 45 about z", {2, 2}, {0, 0, 45}, {1, 1, 1}, {{0, 1.3f}, {1.3f, 0}}, {{0.9f, 0.9f}, {-0.9f, -0.9f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    // This local hides the fixture's at(), which is why the samples below go through this->at().
    const glm::vec2 at{3.0f, 1.0f};
    GameObject& o = object("Quad", at);
    o.transform().localEulerAngles = c.euler;
    o.transform().localScale = c.scale;
    flat(o, c.size, kRedColor);
    render();
    for (glm::vec2 d : c.inside) EXPECT_TRUE(colorNear(this->at(at + d), kRed)) << d.x << "," << d.y;
    for (glm::vec2 d : c.outside) EXPECT_TRUE(colorNear(this->at(at + d), kBlack)) << d.x << "," << d.y;
    // The quad's position mirrored through the origin, which would be red if both axes were
    // flipped.
    EXPECT_TRUE(colorNear(this->at({-3, -1}), kBlack));
  }
}

TEST_F(RenderTest, ChildrenFollowTheirParentsTransform) {
  GameObject& parent = object("Parent", {-4, 0});
  parent.transform().localScale = {2, 2, 1};
  // The parent scales the child's offset as well as its size: -4 + 2·1 = -2 and 0 + 2·1 = 2, with
  // a half extent of 1 instead of 0.5.
  flat(object("Child", {1, 1}, &parent), {1, 1}, kRedColor);
  render();
  EXPECT_TRUE(colorNear(at({-2, 2}), kRed));
  EXPECT_TRUE(colorNear(at({-2 + 0.9f, 2 + 0.9f}), kRed)) << "the parent's scale doubles the child";
  // The child would be centred here if its offset were not scaled. The point is the doubled quad's
  // lower left corner, pixel (80, 56), one row below the last one the quad covers.
  EXPECT_TRUE(colorNear(at({-3, 1}), kBlack));
}

TEST_F(RenderTest, TintAndCanvasGroupsMultiplyTheColour) {
  struct Case {
    const char* name;
    float outerAlpha, innerAlpha;
    bool innerEnabled;
    glm::vec4 tint;
    int expected;  // grey level of a white sprite over black
  };
  // Alphas multiply down the hierarchy and with the tint, and the white sprite is blended over
  // black: 255·0.5 gives 128 and 255·0.5·0.5 gives 64. The disabled group has alpha 0, so the
  // sprite would vanish if that group still counted. An expected value of -1 marks the one result
  // that is not grey.
  const std::vector<Case> cases{
      {"no groups", 1.0f, 1.0f, true, glm::vec4(1), 255},
      {"one group at half", 0.5f, 1.0f, true, glm::vec4(1), 128},
      {"nested groups multiply", 0.5f, 0.5f, true, glm::vec4(1), 64},
      {"a disabled group counts for nothing", 0.5f, 0.0f, false, glm::vec4(1), 128},
      {"tint alpha and group alpha", 0.5f, 1.0f, true, glm::vec4(1, 1, 1, 0.5f), 64},
      {"tint colour", 1.0f, 1.0f, true, glm::vec4(0.5f, 1, 1, 1), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    GameObject& outer = object("Outer");
    outer.addComponent<CanvasGroup>().alpha = c.outerAlpha;
    GameObject& inner = object("Inner", {0, 0}, &outer);
    auto& group = inner.addComponent<CanvasGroup>();
    group.alpha = c.innerAlpha;
    group.setEnabled(c.innerEnabled);
    // The sprite sits on the inner object itself, so a group affects its own object's renderer as
    // well as those of its children.
    flat(inner, {2, 2}, glm::vec4(1)).color = c.tint;
    render();
    // Only the tint-colour case takes the second branch: red is halved to 128 while green and blue
    // stay full.
    const glm::ivec3 expected = c.expected >= 0 ? glm::ivec3(c.expected) : glm::ivec3(128, 255, 255);
    EXPECT_TRUE(colorNear(at({0, 0}), expected));
  }
}

TEST_F(RenderTest, DrawOrderIsSortingLayerThenOrderThenHierarchy) {
  struct Case {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    glm::ivec3 onTop;
  };
  // The first object is red, the second (later in the hierarchy) green, overlapping.
  const std::vector<Case> cases{
      {"later in hierarchy on top", "Default", 0, "Default", 0, kGreen},
      {"higher order on top", "Default", 5, "Default", 0, kRed},
      {"later layer on top regardless of order", "UI", -10, "Background", 50, kRed},
      {"an unknown layer draws with Default", "NoSuchLayer", 1, "Default", 0, kRed},
  };
  // Only the first case is settled by the hierarchy, which favours green. In the other three red
  // has to win from the earlier place, through its layer or its order.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    flat(object("First"), {2, 2}, kRedColor, c.firstLayer).sortingOrder = c.firstOrder;
    flat(object("Second"), {2, 2}, kGreenColor, c.secondLayer).sortingOrder = c.secondOrder;
    render();
    EXPECT_TRUE(colorNear(at({0, 0}), c.onTop));
  }
}

// Covers three ways to be hidden: the object's own active flag, an inactive parent above an active
// child, and a disabled renderer on an active object.
TEST_F(RenderTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
  GameObject& hidden = object("Hidden", {-4, 0});
  flat(hidden, {2, 2}, kRedColor);
  hidden.setActive(false);
  GameObject& parentHidden = object("HiddenParent", {0, 0});
  flat(object("Child", {0, 0}, &parentHidden), {2, 2}, kRedColor);
  parentHidden.setActive(false);
  flat(object("Disabled", {4, 0}), {2, 2}, kRedColor).setEnabled(false);
  render();
  // One sample at the centre of each hidden sprite, spaced 4 units apart so that no 2-unit sprite
  // could cover another's sample.
  for (float x : {-4.0f, 0.0f, 4.0f}) EXPECT_TRUE(colorNear(at({x, 0}), kBlack)) << x;
}

TEST_F(RenderTest, LineRendererDrawsItsWidthAndColourGradientAlongThePath) {
  auto& line = object("Line").addComponent<LineRenderer>();
  line.points = {{-6, -2, 0}, {0, -2, 0}, {0, 3, 0}};  // an L: 6 units across, 5 up
  line.startWidth = 0.2f;
  line.endWidth = 1.0f;
  line.startColor = kRedColor;
  line.endColor = glm::vec4(0, 0, 1, 1);
  render(512, 288);  // 32 pixels a unit

  // This sample and the next lie 0.05 inside the two ends, where the gradient has moved only about
  // one level from the end colour.
  EXPECT_TRUE(colorNear(at({-5.95f, -2}), kRed, 12));
  EXPECT_TRUE(colorNear(at({0, 2.95f}), {0, 0, 255}, 12));
  // Halfway along the length (5.5 of 11 units) the colour is half way too.
  EXPECT_TRUE(colorNear(at({-0.5f, -2}), {128, 0, 128}, 12));
  // The corner is joined: no notch on its outer side.
  EXPECT_FALSE(colorNear(at({0.2f, -2.2f}), kBlack, 10));
  // The width grows from 0.2 to 1.0: near the start 0.25 off the path is clear, near the end it is not.
  EXPECT_TRUE(colorNear(at({-5.5f, -2.25f}), kBlack));
  // The width is interpolated over the length of 11. This point is 10.8 along, where the width is
  // about 0.99 and the half width 0.49, so 0.4 off the path is covered. At 0.5 along, the half
  // width is only 0.12.
  EXPECT_FALSE(colorNear(at({0.4f, 2.8f}), kBlack, 10));
  // A point between the two arms, which stays clear because the path is stroked and its inside is
  // not filled.
  EXPECT_TRUE(colorNear(at({-3, 1}), kBlack));
}

// Each leg rises 0.3 over 6 units, so the two meet at under 6 degrees. A miter reaches half the
// width divided by the sine of half that angle, 0.2 / 0.05 = 4 units.
TEST_F(RenderTest, SharpTurnsAreBevelledInsteadOfSpiking) {
  auto& line = object("Zigzag").addComponent<LineRenderer>();
  line.points = {{-6, 0, 0}, {0, 0.3f, 0}, {-6, 0.6f, 0}};  // nearly doubles back
  line.startWidth = line.endWidth = 0.4f;
  line.startColor = line.endColor = kRedColor;
  render(512, 288);
  EXPECT_TRUE(colorNear(at({-0.1f, 0.3f}), kRed));
  // A miter at this angle would reach about 4 units past the turn.
  EXPECT_TRUE(colorNear(at({1.0f, 0.3f}), kBlack));
}

TEST_F(RenderTest, TallOutputShowsTheWholeViewBetweenBarsAboveAndBelow) {
  scene().view.background = {0.2f, 0.4f, 0.6f, 1.0f};
  // Reaches past the top of the view: nothing may spill into the bar.
  flat(object("Overhang", {0, 4.5f}), {2, 2}, kRedColor);
  render(720, 1280);
  // The expected bar colour is taken from the renderer's constant, so changing that constant does
  // not break this test.
  const glm::ivec3 bar(sdl::toSdlColor(sdl::SceneRenderer::kBarColor).r, sdl::toSdlColor(sdl::SceneRenderer::kBarColor).g,
                       sdl::toSdlColor(sdl::SceneRenderer::kBarColor).b);
  // The background's 0.2, 0.4 and 0.6 times 255.
  const glm::ivec3 background(51, 102, 153);
  // 16:9 at 720 wide is 405 high, centred: rows 437.5 .. 842.5.
  EXPECT_TRUE(colorNear(pixel(100, 100), bar, 1));
  // Rows 436 and 440 straddle the view's top edge at 437.5; rows 840 and 845 do the same for the
  // bottom edge at 842.5.
  EXPECT_TRUE(colorNear(pixel(100, 436), bar, 1));
  EXPECT_TRUE(colorNear(pixel(100, 440), background, 1));
  EXPECT_TRUE(colorNear(pixel(10, 640), background, 1)) << "the view spans the full width";
  EXPECT_TRUE(colorNear(pixel(100, 840), background, 1));
  EXPECT_TRUE(colorNear(pixel(100, 845), bar, 1));
  // At 45 pixels a unit the sprite, centred on the top edge, would span rows 392.5 to 482.5. Row
  // 430 would therefore be red without clipping, and row 445 is in the part that remains.
  EXPECT_TRUE(colorNear(pixel(360, 430), bar, 1)) << "the sprite is cut at the view's edge";
  EXPECT_TRUE(colorNear(pixel(360, 445), kRed, 1));
}

TEST_F(RenderTest, WideOutputPutsTheBarsLeftAndRight) {
  scene().view.background = {1, 1, 1, 1};
  render(1000, 200);  // the view is 355.6 wide, centred
  // The view covers columns 322.2 to 677.8, so 300 and 700 fall in the bars and 330 and 670 in the
  // view. The bars only have to differ clearly from white here.
  EXPECT_FALSE(colorNear(pixel(300, 100), kWhite, 20));
  EXPECT_TRUE(colorNear(pixel(330, 100), kWhite, 1));
  EXPECT_TRUE(colorNear(pixel(670, 100), kWhite, 1));
  EXPECT_FALSE(colorNear(pixel(700, 100), kWhite, 20));
}

TEST_F(RenderTest, APortraitAreaFillsATallOutputWithNoBars) {
  scene().view.background = {1, 1, 1, 1};
  scene().view.portrait = ViewArea{{0.0f, -1.0f}, {9.0f, 16.0f}};
  // The design area runs from y = -9 to 7. Each strip is one unit high and lies against one end of
  // it, marking where the area begins and ends in the output.
  flat(object("Top", {0, 7.0f - 0.5f}), {9, 1}, kRedColor);
  flat(object("Bottom", {0, -9.0f + 0.5f}), {9, 1}, kGreenColor);
  render(360, 780);  // 40 pixels a unit; the 16-unit design area is 640 high, centred: rows 70 .. 710
  EXPECT_TRUE(colorNear(pixel(5, 5), kWhite, 1)) << "the view reaches the output's top edge";
  EXPECT_TRUE(colorNear(pixel(355, 775), kWhite, 1));
  // The red strip fills rows 70 to 110 and the green one rows 670 to 710, so both samples are 5
  // pixels inside the design area's ends.
  EXPECT_TRUE(colorNear(pixel(5, 75), kRed, 1));
  EXPECT_TRUE(colorNear(pixel(5, 705), kGreen, 1));
  EXPECT_TRUE(colorNear(at({0.0f, -1.0f}), kWhite, 1));
  // The test never sets an orientation itself; it follows from rendering at 360×780.
  EXPECT_EQ(stage.orientation(), Orientation::Portrait) << "the stage is laid out for what it is drawn on";
}

TEST_F(RenderTest, ImagesWithoutSpriteAreRectanglesAndShowTheirButtonsLook) {
  struct Case {
    const char* name;
    bool interactable, pressed;
    int expected;  // grey level over black
  };
  // The look multiplies the white image: 255·0.8 = 204 when pressed, and 255·0.5·0.8 = 102 when
  // not interactable, where tint and alpha both darken it over black.
  const std::vector<Case> cases{
      {"idle", true, false, 255},
      {"pressed", true, true, 204},       // pressedTint 0.8
      {"not interactable", false, false, 102},  // disabledTint 0.5 at alpha 0.8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshScene();
    GameObject& o = object("Button");
    o.addComponent<Image>().size = {3, 1};
    auto& b = o.addComponent<Button>();
    b.interactable = c.interactable;
    b.pressed = c.pressed;
    render();
    // The 3×1 image reaches 1.5 by 0.5 from its centre, so this point is just inside a corner and
    // the next is just past the right edge.
    EXPECT_TRUE(colorNear(at({1.4f, 0.4f}), glm::ivec3(c.expected)));
    EXPECT_TRUE(colorNear(at({1.6f, 0}), kBlack));
  }
}

TEST_F(RenderTest, MeshesAndParticlesAreDrawn) {
  GameObject& m = object("Mesh", {-4, 0});
  auto& mesh = m.addComponent<MeshRenderer>();
  mesh.boundsSize = {2, 1, 0};
  mesh.color = kGreenColor;

  GameObject& e = object("Sparks", {4, 2});
  auto& ps = e.addComponent<ParticleSystem>();
  // With no speed, spin or fade and one fixed size, the particles stay on the emitter as upright
  // 1×1 red squares, which makes their edges predictable.
  ps.settings.speedMin = ps.settings.speedMax = 0.0f;
  ps.settings.sizeMin = ps.settings.sizeMax = 1.0f;
  ps.settings.spinMaxDeg = 0.0f;
  ps.settings.fadeOut = false;
  ps.settings.colors = {kRedColor};
  ps.emit(3);
  render();
  EXPECT_TRUE(colorNear(at({-4.9f, 0.4f}), kGreen));
  EXPECT_TRUE(colorNear(at({-4, 0.6f}), kBlack));
  // Near the corner of the 0.5 half extent; a square turned by 45 degrees would miss this point.
  EXPECT_TRUE(colorNear(at({4.4f, 2.4f}), kRed));
  EXPECT_TRUE(colorNear(at({4.6f, 2}), kBlack));

  // The object and its component stay in the scene, so a black pixel now means the particles
  // themselves are gone.
  ps.clear();
  render();
  EXPECT_TRUE(colorNear(at({4, 2}), kBlack));
}

TEST_F(RenderTest, AnAnimatorPulseScalesTheDrawnSprite) {
  GameObject& o = object("Symbol");
  flat(o, {4, 4}, kRedColor);
  auto& animator = o.addComponent<Animator>();
  render();
  // The sprite's edge is at 2.0 while idle, so 2.2 is background. At the peak the edge moves to
  // 2·1.15 = 2.3 and the same point turns red.
  EXPECT_TRUE(colorNear(at({2.2f, 0}), kBlack));
  animator.setTrigger("win");
  animator.update(animator.pulseSeconds / 4);  // the peak of the pulse: 1.15 times
  render();
  EXPECT_TRUE(colorNear(at({2.2f, 0}), kRed));
}

TEST_F(RenderTest, SpriteFilesAreDrawnAndFlipped) {
  struct Case {
    const char* file;
    bool flipX;
    glm::ivec3 left, right;
  };
  // The first two rows use the same file, so the swapped colours can only come from flipX.
  const std::vector<Case> cases{
      {"halves.svg", false, kGreen, kWhite},
      {"halves.svg", true, kWhite, kGreen},
      {"halves.png", false, {255, 255, 0}, {255, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(c.flipX ? " flipped" : ""));
    freshScene();
    auto& r = object("Sprite").addComponent<SpriteRenderer>();
    r.sprite = makeSprite(c.file, {4, 2});
    r.flipX = c.flipX;
    render();
    EXPECT_TRUE(colorNear(at({-1, 0}), c.left));
    EXPECT_TRUE(colorNear(at({1, 0}), c.right));
    EXPECT_TRUE(colorNear(at({0, 1.1f}), kBlack));
  }
}

TEST_F(RenderTest, UnusableSpriteFilesDrawTheirFlatColourAndAreReportedOnce) {
  // Opened before the first render so that the first report is caught too.
  log::Capture capture;
  for (const char* file : {"missing.svg", "broken.svg"}) {
    SCOPED_TRACE(file);
    freshScene();
    auto& r = object("Sprite").addComponent<SpriteRenderer>();
    r.sprite = makeSprite(file, {2, 2}, kRedColor);
    render();
    // The second draw would add another line if the failure were not remembered. render() keeps
    // its renderer while the size is unchanged, so both files go through the same one.
    render();
    EXPECT_TRUE(colorNear(at({0, 0}), kRed));
  }
  int reports = 0;
  // Adds the condition as 0 or 1, counting only error lines that carry this text.
  for (const auto& line : capture.lines()) reports += line.error && line.text.find("cannot be drawn") != std::string::npos;
  EXPECT_EQ(reports, 2) << "one line per file, however often it is drawn";
}

}  // namespace

TEST_F(RenderTest, AnOutlineLiesUnderTheLineItOutlinesWhicheverIsMadeFirst) {
  // A payline is a coloured line and a wider dark copy on the same points, in the same layer.
  for (const bool outlineFirst : {true, false}) {
    SCOPED_TRACE(outlineFirst ? "outline made first" : "outline made last");
    freshScene();
    // Sets no sorting layer or order, so width and creation order are all that tell the two lines
    // apart besides colour.
    auto addLine = [&](const char* name, float width, glm::vec4 colour) {
      auto& line = object(name).addComponent<LineRenderer>();
      line.points = {{-6, 0, 0}, {6, 0, 0}};
      line.startWidth = line.endWidth = width;
      line.startColor = line.endColor = colour;
    };
    if (outlineFirst) addLine("Outline", 1.0f, kGreenColor);
    addLine("Line", 0.4f, kRedColor);
    if (!outlineFirst) addLine("Outline", 1.0f, kGreenColor);
    flat(object("Sprite"), {0.5f, 0.5f}, glm::vec4(1, 1, 1, 1)).sortingLayer = "Default";
    render(512, 288);
    EXPECT_TRUE(colorNear(at({-3, 0}), kRed));
    // 0.4 off the path lies outside the red line's half width of 0.2 but inside the outline's 0.5.
    // With the outline made last, plain hierarchy order would have covered the red sample above.
    EXPECT_TRUE(colorNear(at({-3, 0.4f}), kGreen));
    EXPECT_TRUE(colorNear(at({0, 0}), kWhite)) << "other renderers keep their hierarchy order";
  }
}
