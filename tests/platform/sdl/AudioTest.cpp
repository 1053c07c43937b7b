/*
 * Checks which kind of output makeAudioOutput builds for a given SDL driver and how voices then
 * start, stop and give way. Each AudioTest case gets its own folder with one generated WAV, puts
 * the driver name in the environment and then builds the output. A log::Capture, where used, is
 * created before the output because the message about missing sound is logged while the output is
 * being built. SilentAudio is also tested directly, without files or a driver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/sdl/SilentAudio.h"
#include "platform/services/Log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Writes a mono 16-bit PCM WAV of a sine tone.
void writeWav(const fs::path& path, double seconds) {
  constexpr std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36. Three seconds give 66150 samples, so 132300 data bytes and a size of
  // 132336.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // Going through int16_t first keeps the sign bits of negative samples; converting a negative
    // double straight to an unsigned type is undefined.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 440.0 * 2 * M_PI / rate))));
  }
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    fs::create_directories(dir);
    writeWav(dir / "crowd.wav", 3.0);
  }
  ~AudioTest() override { fs::remove_all(dir); }
  std::shared_ptr<AudioOutput> outputWithDriver(const char* driver) {
    // The last argument overwrites the value an earlier test left in the process, so the order of
    // tests does not matter.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return sdl::makeAudioOutput(dir.string());
  }
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("velmora-audio-" + std::to_string(::getpid()));
  const AudioClip crowd{"crowd.wav", 3.0f};
};

TEST_F(AudioTest, TheDummyDeviceMixesSilentlyAndAnswersLikeARealOne) {
  log::Capture capture;
  auto audio = outputWithDriver("dummy");
  ASSERT_NE(dynamic_cast<sdl::MixerAudio*>(audio.get()), nullptr) << "the dummy driver is a device";
  const VoiceId music = audio->play(crowd, 0.5f, true);
  const VoiceId cheer = audio->play(crowd, 1.0f, false);
  ASSERT_NE(music, 0u);
  ASSERT_NE(cheer, 0u);
  EXPECT_NE(music, cheer);
  EXPECT_TRUE(audio->isPlaying(music));
  EXPECT_TRUE(audio->isPlaying(cheer));
  audio->setVolume(music, 0.2f);
  audio->stop(music);
  EXPECT_FALSE(audio->isPlaying(music));
  EXPECT_TRUE(audio->isPlaying(cheer)) << "stopping one voice leaves the others";
  audio->stop(music);  // twice is harmless
  EXPECT_FALSE(capture.contains("cannot be played"));
}

TEST_F(AudioTest, AMissingClipPlaysNothingAndIsReportedOnce) {
  log::Capture capture;
  auto audio = outputWithDriver("dummy");
  const AudioClip missing{"nowhere.wav", 1.0f};
  EXPECT_EQ(audio->play(missing, 1.0f, false), 0u);
  EXPECT_EQ(audio->play(missing, 1.0f, true), 0u);
  EXPECT_FALSE(audio->isPlaying(0));
  int reports = 0;
  // Each matching line adds 1, so two failed plays of the same file must still give a count of 1.
  for (const auto& l : capture.lines()) reports += l.text.find("nowhere.wav") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(AudioTest, WhenEveryChannelIsBusyTheOldestOneShotGivesWay) {
  auto audio = outputWithDriver("dummy");
  const VoiceId loop = audio->play(crowd, 1.0f, true);
  std::vector<VoiceId> shots;
  // 80 is meant to exceed the mixer's channels. The clip lasts three seconds, longer than this
  // loop should take, so a stopped first shot was displaced rather than finished.
  for (int i = 0; i < 80; ++i) shots.push_back(audio->play(crowd, 1.0f, false));
  for (VoiceId v : shots) ASSERT_NE(v, 0u);
  EXPECT_TRUE(audio->isPlaying(loop)) << "a looping voice is never cut short";
  EXPECT_FALSE(audio->isPlaying(shots.front()));
  EXPECT_TRUE(audio->isPlaying(shots.back()));
}

TEST_F(AudioTest, WithoutAnAudioDeviceTheOutputIsSilentAndSaysSoOnce) {
  log::Capture capture;
  auto audio = outputWithDriver("no-such-driver");
  ASSERT_NE(dynamic_cast<sdl::SilentAudio*>(audio.get()), nullptr);
  EXPECT_TRUE(capture.contains("without sound"));
  EXPECT_NE(audio->play(crowd, 1.0f, false), 0u);
}

// ALSA with no sound card writes eight "ALSA lib ..." lines; only the game's own line remains.
TEST_F(AudioTest, WithoutASoundCardALSAWritesNothingToTheTerminal) {
  log::Capture capture;
  ::testing::internal::CaptureStderr();
  // The output is built between the two capture calls so that anything written to stderr while the
  // device opens is caught.
  auto audio = outputWithDriver("alsa");
  const std::string terminal = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(terminal.find("ALSA lib"), std::string::npos) << terminal;
}

TEST(SilentAudioTest, AnswersAsIfItPlayed) {
  sdl::SilentAudio audio;
  const VoiceId loop = audio.play({"music.wav", 0.0f}, 1.0f, true);
  const VoiceId longShot = audio.play({"fanfare.wav", 600.0f}, 1.0f, false);
  // With length 0 a one-shot is over at once, while the loop above has length 0 too and plays
  // until stopped.
  const VoiceId unknownLength = audio.play({"click.wav", 0.0f}, 1.0f, false);
  EXPECT_NE(loop, 0u);
  EXPECT_NE(loop, longShot);
  EXPECT_TRUE(audio.isPlaying(loop));
  EXPECT_TRUE(audio.isPlaying(longShot)) << "a one-shot plays for its clip's length";
  EXPECT_FALSE(audio.isPlaying(unknownLength));
  audio.stop(loop);
  audio.stop(longShot);
  EXPECT_FALSE(audio.isPlaying(loop));
  EXPECT_FALSE(audio.isPlaying(longShot));
  EXPECT_FALSE(audio.isPlaying(0));
}

}  // namespace
