// The house ad that stands in for a network's video: its overlay, countdown and close button,
// and the result of each way it can end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/HouseAdOverlay.h"
#include "app/HouseAdService.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Stage.h"
#include "platform/services/Services.h"

namespace velmora_test {
namespace {

using platform::AdResult;
using velmora::HouseAdService;

// Each test gets its own stage, open on "Title Screen", with the house ad service as its ads
// service. Results are appended, never replaced, so comparing the whole vector also catches a
// result delivered twice.
class HouseAdServiceTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  HouseAdServiceTest() : stage(withHouseAds()) {
    stage.registerScene("Other", [](platform::Scene&) {});
    stage.openEmptyScene("Title Screen");
  }
  platform::Services withHouseAds() {
    platform::Services s = platform::Services::forTests();
    s.ads = service;
    return s;
  }
  void show() {
    service->show("Android_Rewarded", [this](AdResult r) { results.push_back(r); });
  }
  // Searched anew in the current scene on each call, so it gives null once the overlay is gone; a
  // pointer kept from before could outlive the object.
  platform::GameObject* overlay() { return stage.scene().find("HouseAd"); }

  // Must stay declared before stage: members are initialised in declaration order, and stage's
  // initialiser calls withHouseAds(), which copies this pointer. The 5.0f is the length the
  // countdown starts from.
  std::shared_ptr<HouseAdService> service = std::make_shared<HouseAdService>(true, 5.0f);
  platform::Stage stage;
  std::vector<AdResult> results;
};

TEST_F(HouseAdServiceTest, WatchedToTheEndIsFinished) {
  show();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_TRUE(service->showing());
  EXPECT_EQ(overlay()->findChild("HouseAdPanel")->getComponent<platform::Image>()->sortingLayer,
            stage.sortingLayers.back());
  stage.frame(kDt);
  EXPECT_EQ(overlay()->findChild("HouseAdCountdown")->getComponent<platform::TextLabel>()->text, "Reward in 5 s");
  // The label rounds the remaining time up: after one frame 4.98 s still reads 5, and after 4.5 s
  // more about 0.48 s reads 1. The 0.6 s run below then passes the end at about 5.12 s.
  stage.runFor(4.5, kDt);
  EXPECT_EQ(overlay()->findChild("HouseAdCountdown")->getComponent<platform::TextLabel>()->text, "Reward in 1 s");
  EXPECT_TRUE(results.empty());
  stage.runFor(0.6, kDt);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(service->showing());
}

TEST_F(HouseAdServiceTest, ClosedEarlyIsSkipped) {
  show();
  stage.runFor(2.0, kDt);
  platform::Button* close = overlay()->findChild("HouseAdClose")->getComponent<platform::Button>();
  EXPECT_EQ(close->handler, velmora::HouseAdOverlay::kCloseHandler);
  ASSERT_TRUE(close->click());
  EXPECT_TRUE(results.empty());  // delivered after the frame, not inside the press
  stage.frame(kDt);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
  EXPECT_EQ(overlay(), nullptr);
}

TEST_F(HouseAdServiceTest, AnOverlayThatGoesWithItsSceneHasFailed) {
  show();
  stage.frame(kDt);
  // Loading another scene takes the overlay away without a countdown end or a press, yet the
  // caller must still get an answer, which one more frame delivers.
  stage.loadSceneNow("Other");
  stage.frame(kDt);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
}

TEST_F(HouseAdServiceTest, QueuedResultsAndUnreadinessAnswerWithoutAnOverlay) {
  // A queued result replaces one show: no overlay appears, but the answer still waits for the next
  // frame, as it does for a real ad.
  service->queueResult(AdResult::Skipped);
  show();
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_TRUE(results.empty());
  stage.frame(kDt);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});

  // With the queue empty, a show while not ready is answered Failed. The earlier Skipped stays in
  // results, so the comparison below lists both.
  service->setReady(false);
  EXPECT_FALSE(service->isReady());
  show();
  stage.frame(kDt);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Skipped, AdResult::Failed}));

  service->setReady(true);
  show();
  EXPECT_NE(overlay(), nullptr);  // the queue is used up: a real show again
}

TEST_F(HouseAdServiceTest, InitialisationKeepsTheGameId) {
  EXPECT_FALSE(service->isInitialized());
  service->initialize("velmora-house", false);
  EXPECT_TRUE(service->isInitialized());
  EXPECT_EQ(service->gameId(), "velmora-house");
}

}  // namespace
}  // namespace velmora_test
