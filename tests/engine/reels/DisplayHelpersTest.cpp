/*
 * Runs small display components on a real stage and checks what they leave behind: particles
 * emitted, sorting values written, sprites put back, objects removed. The fixture owns one empty
 * scene, and its helpers build emitters and a share holding a row of positions. A test wires up
 * the components, advances the stage by whole frames of kDt, then reads the public state of the
 * objects. Since frame times add up exactly, the tests can name the frame on which something must
 * happen. The KillObject test opens stages of its own, because its cases need clocks that start at
 * zero.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/reels/ExposeSortingLayer.h"
#include "engine/reels/KillObject.h"
#include "engine/reels/ParticleShare.h"
#include "engine/reels/ResetAnimationSprite.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/Stage.h"
#include "platform/TextMesh.h"
#include "platform/services/Log.h"

using namespace platform;
using slots::ExposeSortingLayer;
using slots::KillObject;
using slots::ParticleShare;
using slots::ResetAnimationSprite;

namespace {

constexpr float kDt = 0.25f;  // exact in binary, so frame times add up exactly

class DisplayHelpersTest : public ::testing::Test {
 protected:
  Stage stage;
  // Must stay declared after stage: members are initialised in declaration order, and this one
  // calls into stage.
  Scene& scene = stage.openEmptyScene("Test");

  // An emitter whose particles stay where they were emitted.
  GameObject& makeEmitter(const char* name) {
    GameObject& e = scene.createObject(name);
    auto& ps = e.addComponent<ParticleSystem>();
    ps.settings.speedMin = ps.settings.speedMax = 0.0f;
    ps.settings.gravity = {0.0f, 0.0f};
    // Far longer than the longest particle test, six frames or 1.5 s, so no particle expires and a
    // count changes only by emitting or clearing.
    ps.settings.lifetime = 100.0f;
    return e;
  }
  // The object must carry a ParticleSystem, as the ones from makeEmitter do, because the lookup is
  // dereferenced unchecked.
  static const std::vector<Particle>& particlesOf(GameObject& e) {
    return e.getComponent<ParticleSystem>()->particles();
  }
  ParticleShare& makeShare(int positions) {
    GameObject& holder = scene.createObject("Share");
    auto& share = holder.addComponent<ParticleShare>();
    for (int i = 0; i < positions; ++i) {
      GameObject& p = scene.createObject("Pos", &holder);
      // Position, scale and rotation differ from one index to the next and from the defaults, so a
      // value left uncopied or taken from the wrong index shows up. Index 0 gives position (1, 10,
      // 0), scale 2 and 30 degrees; index 1 gives (2, 20, 0), scale 3 and 60 degrees.
      p.transform().localPosition = {static_cast<float>(i + 1), 10.0f * static_cast<float>(i + 1), 0.0f};
      p.transform().localScale = glm::vec3(static_cast<float>(i + 2));
      p.transform().localEulerAngles = {0.0f, 0.0f, 30.0f * static_cast<float>(i + 1)};
      share.emitTransforms.push_back(&p.transform());
    }
    return share;
  }
};

TEST_F(DisplayHelpersTest, ParticleShareUsesPairsInTurnAndWrapsAround) {
  ParticleShare& share = makeShare(3);
  share.emitAmount = 2;
  std::vector<GameObject*> emitters{&makeEmitter("E0"), &makeEmitter("E1"), &makeEmitter("E2")};
  share.emitters = emitters;

  // Five frames over three pairs go round once and two further, which leaves pair 2 as the next in
  // turn when emitIndex is checked at the end.
  const std::vector<int> expectedPair{0, 1, 2, 0, 1};
  std::vector<std::size_t> before(3, 0);
  for (std::size_t frame = 0; frame < expectedPair.size(); ++frame) {
    stage.frame(kDt);
    std::vector<int> emitted;
    for (std::size_t e = 0; e < 3; ++e) {
      const std::size_t now = particlesOf(*emitters[e]).size();
      if (now != before[e]) emitted.push_back(static_cast<int>(e));
      // A turn emits the whole emitAmount or nothing, so one particle alone would fail here.
      EXPECT_TRUE(now == before[e] || now == before[e] + 2) << "frame " << frame;
      before[e] = now;
    }
    EXPECT_EQ(emitted, std::vector<int>{expectedPair[frame]}) << "frame " << frame;
  }
  EXPECT_EQ(share.emitIndex, 2);
}

TEST_F(DisplayHelpersTest, ParticleShareMovesOneSharedEmitterOntoEachPosition) {
  ParticleShare& share = makeShare(3);
  GameObject& emitter = makeEmitter("Shared");
  share.emitters = {&emitter, &emitter, &emitter};

  // The fourth frame is the one that tests the wrap: it must bring the emitter back to position 0.
  for (int frame = 0; frame < 4; ++frame) {
    stage.frame(kDt);
    const Transform& pos = *share.emitTransforms[static_cast<std::size_t>(frame % 3)];
    EXPECT_EQ(emitter.transform().position(), pos.position()) << "frame " << frame;
    EXPECT_EQ(emitter.transform().localScale, pos.localScale);
    EXPECT_EQ(emitter.transform().eulerAngles(), pos.eulerAngles());
    // emitAmount is left alone here, so this also pins its default of one particle a frame.
    ASSERT_EQ(particlesOf(emitter).size(), static_cast<std::size_t>(frame + 1));
    EXPECT_EQ(particlesOf(emitter).back().position, pos.position()) << "emitted where it stood";
  }
}

TEST_F(DisplayHelpersTest, ParticleShareClearsEveryEmitterWhenDisabled) {
  ParticleShare& share = makeShare(2);
  GameObject& a = makeEmitter("A");
  GameObject& b = makeEmitter("B");
  share.emitters = {&a, &b};
  // Two frames give both pairs a turn. Without particles in both emitters the checks after
  // disabling would pass without proving anything.
  stage.run(2, kDt);
  ASSERT_FALSE(particlesOf(a).empty());
  ASSERT_FALSE(particlesOf(b).empty());
  share.gameObject().setActive(false);
  EXPECT_TRUE(particlesOf(a).empty());
  EXPECT_TRUE(particlesOf(b).empty());
}

TEST_F(DisplayHelpersTest, ParticleShareSkipsPositionsWithoutAnEmitterAndSaysSo) {
  log::Capture capture;
  ParticleShare& share = makeShare(3);
  GameObject& only = makeEmitter("Only");
  share.emitters = {&only};  // shorter than the positions: a scene mistake
  // Six frames are two rounds of three. The two positions without an emitter still use up their
  // turns, so the lone emitter gets two particles and the index ends at 0 again.
  stage.run(6, kDt);
  EXPECT_EQ(particlesOf(only).size(), 2u) << "position 0 emits on frames 1 and 4 only";
  EXPECT_EQ(share.emitIndex, 0);
  EXPECT_TRUE(capture.contains("has no live position or emitter"));
}

TEST_F(DisplayHelpersTest, ParticleShareOutlivesADestroyedEmitter) {
  log::Capture capture;
  ParticleShare& share = makeShare(2);
  GameObject& kept = makeEmitter("Kept");
  share.emitters = {&kept, &makeEmitter("Gone")};
  stage.frame(kDt);
  scene.destroy(*scene.find("Gone"));
  // The kept emitter has its turn on frames 1, 3 and 5, and the destroyed one's turns pass without
  // effect, hence three particles. Disabling the share afterwards must also get past the dead
  // entry to clear the live one.
  stage.run(4, kDt);
  EXPECT_EQ(particlesOf(kept).size(), 3u);
  share.gameObject().setActive(false);
  EXPECT_TRUE(particlesOf(kept).empty());
}

TEST_F(DisplayHelpersTest, ExposeSortingLayerSetsParticlesAndTextOnce) {
  GameObject& o = scene.createObject("Effect");
  auto& ps = o.addComponent<ParticleSystem>();
  auto& text = o.addComponent<TextMesh>();
  auto& expose = o.addComponent<ExposeSortingLayer>();
  expose.sortingLayerName = "Wins";
  expose.sortingLayerOrder = 7;
  stage.frame(kDt);
  EXPECT_EQ(ps.sortingLayer, "Wins");
  EXPECT_EQ(ps.sortingOrder, 7);
  EXPECT_EQ(text.sortingLayer, "Wins");
  EXPECT_EQ(text.sortingOrder, 7);

  // A value changed by hand reveals whether the component writes again on the next frame.
  text.sortingLayer = "UI";
  stage.frame(kDt);
  EXPECT_EQ(text.sortingLayer, "UI") << "without realTime it applies before the first frame only";
  expose.realTime = true;
  stage.frame(kDt);
  EXPECT_EQ(text.sortingLayer, "Wins");
}

TEST_F(DisplayHelpersTest, ExposeSortingLayerLeavesOtherRenderersAlone) {
  GameObject& o = scene.createObject("Plain");
  auto& sprite = o.addComponent<SpriteRenderer>();
  sprite.sortingLayer = "Symbols";
  sprite.sortingOrder = 3;
  auto& expose = o.addComponent<ExposeSortingLayer>();
  expose.sortingLayerName = "Overlay";
  // With realTime on, the component has a chance to write on both frames, which makes the
  // untouched sprite a stronger result.
  expose.realTime = true;
  stage.run(2, kDt);
  EXPECT_EQ(sprite.sortingLayer, "Symbols");
  EXPECT_EQ(sprite.sortingOrder, 3);
}

TEST_F(DisplayHelpersTest, ResetAnimationSpriteRestoresTheFirstSpriteWhenHidden) {
  GameObject& o = scene.createObject("Symbol");
  auto& renderer = o.addComponent<SpriteRenderer>();
  const SpriteRef first = makeSprite("symbols/ball-0.svg", {1, 1});
  renderer.sprite = first;
  o.addComponent<ResetAnimationSprite>();
  // This frame has to run before the sprite is swapped, so that the component has met the first
  // sprite.
  stage.frame(kDt);
  renderer.sprite = makeSprite("symbols/ball-3.svg", {1, 1});  // the animation moved on
  o.setActive(false);
  EXPECT_EQ(renderer.sprite, first);
}

TEST_F(DisplayHelpersTest, ResetAnimationSpriteWithoutFirstSpriteLeavesTheSprite) {
  GameObject& o = scene.createObject("Symbol");
  auto& renderer = o.addComponent<SpriteRenderer>();
  o.addComponent<ResetAnimationSprite>();
  // The renderer has no sprite during this frame, so there is nothing to restore, and hiding the
  // object must not blank the later sprite.
  stage.frame(kDt);
  const SpriteRef later = makeSprite("symbols/bat.svg", {1, 1});
  renderer.sprite = later;
  o.setActive(false);
  EXPECT_EQ(renderer.sprite, later);
}

TEST_F(DisplayHelpersTest, KillObjectRemovesItsObjectKillTimeAfterItsFirstFrame) {
  struct Case {
    std::optional<float> killTime;  // none: the default lifetime
    double firstFrameTime;          // when the object's first frame runs
    double lifetime;
  };
  for (const Case c : {Case{std::nullopt, kDt, 4.0}, Case{1.5f, 3 * kDt, 1.5}}) {
    SCOPED_TRACE(c.lifetime);
    Stage s;
    Scene& sc = s.openEmptyScene("Kill");
    // Brings the clock to one frame before the object's first. In the second case that is 0.5 s,
    // so the object first runs at 0.75 s and goes at 2.25 s, which shows the lifetime counts from
    // its own start and not from the stage's.
    s.runFor(c.firstFrameTime - kDt, kDt);
    GameObject& o = sc.createObject("Sparkle");
    auto& kill = o.addComponent<KillObject>();
    if (c.killTime) kill.KillTime = *c.killTime;
    const double gone = c.firstFrameTime + c.lifetime;
    // Stops one frame short of the removal: for 2.25 s the last pass ends at 2.0 s. The half-frame
    // margin keeps the comparison from resting on two nearly equal doubles.
    while (s.time() + kDt < gone - kDt / 2) {
      s.frame(kDt);
      ASSERT_EQ(sc.find("Sparkle"), &o) << "still there at " << s.time();
    }
    s.frame(kDt);
    EXPECT_EQ(sc.find("Sparkle", true), nullptr) << "gone at " << s.time();
  }
}

}  // namespace
