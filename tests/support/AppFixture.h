/*
 * Gives each test its own stage with an open scene and reinitialised settings, and hands out the
 * stage's services as their concrete test types, so that a test can prepare and inspect them. A
 * test derives from the fixture, sets things up through the accessors and advances time with
 * runFor.
 */
#pragma once
// A headless stage with the test services and fresh shared settings, as at the start of a run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/settings/PlayerSettings.h"
#include "platform/Stage.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/RecordingAudio.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/services/SimpleBusyIndicator.h"
#include "platform/services/TestAdService.h"
#include "platform/services/VirtualClock.h"

namespace velmora_test {

class AppFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  AppFixture() : stage(platform::Services::forTests()) {
    scene = &stage.openEmptyScene("Test");
    velmora::PlayerSettings::Initialize();
  }

  // This cast is unchecked, as in the accessors below. It holds only because the constructor
  // builds the stage from Services::forTests(), whose members must keep these concrete types.
  platform::MemoryPreferenceStore& prefs() {
    return static_cast<platform::MemoryPreferenceStore&>(*stage.services().prefs);
  }
  platform::VirtualClock& clock() { return static_cast<platform::VirtualClock&>(*stage.services().clock); }
  platform::RecordingAudio& audio() { return static_cast<platform::RecordingAudio&>(*stage.services().audio); }
  platform::TestAdService& ads() { return static_cast<platform::TestAdService&>(*stage.services().ads); }
  platform::RecordingLinkOpener& links() {
    return static_cast<platform::RecordingLinkOpener&>(*stage.services().storeLink);
  }
  platform::SimpleBusyIndicator& busy() {
    return static_cast<platform::SimpleBusyIndicator&>(*stage.services().busy);
  }

  void runFor(double seconds) { stage.runFor(seconds, kDt); }

  platform::Stage stage;
  platform::Scene* scene = nullptr;
};

}  // namespace velmora_test
