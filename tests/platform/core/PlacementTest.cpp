/*
 * Checks how a scene is laid out for landscape and portrait outputs. SceneView turns an output
 * size into the area of the world to show. Stage tells from the same size which orientation
 * applies, and moves objects with a portrait pose between that pose and their landscape place.
 * Poses tied to an edge also shift by the view's vertical growth, so the view's portrait area must
 * be known when the layout is done.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Placement.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"

using namespace platform;

namespace {

constexpr glm::ivec2 kLandscape{844, 390};
constexpr glm::ivec2 kPortrait{390, 844};

void expectArea(const ViewArea& a, glm::vec2 center, glm::vec2 size) {
  EXPECT_NEAR(a.center.x, center.x, 1e-4f);
  EXPECT_NEAR(a.center.y, center.y, 1e-4f);
  EXPECT_NEAR(a.size.x, size.x, 1e-3f);
  EXPECT_NEAR(a.size.y, size.y, 1e-3f);
}

TEST(SceneView, PortraitOutputsShowThePortraitAreaGrownToTheirShape) {
  SceneView view;
  view.portrait = ViewArea{{0.0f, -1.0f}, {9.0f, 16.0f}};
  struct Case {
    const char* name;
    glm::ivec2 output;
    glm::vec2 center, size;
    float growth;
  };
  // The 9×16 area grows along one axis until it has the output's shape. At 390×844 the height
  // becomes 9 · 844 / 390, about 19.48, which is 3.48 more than 16, so each end gains 1.74. At
  // 768×1024 the shape is wider than 9:16, so the width becomes 16 · 0.75 = 12 and the vertical
  // growth is zero.
  const std::vector<Case> cases{
      {"a landscape phone letterboxes the landscape area", kLandscape, {0, 0}, {16, 9}, 0.0f},
      {"a square output counts as landscape", {500, 500}, {0, 0}, {16, 9}, 0.0f},
      {"a tall phone grows the portrait area downwards and upwards", kPortrait, {0, -1}, {9, 9.0f * 844 / 390},
       (9.0f * 844 / 390 - 16.0f) / 2},
      {"exactly 9:16 shows the design area", {900, 1600}, {0, -1}, {9, 16}, 0.0f},
      {"a portrait tablet grows it sideways", {768, 1024}, {0, -1}, {12, 16}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectArea(view.shownArea(c.output), c.center, c.size);
    EXPECT_NEAR(view.verticalGrowth(c.output), c.growth, 1e-3f);
  }
  view.portrait.reset();
  SCOPED_TRACE("a scene without a portrait area letterboxes its landscape area everywhere");
  expectArea(view.shownArea(kPortrait), {0, 0}, {16, 9});
}

class PlacementTest : public ::testing::Test {
 protected:
  // The output is landscape before any scene exists, so the positions the tests write first are
  // the landscape ones that a later turn must restore.
  PlacementTest() { stage.setOutputSize(kLandscape); }

  Scene& freshScene() {
    Scene& scene = stage.openEmptyScene("Layout");
    // Centred at y -1 and 16 high, the design area runs from y -9 to 7. The edge distances in the
    // tests below are measured from these two values.
    scene.view.portrait = ViewArea{{0.0f, -1.0f}, {9.0f, 16.0f}};
    return scene;
  }
  static glm::vec2 at(const GameObject& o) { return glm::vec2(o.transform().localPosition); }

  Stage stage;
};

TEST_F(PlacementTest, ObjectsStandInThePoseOfTheOutputsOrientationShownOrNot) {
  Scene& scene = freshScene();
  GameObject& hud = scene.createObject("Hud");
  hud.transform().localPosition = {6.0f, 4.0f, 0.5f};
  placeInPortrait(hud, Pose({0.0f, 6.0f}));
  GameObject& window = scene.createObject("Window");
  placeInPortrait(window, Pose({0.0f, -2.0f}));
  window.setActive(false);
  std::vector<Orientation> raised;
  ScopedConnection watch = connect(stage.orientationChanged, [&](Orientation o) { raised.push_back(o); });

  stage.setOutputSize(kPortrait);
  const float growth = scene.view.verticalGrowth(kPortrait);
  EXPECT_EQ(at(hud), glm::vec2(0.0f, 6.0f)) << "no edge: the pose stands in the design area";
  EXPECT_EQ(hud.transform().localPosition.z, 0.5f) << "the depth is the object's own";
  EXPECT_EQ(at(window), glm::vec2(0.0f, -2.0f)) << "a closed window follows too";
  // Still portrait, so it must add nothing to the raised list. The zero size after it is ignored
  // altogether, and the stored size stays 400×900.
  stage.setOutputSize({400, 900});
  stage.setOutputSize({0, 0});  // a window minimised to nothing keeps its layout
  EXPECT_EQ(stage.outputSize(), glm::ivec2(400, 900));
  stage.setOutputSize(kLandscape);
  EXPECT_EQ(at(hud), glm::vec2(6.0f, 4.0f));
  EXPECT_EQ(raised, (std::vector<Orientation>{Orientation::Portrait, Orientation::Landscape}))
      << "a resize that keeps the orientation raises nothing";
  // Guards the check on the hud above: had the view not grown, a pose without an edge would stand
  // at y 6 whether or not growth was applied.
  EXPECT_GT(growth, 0.0f);
}

TEST_F(PlacementTest, PosesKeepingToAnEdgeFollowTheViewsGrowth) {
  Scene& scene = freshScene();
  GameObject& top = scene.createObject("Top");
  placeInPortrait(top, Pose({0.0f, 6.0f}, ViewEdge::Top));
  GameObject& bottom = scene.createObject("Bottom");
  placeInPortrait(bottom, Pose({0.0f, -8.0f}, ViewEdge::Bottom));
  // The three outputs give a large growth, a slight one (700 / 390 · 9 is about 16.15) and none.
  // Top at 6 and Bottom at -8 are each one unit inside the design area, and that distance must
  // hold for all three.
  for (const glm::ivec2 output : {kPortrait, glm::ivec2{390, 700}, glm::ivec2{900, 1600}}) {
    SCOPED_TRACE(output.y);
    stage.setOutputSize(output);
    const ViewArea shown = scene.view.shownArea(output);
    const float shownTop = shown.center.y + shown.size.y / 2, shownBottom = shown.center.y - shown.size.y / 2;
    EXPECT_NEAR(shownTop - top.transform().localPosition.y, 1.0f, 1e-4f) << "as far from the top as in the design";
    EXPECT_NEAR(bottom.transform().localPosition.y - shownBottom, 1.0f, 1e-4f);
  }
}

TEST_F(PlacementTest, APoseWritesOnlyWhatItChanges) {
  Scene& scene = freshScene();
  GameObject& frame = scene.createObject("Frame");
  Image& image = frame.addComponent<Image>();
  image.size = {12.0f, 8.0f};
  const SpriteRef wide = makeSprite("wide.svg", {12.0f, 8.0f}), tall = makeSprite("tall.svg", {8.0f, 14.0f});
  image.sprite = wide;
  // This pose carries a size and a sprite, so both must change with the turn and come back
  // afterwards. The meter's pose below has just a position.
  placeInPortrait(frame, Pose({0.0f, 0.0f}).withSize({8.0f, 14.0f}).withSprite(tall));
  GameObject& meter = scene.createObject("Meter");
  placeInPortrait(meter, Pose({1.0f, 1.0f}));

  stage.setOutputSize(kPortrait);
  EXPECT_EQ(image.size, glm::vec2(8.0f, 14.0f));
  EXPECT_EQ(image.sprite, tall);
  // Changed while the portrait pose is in force. Turning back must not bring back the scale the
  // meter had when it was placed.
  meter.transform().localScale = {0.3f, 1.0f, 1.0f};  // a fill meter scales itself
  stage.setOutputSize(kLandscape);
  EXPECT_EQ(image.size, glm::vec2(12.0f, 8.0f));
  EXPECT_EQ(image.sprite, wide);
  EXPECT_EQ(meter.transform().localScale.x, 0.3f) << "a pose without a scale leaves it alone";
}

TEST_F(PlacementTest, ATemplateBuiltInPortraitStandsInPortraitAndASceneIsLaidOutOnceBuilt) {
  // The output is already portrait before anything is built, so no later turn will move the
  // objects. Instantiating the template has to place them by itself.
  stage.setOutputSize(kPortrait);
  Scene& scene = freshScene();
  const Prefab box("Box", [](GameObject& root) {
    GameObject& panel = root.scene().createObject("Panel", &root);
    panel.transform().localPosition = {0.0f, 1.0f, 0.0f};
    placeInPortrait(panel, Pose({0.0f, 3.0f}, ViewEdge::Top));
  });
  GameObject& copy = scene.instantiate(box);
  // The panel's y is 3 plus a growth of about 1.74, so about 4.74, instead of the landscape 1 its
  // builder wrote.
  EXPECT_NEAR(copy.findChild("Panel")->transform().localPosition.y, 3.0f + scene.view.verticalGrowth(kPortrait), 1e-4f);

  // A builder that sets its view after making placements is laid out with the view it ends with.
  stage.registerScene("Late", [](Scene& s) {
    // At this point the new scene has no portrait area yet, so the growth cannot be worked out
    // here. The check below holds only if the layout is done after the builder returns.
    placeInPortrait(s.createObject("Top"), Pose({0.0f, 7.0f}, ViewEdge::Top));
    s.view.portrait = ViewArea{{0.0f, 0.0f}, {9.0f, 16.0f}};
  });
  ASSERT_TRUE(stage.loadSceneNow("Late"));
  EXPECT_NEAR(stage.scene().find("Top")->transform().localPosition.y,
              7.0f + stage.scene().view.verticalGrowth(kPortrait), 1e-4f);
}

}  // namespace
