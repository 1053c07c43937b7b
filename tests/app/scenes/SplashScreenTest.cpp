// The splash on the real scene: 3 s on a first launch, 2 s for a returning player at any frame
// rate, and a tap on it goes to the title at once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/scenes/Scenes.h"
#include "game/screens/SceneNames.h"
#include "game/settings/Settings.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/TitleScreen.h"
#include "platform/Button.h"
#include "support/AppFixture.h"

namespace velmora_test {
namespace {

using velmora::SplashScreen;

class SplashScreenTest : public AppFixture {
 protected:
  SplashScreenTest() { velmora::registerScenes(stage, velmora::Settings{}); }

  void openSplash(bool returning) {
    if (returning) prefs().setInt(velmora::TitleScreen::kCreditsKey, 7'000);
    stage.loadSceneNow(velmora::kSplashScene);
  }
  platform::Button& skipArea() {
    for (platform::Button* b : stage.scene().findComponents<platform::Button>()) {
      if (b->handler == "CLICK_Skip") return *b;
    }
    throw std::runtime_error("the splash has no skip area");
  }
};

TEST_F(SplashScreenTest, LastsItsTimeAtAnyFrameRate) {
  struct Case {
    const char* name;
    bool returning;
    float dt;
    float seconds;
  };
  for (const Case& c : {Case{"first launch, 60 fps", false, 1.0f / 60.0f, 3.0f},
                        Case{"first launch, 144 fps", false, 1.0f / 144.0f, 3.0f},
                        Case{"returning, 60 fps", true, 1.0f / 60.0f, 2.0f},
                        Case{"returning, 24 fps", true, 1.0f / 24.0f, 2.0f}}) {
    SCOPED_TRACE(c.name);
    prefs().deleteKey(velmora::TitleScreen::kCreditsKey);  // the previous case's title stored it
    openSplash(c.returning);
    EXPECT_EQ(SplashScreen::timingFor(prefs()).totalSeconds(), c.seconds);
    stage.runFor(c.seconds - 0.05, c.dt);
    EXPECT_EQ(stage.scene().name(), velmora::kSplashScene);
    stage.runFor(0.05 + 2.0 * c.dt, c.dt);
    EXPECT_EQ(stage.scene().name(), velmora::kTitleScene);
  }
}

TEST_F(SplashScreenTest, ATapGoesToTheTitleAtOnce) {
  openSplash(false);
  runFor(0.1);
  ASSERT_TRUE(skipArea().click());
  stage.frame(kDt);
  EXPECT_EQ(stage.scene().name(), velmora::kTitleScene);
}

}  // namespace
}  // namespace velmora_test
