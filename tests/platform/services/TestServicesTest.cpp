// The test services that stand in for the device in engine, game and script runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/CivilTime.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/RecordingAudio.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/services/Services.h"
#include "platform/services/SimpleBusyIndicator.h"
#include "platform/services/TestAdService.h"
#include "platform/services/VirtualClock.h"

namespace platform {
namespace {

TEST(RecordingAudio, RecordsPlaysAndStops) {
  RecordingAudio audio;
  const AudioClip music{"Sounds/music.wav", 30.0f};
  const AudioClip click{"Sounds/click.wav", 0.1f};
  const VoiceId loop = audio.play(music, 1.0f, true);
  // A play at volume 0 still gets its own voice id and a record, so a muted sound can be told from
  // one never asked for.
  const VoiceId shot = audio.play(click, 0.0f, false);
  EXPECT_NE(loop, 0u);
  EXPECT_NE(shot, 0u);
  EXPECT_NE(loop, shot);
  EXPECT_TRUE(audio.isPlaying(loop));
  EXPECT_FALSE(audio.isPlaying(shot));  // one-shots are recorded, not kept playing
  ASSERT_EQ(audio.plays().size(), 2u);
  EXPECT_EQ(audio.plays()[0].clip, "Sounds/music.wav");
  EXPECT_TRUE(audio.plays()[0].loop);
  EXPECT_EQ(audio.plays()[1].volume, 0.0f);
  EXPECT_EQ(audio.playCount("Sounds/click.wav"), 1);
  EXPECT_EQ(audio.playCount("Sounds/none.wav"), 0);
  ASSERT_NE(audio.lastPlay("Sounds/music.wav"), nullptr);
  EXPECT_EQ(audio.lastPlay("Sounds/music.wav")->voice, loop);
  EXPECT_EQ(audio.lastPlay("Sounds/none.wav"), nullptr);

  // Muting is not stopping: at volume 0 the loop stays among the playing voices until stop() ends
  // it.
  audio.setVolume(loop, 0.0f);
  EXPECT_EQ(audio.volume(loop), 0.0f);
  EXPECT_EQ(audio.playingVoices(), std::vector<VoiceId>{loop});
  audio.stop(loop);
  audio.stop(loop);  // stopping twice records once
  // Voice 0 is an id these plays never return, so stopping it must add nothing to stops().
  audio.stop(0);
  EXPECT_FALSE(audio.isPlaying(loop));
  EXPECT_EQ(audio.stops(), std::vector<VoiceId>{loop});
  EXPECT_FALSE(audio.isPlaying(0));
  audio.clearRecords();
  EXPECT_TRUE(audio.plays().empty());
}

TEST(TestAdService, InitialisationIsCounted) {
  TestAdService ads;
  EXPECT_FALSE(ads.isInitialized());
  ads.initialize("1234567", false);
  EXPECT_TRUE(ads.isInitialized());
  EXPECT_EQ(ads.initializeCount(), 1);
  EXPECT_EQ(ads.gameId(), "1234567");
  EXPECT_FALSE(ads.testMode());
}

TEST(TestAdService, ResultsArriveAtTheNextFrameInQueueOrder) {
  TestAdService ads;
  EXPECT_TRUE(ads.isReady());
  EXPECT_TRUE(ads.isReady("Android_Rewarded"));
  std::vector<AdResult> results;
  auto record = [&](AdResult r) { results.push_back(r); };

  ads.show("Android_Rewarded", record);
  EXPECT_TRUE(results.empty());  // never inside show()
  ads.onFrame();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});  // the default
  ads.onFrame();
  EXPECT_EQ(results.size(), 1u);  // exactly once

  // Two queued results meet three shows: the first two take Skipped and Failed in order, and the
  // third falls back to the default, Finished.
  ads.queueResult(AdResult::Skipped);
  ads.queueResult(AdResult::Failed);
  ads.show("Android_Rewarded", record);
  ads.show("Android_Rewarded", record);
  ads.show("Android_Rewarded", record);
  EXPECT_EQ(ads.pendingCount(), 3u);
  EXPECT_EQ(ads.deliverPending(), 3);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Finished, AdResult::Skipped, AdResult::Failed,
                                            AdResult::Finished}));
  // shows() is a history, not a waiting list: the one delivered earlier plus these three make 4,
  // where pendingCount() held 3.
  EXPECT_EQ(ads.shows().size(), 4u);
  EXPECT_EQ(ads.shows()[0], "Android_Rewarded");
}

TEST(TestAdService, NotReadyFailsAndKeepsTheQueue) {
  TestAdService ads;
  ads.setReady(false);
  EXPECT_FALSE(ads.isReady());
  ads.queueResult(AdResult::Skipped);
  // Starts at a value other than the expected Failed, so the check below also proves that the
  // callback ran.
  AdResult got = AdResult::Finished;
  ads.show("Android_Rewarded", [&](AdResult r) { got = r; });
  ads.deliverPending();
  EXPECT_EQ(got, AdResult::Failed);
  // The failure came from the service being unready, so the queued Skipped is not spent and goes
  // to the next show made when ready.
  EXPECT_EQ(ads.queuedCount(), 1u);
  ads.setReady(true);
  ads.show("Android_Rewarded", [&](AdResult r) { got = r; });
  ads.deliverPending();
  EXPECT_EQ(got, AdResult::Skipped);
  // The queue is empty by now, so the next show takes this new default.
  ads.setDefaultResult(AdResult::Failed);
  ads.show("Android_Rewarded", [&](AdResult r) { got = r; });
  ads.deliverPending();
  EXPECT_EQ(got, AdResult::Failed);
}

TEST(TestAdService, AShowFromACallbackIsDeliveredNextTime) {
  TestAdService ads;
  int calls = 0;
  ads.show("a", [&](AdResult) {
    ++calls;
    ads.show("b", [&](AdResult) { ++calls; });
  });
  // One, not two: the show made inside the callback waits for the next delivery, so a callback
  // that asks for another ad cannot keep a single call going.
  EXPECT_EQ(ads.deliverPending(), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ads.deliverPending(), 1);
  EXPECT_EQ(calls, 2);
}

TEST(SimpleBusyIndicator, Flag) {
  SimpleBusyIndicator busy;
  EXPECT_FALSE(busy.visible());
  busy.show();
  EXPECT_TRUE(busy.visible());
  busy.hide();
  EXPECT_FALSE(busy.visible());
  EXPECT_EQ(busy.showCount(), 1);
}

TEST(Services, ForTests) {
  Services s = Services::forTests();
  ASSERT_NE(std::dynamic_pointer_cast<MemoryPreferenceStore>(s.prefs), nullptr);
  EXPECT_TRUE(s.prefs->entries().empty());
  auto clock = std::dynamic_pointer_cast<VirtualClock>(s.clock);
  ASSERT_NE(clock, nullptr);
  // A fixed start, noon on 1 June 2026, keeps time-dependent tests independent of the day they
  // run.
  EXPECT_EQ(clock->now(), ticksFromCivil(2026, 6, 1, 12, 0, 0));
  ASSERT_NE(std::dynamic_pointer_cast<RecordingAudio>(s.audio), nullptr);
  auto ads = std::dynamic_pointer_cast<TestAdService>(s.ads);
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->isReady());
  EXPECT_FALSE(ads->isInitialized());
  ASSERT_NE(std::dynamic_pointer_cast<RecordingLinkOpener>(s.storeLink), nullptr);
  ASSERT_NE(std::dynamic_pointer_cast<SimpleBusyIndicator>(s.busy), nullptr);
  EXPECT_FALSE(s.busy->visible());
  EXPECT_FALSE(s.app.version.empty());
  // Each call makes a fresh set.
  Services other = Services::forTests();
  // Compares the pointers: a shared store would carry preferences from one test into another.
  EXPECT_NE(other.prefs, s.prefs);
}

}  // namespace
}  // namespace platform
