/*
 * Checks how tweens move values over time, what happens to their completions, and the shape of the
 * easing curves. Time moves when a test calls advance() directly or runs frames on a stage.
 * Several tests begin a new tween inside a completion, to show that time left over from the
 * finished tween carries into the next one. Others stop a tween early, by reusing its key,
 * completing it by id or destroying its owner. The curve tests call ease() directly, without any
 * tween.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/Tweens.h"
#include "support/CaseName.h"

using namespace platform;

namespace {

TEST(TweensTest, ValueTweenStepsAndCompletesOnce) {
  Tweens tw;
  std::vector<float> steps;
  int done = 0;
  // From 0 to 10 in 1 s, each 0.25 s advance adds 2.5, and the fourth lands on the end value and
  // runs the completion.
  tw.value("K", 0.0f, 10.0f, 1.0f, Ease::Linear, [&](float v) { steps.push_back(v); }, [&] { ++done; });
  for (int i = 0; i < 4; ++i) tw.advance(0.25f);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_FLOAT_EQ(steps[0], 2.5f);
  EXPECT_FLOAT_EQ(steps[1], 5.0f);
  EXPECT_FLOAT_EQ(steps.back(), 10.0f);
  EXPECT_EQ(done, 1);
  tw.advance(0.25f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tw.activeCount(), 0u);
}

TEST(TweensTest, SameKeyStopsRunningTweenWithoutItsCompletion) {
  Tweens tw;
  float first = -1, second = -1;
  bool firstDone = false, secondDone = false;
  tw.value("BWinFadeIn", 0, 1, 1.0f, Ease::Linear, [&](float v) { first = v; }, [&] { firstDone = true; });
  tw.advance(0.5f);
  // Reusing the key replaces the running tween: its setter gets no further values and its
  // completion is dropped, not run early.
  tw.value("BWinFadeIn", 1, 0, 1.0f, Ease::Linear, [&](float v) { second = v; }, [&] { secondDone = true; });
  tw.advance(1.0f);
  EXPECT_FLOAT_EQ(first, 0.5f) << "the stopped tween stays where it stood";
  EXPECT_FALSE(firstDone);
  EXPECT_TRUE(secondDone);
  EXPECT_FLOAT_EQ(second, 0.0f);
}

TEST(TweensTest, KeysInDifferentScopesDoNotInterfere) {
  Tweens tw;
  int done = 0;
  int scopeA = 0, scopeB = 0;
  // The addresses of two locals serve as distinct scopes, so the same key can run twice at once.
  tw.begin({"FadeScreenIn", &scopeA, 0, 1, 1.0f, Ease::Linear, nullptr, [&] { ++done; }});
  tw.begin({"FadeScreenIn", &scopeB, 0, 1, 1.0f, Ease::Linear, nullptr, [&] { ++done; }});
  tw.advance(1.0f);
  EXPECT_EQ(done, 2);
}

TEST(TweensTest, IntTweenCompletedEarlyRunsCompletionExactlyOnce) {
  Tweens tw;
  int field = 5;
  int completions = 0;
  // The start comes from the getter, here 5. Halfway through the 2 s the field is 5 + 100 × 0.5 =
  // 55.
  TweenId id = tw.intValue([&] { return field; }, [&](int v) { field = v; }, 105, 2.0f, Ease::Linear,
                           [&] { ++completions; });
  tw.advance(1.0f);
  EXPECT_EQ(field, 55);
  EXPECT_TRUE(tw.isActive(id));
  // Completing early writes the end value and runs the completion straight away, without another
  // advance.
  tw.complete(id);
  EXPECT_EQ(field, 105);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tw.isActive(id));
  // The id now belongs to a finished tween, so completing it again does nothing.
  tw.complete(id);
  tw.advance(5.0f);
  EXPECT_EQ(completions, 1);
}

// A chain of 0.3 s steps advanced by 0.25 s frames: each step starts with what the frame had
// left past the last one's end, so the third ends after 0.9 s (in the fourth frame), not after
// three whole frames each.
TEST(TweensTest, AChainedTweenStartsWithTheTimeLeftPastTheLastOnesEnd) {
  Tweens tw;
  std::vector<float> values;
  int ended = 0;
  // The lambda captures itself by reference to begin the following step, so this variable must
  // stay alive while the chain runs.
  std::function<void()> next = [&] {
    // The first two completions each begin another tween and the third begins none, which makes
    // three steps in total.
    if (++ended < 3) tw.value("", 0, 1, 0.3f, Ease::Linear, [&](float v) { values.push_back(v); }, next);
  };
  tw.value("", 0, 1, 0.3f, Ease::Linear, [&](float v) { values.push_back(v); }, next);
  tw.advance(0.25f);
  EXPECT_EQ(ended, 0);
  tw.advance(0.25f);  // 0.5 s: the first ended 0.2 s ago
  EXPECT_EQ(ended, 1);
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back(), 0.2f / 0.3f, 1e-5f) << "the second is already under way";
  tw.advance(0.25f);  // 0.75 s
  EXPECT_EQ(ended, 2);
  tw.advance(0.25f);  // 1.0 s
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(tw.activeCount(), 0u);
}

// A frame longer than several steps runs them all in that frame.
TEST(TweensTest, OneLongFrameRunsEveryStepItCovers) {
  Tweens tw;
  int ended = 0;
  std::function<void()> next = [&] {
    if (++ended < 5) tw.value("", 0, 1, 0.1f, Ease::Linear, nullptr, next);
  };
  tw.value("", 0, 1, 0.1f, Ease::Linear, nullptr, next);
  // Steps end at 0.1, 0.2, 0.3 and 0.4 s, so four finish here. The fifth has already run 0.05 s
  // and ends during the next advance.
  tw.advance(0.45f);
  EXPECT_EQ(ended, 4);
  tw.advance(0.1f);
  EXPECT_EQ(ended, 5);
}

// Zero-length steps still wait for the next advance each: a chain of them cannot hang a frame.
TEST(TweensTest, AChainOfZeroLengthStepsTakesOneAdvanceEach) {
  Tweens tw;
  int ended = 0;
  // This chain has no end of its own; each advance returns because a step begun inside it waits
  // for the next one.
  std::function<void()> next = [&] {
    ++ended;
    tw.value("", 0, 1, 0.0f, Ease::Linear, nullptr, next);
  };
  tw.value("", 0, 1, 0.0f, Ease::Linear, nullptr, next);
  tw.advance(0.25f);
  EXPECT_EQ(ended, 1);
  tw.advance(0.25f);
  EXPECT_EQ(ended, 2);
}

// A tween jumped to its end passes nothing on: what its completion begins starts from zero.
TEST(TweensTest, ATweenCompletedAtOnceCarriesNoTime) {
  Tweens tw;
  float second = -1;
  TweenId first = tw.value("", 0, 1, 1.0f, Ease::Linear, nullptr, [&] {
    tw.value("", 0, 1, 1.0f, Ease::Linear, [&](float v) { second = v; }, nullptr);
  });
  tw.advance(0.5f);
  tw.complete(first);
  // Still -1: beginning the second tween has not called its setter, which first happens in the
  // next advance.
  EXPECT_FLOAT_EQ(second, -1.0f);
  tw.advance(0.25f);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

// A delayed call asked for in a completion counts from when the tween ended, not from the frame.
TEST(TweensTest, ADelayAskedInACompletionCountsFromTheTweensEnd) {
  Stage stage;
  Scene& scene = stage.openEmptyScene("T");
  GameObject& obj = scene.createObject("O");
  double calledAt = -1;
  stage.tweens().value("", 0, 1, 0.3f, Ease::Linear, nullptr, [&] {
    stage.invoke(&obj, 0.3f, [&] { calledAt = stage.time(); });
  });
  // The tween ends inside the frame that reaches 0.5 s. Counted from that frame, the call would be
  // due at 0.8 s and would run at 1.0 s instead of 0.75 s.
  for (int i = 0; i < 4; ++i) stage.frame(0.25f);  // the tween ends at 0.3 s, the call is due at 0.6 s
  EXPECT_NEAR(calledAt, 0.75, 1e-6) << "the first frame at or after 0.6 s, not 0.5 + 0.3";
}

TEST(TweensTest, MoveYIsRelativeToWhereTheTransformStands) {
  Stage stage;
  Scene& scene = stage.openEmptyScene("T");
  GameObject& parent = scene.createObject("P");
  parent.transform().localPosition = {0, 3, 0};
  GameObject& obj = scene.createObject("O", &parent);
  obj.transform().localPosition = {0, 1, 0};
  bool done = false;
  // The parent stands at y 3 and the object at local y 1, so it starts at world y 4, passes 3
  // halfway and ends at 2.
  stage.tweens().moveYBy(obj.transform(), -2.0f, 0.5f, Ease::Linear, [&] { done = true; });
  stage.tweens().advance(0.25f);
  EXPECT_FLOAT_EQ(obj.transform().position().y, 3.0f);
  stage.tweens().advance(0.25f);
  EXPECT_FLOAT_EQ(obj.transform().position().y, 2.0f);
  EXPECT_TRUE(done);
}

TEST(TweensTest, DestroyingOwnerCancelsItsTweens) {
  Stage stage;
  Scene& scene = stage.openEmptyScene("T");
  GameObject& obj = scene.createObject("O");
  bool done = false;
  stage.tweens().moveYBy(obj.transform(), 1.0f, 1.0f, Ease::Linear, [&] { done = true; });
  scene.destroy(obj);
  stage.frame(0.1f);
  // This frame is longer than the tween's full second, so a tween that was still alive would have
  // completed.
  stage.frame(2.0f);
  EXPECT_FALSE(done);
  EXPECT_EQ(stage.tweens().activeCount(), 0u);
}

struct EaseCase {
  Ease curve;
  float mid;  // value at t = 0.5
};
// GoogleTest finds this overload through the type's namespace and prints the curve's name for a
// parameter instead of its raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << easeName(c.curve); }

class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurveTest, StartsAtZeroEndsAtOneAndHasKnownMidpoint) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(ease(c.curve, 0.0f), 0.0f, 1e-3f) << easeName(c.curve);
  EXPECT_NEAR(ease(c.curve, 1.0f), 1.0f, 1e-3f) << easeName(c.curve);
  EXPECT_NEAR(ease(c.curve, 0.5f), c.mid, 2e-3f) << easeName(c.curve);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurveTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                      EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::InQuint, 0.03125f},
                      EaseCase{Ease::InSine, 0.29289f}, EaseCase{Ease::OutSine, 0.70711f},
                      EaseCase{Ease::InOutSine, 0.5f}, EaseCase{Ease::InExpo, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InCirc, 0.13397f},
                      EaseCase{Ease::OutCirc, 0.86603f}, EaseCase{Ease::OutBounce, 0.765625f},
                      EaseCase{Ease::InBounce, 0.234375f}, EaseCase{Ease::InOutBounce, 0.5f},
                      EaseCase{Ease::InOutElastic, 0.5f}, EaseCase{Ease::InOutBack, 0.5f}),
    velmora::testing::namedBy([](const EaseCase& c) { return std::string(easeName(c.curve)); }));

// The checks at 0, 0.5 and 1 cannot reveal overshoot, so these sample points where the curve is
// expected to leave the range from 0 to 1.
TEST(EaseTest, OvershootingCurvesLeaveTheUnitRangeInBetween) {
  EXPECT_LT(ease(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(ease(Ease::OutBack, 0.8f), 1.0f);
  EXPECT_GT(ease(Ease::OutElastic, 0.15f), 1.0f);
}

TEST(EaseTest, NamesRoundTrip) {
  EXPECT_EQ(easeFromName("easeOutElastic"), Ease::OutElastic);
  EXPECT_EQ(easeFromName("linear"), Ease::Linear);
  // An unknown name gives an empty result, not a default curve.
  EXPECT_FALSE(easeFromName("easeSideways").has_value());
  EXPECT_EQ(easeName(Ease::InOutQuint), "easeInOutQuint");
}

}  // namespace
