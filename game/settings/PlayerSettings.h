#pragma once
// The settings and timers every screen shares, as one process-wide static holder over the
// current stage's preference store. There are no instances: screens read and write the fields
// directly and call Save when a change must survive.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Clock.h"

namespace velmora {

class PlayerSettings {
 public:
  PlayerSettings() = delete;

  // The store keys of the persistent values.
  static constexpr std::string_view kMusicKey = "Music";
  static constexpr std::string_view kSoundKey = "Sound";
  static constexpr std::string_view kFirstTimeKey = "FirstTime";
  static constexpr std::string_view kAskNotificationsKey = "AskNotifications";
  static constexpr std::string_view kNextBonusKey = "NextBonus";
  static constexpr std::string_view kRealityCheckKey = "RealityCheck";

  // How far the first daily bonus and the first ad offer lie after the process starts.
  static constexpr platform::Ticks kFirstBonusDelay = 20 * platform::kTicksPerHour;
  static constexpr platform::Ticks kFirstAdDelay = 5 * platform::kTicksPerMinute;

  static inline std::int32_t Music = 1;
  static inline std::int32_t Sound = 1;
  static inline std::int32_t FirstTime = 1;
  static inline float MusicVolume = 1.0f;
  static inline float SoundVolume = 1.0f;
  // Date-times as ticks of the local wall clock.
  static inline platform::Ticks NextDailyBonusTimeStamp = 0;
  static inline platform::Ticks NextAdTimeStamp = 0;  // never stored
  static inline std::int32_t AskNotifications = 1;
  // Minutes of play between reality checks: 0 (none), 30 or 60. Stored like the sound switches,
  // by the options window's Save; a stored value of any other number means none.
  static inline std::int32_t RealityCheck = 0;

  // Reads the persistent values; a key that is absent leaves its field as it is. A music or
  // sound switch changed in this run and not saved stays in effect.
  static void Load();
  // Writes the persistent values and flushes the store; false when the flush failed (the
  // store has logged why, and the values stay in memory for the next try). Music and Sound are
  // written as last saved by SaveSwitches: only the options window's Save stores a switch.
  static bool Save();
  // Stores the music and sound switches as they are in effect, then saves.
  static bool SaveSwitches();

  // Sets every field to its initial value, the time stamps from the clock now, as a new process
  // would. Runs by itself at the first Load or Save; tests call it to begin a fresh run.
  static void Initialize();

  // The tick count of a stored "NextBonus" text: decimal, surrounding white space and a sign
  // allowed. nullopt when the text is not such a number or lies outside the dates a clock can
  // show (before 0001-01-01 or after 9999-12-31).
  static std::optional<platform::Ticks> ParseTicks(std::string_view text);

 private:
  static void EnsureInitialized();
  static inline bool initialized_ = false;
  // The switches as the store holds them (or will at the next Save).
  static inline std::int32_t savedMusic_ = 1;
  static inline std::int32_t savedRealityCheck_ = 0;
  static inline std::int32_t savedSound_ = 1;
};

}  // namespace velmora
