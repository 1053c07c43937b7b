#pragma once
// The title screen: the logo zooming in, the player's tickets, the version and publisher notice,
// the daily bonus with its countdown, Play (with the first-play reward through a rewarded
// video), Options and the link to the publisher's other games; Play fades into the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/ads/AdViewer.h"
#include "game/settings/Settings.h"
#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/TextLabel.h"
#include "platform/services/Clock.h"

namespace velmora {

class TitleScreen : public platform::Component {
 public:
  // The title keeps the player's credits in the same entry as the game's machine, which is the
  // scene object "Tamberlyn": bonuses collected here reach the game and back.
  static constexpr std::string_view kCreditsKey = "Tamberlyn_credits";
  // The machine's spin owed from before, if any (its bet is taken already).
  static constexpr std::string_view kPendingSpinKey = "Tamberlyn_pendingSpin";
  static constexpr std::int32_t kStartingCredits = 5'000;
  static constexpr std::int32_t kFirstPlayReward = 25'000;
  static constexpr std::int32_t kNotificationsReward = 10'000;
  static constexpr float kFadeSeconds = 1.0f;

  // "Copyright © 2026-2031 Publisher\nwww.example": the publisher notice in the given year.
  static std::string copyrightNotice(const Settings& settings, int year);

  platform::CanvasGroup* Screen = nullptr;
  platform::GameObject* Title = nullptr;
  platform::TextLabel* Copyright = nullptr;
  platform::TextLabel* VersionText = nullptr;
  platform::TextLabel* Tickets = nullptr;
  platform::TextLabel* NextBonusText = nullptr;
  std::shared_ptr<const platform::Prefab> MBPrefab;
  platform::GameObject* Holder = nullptr;
  std::shared_ptr<const platform::Prefab> OptionsScreen;
  platform::AudioClipRef ButtonSound;
  platform::AudioClipRef MusicEndSound;  // optional
  // Publisher, web address, store link, version.
  Settings Config;

  platform::AudioSource* SoundPlayer = nullptr;  // plays the title music
  AdViewer* Ads = nullptr;
  bool CanClick = true;
  bool bonusBoxShown_ = false;  // the daily bonus box is open
  std::int32_t LastMusic = 1;
  std::int32_t Credits = 0;

  void BUTTON_CLICK_Play();
  void BUTTON_CLICK_Options();
  void BUTTON_CLICK_MoreGames();
  void DONE_MessageBox(int answer);
  void DONE_MessageBox_FirstTime(int answer);
  void DONE_MessageBoxNotifications(int answer);
  void AdComplete(bool succeeded);

  void FadeScreenIn();
  void FadeScreenOut();
  void ZoomTitleIn();
  void ZoomTitleOut();
  void DoFirstTimeAd();
  void DisplayTicketsText();
  void DisplayNextBonus();

  void start() override;
  void update(float dt) override;
  void onDestroy() override;

 private:
  // Adds a bonus to Credits, shows them, writes them under the credits entry and records the
  // bonus (the caller flushes).
  void payBonus(std::int32_t amount, const char* name);
  void click();
  void fade(const char* key, float from, float to, std::function<void()> done);
  void zoom(const char* key, float from, float to);
  platform::Ticks now() const;
  std::shared_ptr<TitleScreen*> self_ = std::make_shared<TitleScreen*>(this);
};

}  // namespace velmora
