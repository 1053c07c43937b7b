/*
 * Keeps the shared settings in step with the preference store. Load and Save first make sure the
 * initial values are in place, then copy values in or out. The music, sound and reality check
 * settings exist twice, as in effect and as last saved: Load refreshes the saved copy, Save writes
 * it, and SaveSwitches first moves the value in effect into it.
 */
#include "game/settings/PlayerSettings.h"

#include <cctype>
#include <charconv>
#include <string>

#include "game/progress/PlaySession.h"
#include "platform/Stage.h"

namespace velmora {
namespace {

// 9999-12-31 23:59:59.9999999, the last moment a calendar date-time can hold.
constexpr platform::Ticks kMaxTicks = 3'155'378'975'999'999'999;

platform::PreferenceStore& store() { return *platform::Stage::current().services().prefs; }
platform::Ticks now() { return platform::Stage::current().services().clock->now(); }

void readInt(std::string_view key, std::int32_t& field) {
  if (store().hasKey(key)) field = store().getInt(key, field);
}

// A switch follows the store unless the player changed it in this run without saving.
void readSwitch(std::string_view key, std::int32_t& inEffect, std::int32_t& saved) {
  // Compared before the read below overwrites saved. With Music turned off but not saved (0
  // against 1) and 1 in the store, saved stays 1 and Music stays 0.
  const bool unsaved = inEffect != saved;
  readInt(key, saved);
  if (!unsaved) inEffect = saved;
}

}  // namespace

void PlayerSettings::Initialize() {
  Music = savedMusic_ = 1;
  Sound = savedSound_ = 1;
  FirstTime = 1;
  MusicVolume = 1.0f;
  SoundVolume = 1.0f;
  AskNotifications = 1;
  RealityCheck = savedRealityCheck_ = 0;
  PlaySession::Reset();
  const platform::Ticks start = now();
  NextDailyBonusTimeStamp = start + kFirstBonusDelay;
  NextAdTimeStamp = start + kFirstAdDelay;
  initialized_ = true;
}

void PlayerSettings::EnsureInitialized() {
  // Once only: running it again at each Load would drop unsaved switches and push the first ad
  // offer back.
  if (!initialized_) Initialize();
}

std::optional<platform::Ticks> PlayerSettings::ParseTicks(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a minus sign but not a plus sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  platform::Ticks ticks = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // Overflow shows in ec, trailing characters in end: "12x" stops at the x and is refused.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return ticks;
}

void PlayerSettings::Load() {
  EnsureInitialized();
  readInt(kAskNotificationsKey, AskNotifications);
  readSwitch(kMusicKey, Music, savedMusic_);
  readSwitch(kSoundKey, Sound, savedSound_);
  readSwitch(kRealityCheckKey, RealityCheck, savedRealityCheck_);
  // A stored 45 becomes 0 in the saved copy too, so a plain Save writes 0 back rather than 45.
  if (savedRealityCheck_ != 30 && savedRealityCheck_ != 60) savedRealityCheck_ = 0;
  if (RealityCheck != 30 && RealityCheck != 60) RealityCheck = 0;
  readInt(kFirstTimeKey, FirstTime);
  // Without the key the stamp keeps its value, at first 20 hours after the start.
  if (store().hasKey(kNextBonusKey)) {
    // A value that is not a usable date counts as the first tick, so the bonus is due now
    // rather than never.
    NextDailyBonusTimeStamp = ParseTicks(store().getString(kNextBonusKey)).value_or(0);
  }
  // The volumes are derived, not stored: a switch at 1 gives 1.0, at 0 gives 0.0.
  MusicVolume = static_cast<float>(Music);
  SoundVolume = static_cast<float>(Sound);
}

bool PlayerSettings::Save() {
  EnsureInitialized();
  platform::PreferenceStore& s = store();
  s.setInt(kMusicKey, savedMusic_);
  s.setInt(kSoundKey, savedSound_);
  s.setInt(kRealityCheckKey, savedRealityCheck_);
  s.setInt(kFirstTimeKey, FirstTime);
  s.setString(kNextBonusKey, std::to_string(NextDailyBonusTimeStamp));
  s.setInt(kAskNotificationsKey, AskNotifications);
  return s.flush();
}

bool PlayerSettings::SaveSwitches() {
  EnsureInitialized();
  savedMusic_ = Music;
  savedSound_ = Sound;
  savedRealityCheck_ = RealityCheck;
  return Save();
}

}  // namespace velmora
