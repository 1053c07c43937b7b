// The rewarded-ad front: one initialisation however many viewers, one callback per video with
// the right answer and debug line, and nothing called once the viewer has gone.
#include <gtest/gtest.h>

#include <vector>

#include "game/ads/AdViewer.h"
#include "platform/services/Log.h"
#include "support/AppFixture.h"
#include "support/CaseName.h"

namespace velmora_test {
namespace {

using platform::AdResult;
using velmora::AdViewer;

class AdViewerTest : public AppFixture {
 protected:
  // The Next scene has an empty builder, so a viewer found after it loads can only have come from
  // the scene before.
  AdViewerTest() { stage.registerScene("Next", [](platform::Scene&) {}); }
  // As a scene builder makes it: the fields are set before the viewer is enabled.
  AdViewer& addViewer(const char* name = "Ads") {
    AdViewer* v = nullptr;
    // The object is made inside build so that the tag and GameId are in place by the time the
    // viewer initialises the service. The pointer is declared outside the lambda because the
    // reference is returned after build ends.
    scene->build([&](platform::Scene& s) {
      platform::GameObject& o = s.createObject(name);
      o.tag = "Ads";
      v = &o.addComponent<AdViewer>();
      v->GameId = "velmora-test";
    });
    return *v;
  }
  // Returns every answer the viewer gave for one video, not just the last one, so a callback that
  // ran twice would show as two entries. The list is cleared first, and the two frames give the
  // queued result time to arrive.
  std::vector<bool> watch(AdViewer& v) {
    results.clear();
    v.ViewAd([this](bool ok) { results.push_back(ok); });
    stage.frame(kDt);
    stage.frame(kDt);
    return results;
  }

  // A member and not a local, because the callbacks capture the fixture and may run in a later
  // frame than the call that passed them.
  std::vector<bool> results;
};

TEST_F(AdViewerTest, InitialisesTheServiceOnceWithTheGameId) {
  addViewer();
  EXPECT_EQ(ads().initializeCount(), 1);
  EXPECT_EQ(ads().gameId(), "velmora-test");
  EXPECT_FALSE(ads().testMode());
  addViewer("Ads2");  // a scene that holds one loaded again
  EXPECT_EQ(ads().initializeCount(), 1);
}

TEST_F(AdViewerTest, SurvivesSceneLoads) {
  AdViewer& v = addViewer();
  stage.loadSceneNow("Next");
  // Comparing addresses shows that the very same object was carried over, not that a new one was
  // made with the same tag.
  EXPECT_EQ(stage.scene().findWithTag("Ads"), &v.gameObject());
}

TEST_F(AdViewerTest, AvailabilityFollowsTheService) {
  AdViewer& v = addViewer();
  EXPECT_TRUE(v.GetAdAvailable());
  ads().setReady(false);
  EXPECT_FALSE(v.GetAdAvailable());
}

struct ResultCase {
  AdResult result;
  bool reported;
  const char* debugLine;  // nullptr: none
};
// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of as raw
// bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << (c.result == AdResult::Finished ? "finished" : c.result == AdResult::Skipped ? "skipped" : "failed"); }

class AdViewerResultTest : public AdViewerTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(AdViewerResultTest, ReportsEachVideoOnceWithItsDebugLine) {
  AdViewer& v = addViewer();
  v.DebugWindow = &scene->createObject("Debug").addComponent<platform::TextLabel>();
  platform::log::Capture log;
  ads().queueResult(GetParam().result);
  EXPECT_EQ(watch(v), std::vector<bool>{GetParam().reported});
  EXPECT_EQ(ads().shows(), std::vector<std::string>{"Android_Rewarded"});
  for (const char* line : {"Video failed to show.", "Video was skipped."}) {
    // A null debugLine must be tested first, since comparing a std::string with a null pointer is
    // undefined. Both lines are checked in each case, so a skipped video that also logged the
    // failure would be caught.
    const bool expected = GetParam().debugLine && std::string(line) == GetParam().debugLine;
    EXPECT_EQ(log.contains(line), expected) << line;
    EXPECT_EQ(v.DebugWindow->text.find(std::string(line) + "\n") != std::string::npos, expected) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Results, AdViewerResultTest,
                         ::testing::Values(ResultCase{AdResult::Finished, true, nullptr},
                                           ResultCase{AdResult::Skipped, false, "Video was skipped."},
                                           ResultCase{AdResult::Failed, false, "Video failed to show."}),
    velmora::testing::namedBy([](const ResultCase& c) { return std::string(c.result == AdResult::Finished ? "finished" : c.result == AdResult::Skipped ? "skipped" : "failed"); }));

TEST_F(AdViewerTest, AResultAfterTheViewerHasGoneCallsNobody) {
  AdViewer& v = addViewer();
  v.ViewAd([this](bool ok) { results.push_back(ok); });
  // The viewer goes before a single frame has run, while its video is still outstanding.
  scene->destroy(v.gameObject());
  stage.frame(kDt);
  stage.frame(kDt);
  EXPECT_TRUE(results.empty());
  // With nothing pending the request is over, so the empty list does not merely mean that the
  // answer is still to come.
  EXPECT_EQ(ads().pendingCount(), 0u);
}

}  // namespace
}  // namespace velmora_test
