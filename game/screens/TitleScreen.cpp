#include "game/screens/TitleScreen.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/machine/PendingSpin.h"
#include "engine/records/GameRecordBook.h"
#include "game/progress/BonusNames.h"
#include "game/progress/DailyBonusTimer.h"
#include "game/progress/PlaySession.h"
#include "game/settings/PlayerSettings.h"
#include "game/screens/SceneNames.h"
#include "game/screens/MessageBox.h"
#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/services/CivilTime.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

// Credits never wrap round, whatever the store held.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace

// One year while the current one is the first (or the device clock lies before it), else the
// span from the first.
std::string TitleScreen::copyrightNotice(const Settings& settings, int year) {
  std::string years = std::to_string(settings.copyrightFirstYear);
  if (year > settings.copyrightFirstYear) years += "-" + std::to_string(year);
  return "Copyright \u00a9 " + years + " " + settings.publisherName + "\n" + settings.webAddress;
}

platform::Ticks TitleScreen::now() const { return services().clock->now(); }

void TitleScreen::start() {
  PlayerSettings::Load();
  SoundPlayer = gameObject().getComponent<platform::AudioSource>();

  if (Copyright) Copyright->text = copyrightNotice(Config, platform::civilFromTicks(now()).year);
  if (VersionText) VersionText->text = "Version " + Config.version;

  if (Screen) Screen->alpha = 0.0f;
  FadeScreenIn();
  if (PlayerSettings::Music == 0 && SoundPlayer) SoundPlayer->stop();

  if (platform::GameObject* ads = scene().findWithTag(AdViewer::kTag)) Ads = ads->getComponent<AdViewer>();
  LastMusic = PlayerSettings::Music;

  platform::PreferenceStore& prefs = *services().prefs;
  if (!prefs.hasKey(kCreditsKey)) prefs.setInt(kCreditsKey, kStartingCredits);
  // A negative stored balance (an edited file) counts as 0 here, as the machine takes it.
  Credits = std::max(0, prefs.getInt(kCreditsKey, kStartingCredits));
  prefs.flush();
  DisplayTicketsText();
}

void TitleScreen::update(float /*dt*/) {
  if (PlayerSettings::Music != LastMusic) {
    LastMusic = PlayerSettings::Music;
    if (SoundPlayer) {
      if (LastMusic != 0) {
        SoundPlayer->play();
      } else {
        SoundPlayer->stop();
      }
    }
  }
  // Once Play is pressed the screen is leaving: a box opened now would go with it before the
  // player could collect, so a bonus that falls due now waits for the game screen. A bonus owed
  // from before (its box went with a closed game or screen) is shown again.
  if (CanClick && !bonusBoxShown_ && (DailyBonusTimer::grantIfDue(now()) || DailyBonusTimer::owed()) && MBPrefab &&
      Holder) {
    bonusBoxShown_ = true;
    MessageBox::Show(*MBPrefab, *Holder, MessageBoxTexts::dailyBonus(),
                     [this](int answer) { DONE_MessageBox(answer); });
  }
  DisplayNextBonus();
}

void TitleScreen::onDestroy() { *self_ = nullptr; }

void TitleScreen::DisplayTicketsText() {
  if (Tickets) Tickets->text = platform::formatN0(Credits);
}

void TitleScreen::DisplayNextBonus() {
  if (NextBonusText) NextBonusText->text = DailyBonusTimer::titleCountdown(now());
}

void TitleScreen::payBonus(std::int32_t amount, const char* name) {
  platform::PreferenceStore& prefs = *services().prefs;
  const std::int32_t before = Credits;
  Credits = saturatingAdd(Credits, amount);
  DisplayTicketsText();
  prefs.setInt(kCreditsKey, Credits);
  const std::int32_t paid = Credits - before;
  if (paid <= 0) return;
  PlaySession::BonusesReceived += paid;
  // A spin owed from a run that was cut off has had its bet taken already. When the record of its
  // game did not reach the file, that record will begin at the balance before the bet: the bonus
  // comes first, at that balance.
  const std::optional<slots::PendingSpin> owed = slots::PendingSpin::fromText(prefs.getString(kPendingSpinKey));
  slots::GameRecordBook(prefs).recordBonus({name, paid, slots::recordTime(now())},
                                           std::int64_t{before} + (owed ? owed->bet : 0));
}

void TitleScreen::click() {
  if (PlayerSettings::Sound == 1 && SoundPlayer && ButtonSound) SoundPlayer->playOneShot(ButtonSound, 1.0f);
}

// A collected bonus is paid and struck off in one save: lost or paid twice, never.
void TitleScreen::DONE_MessageBox(int /*answer*/) {
  bonusBoxShown_ = false;
  if (!DailyBonusTimer::owed()) return;  // collected already
  DailyBonusTimer::collect();
  payBonus(DailyBonusTimer::kAmount, bonus_name::kDailyBonus);
  services().prefs->flush();
}

void TitleScreen::DONE_MessageBoxNotifications(int answer) {
  if (answer != MessageBox::kOK) return;
  payBonus(kNotificationsReward, bonus_name::kNotificationsReward);
  services().prefs->flush();
}

void TitleScreen::BUTTON_CLICK_Play() {
  if (!CanClick) return;
  CanClick = false;
  if (SoundPlayer) {
    SoundPlayer->stop();
    if (PlayerSettings::Music == 1 && MusicEndSound) SoundPlayer->playOneShot(MusicEndSound, 1.0f);
  }
  click();
  if (PlayerSettings::FirstTime == 1) {
    DoFirstTimeAd();
  } else {
    FadeScreenOut();
  }
}

void TitleScreen::DoFirstTimeAd() {
  if (!Ads || !Ads->GetAdAvailable() || !MBPrefab || !Holder) {
    FadeScreenOut();
    return;
  }
  MessageBox::Show(*MBPrefab, *Holder, MessageBoxTexts::firstPlay(),
                   [this](int answer) { DONE_MessageBox_FirstTime(answer); });
}

void TitleScreen::DONE_MessageBox_FirstTime(int answer) {
  if (answer != MessageBox::kOK) {
    FadeScreenOut();
    return;
  }
  std::weak_ptr<TitleScreen*> screen = self_;
  Ads->ViewAd([screen](bool succeeded) {
    if (auto s = screen.lock(); s && *s) (*s)->AdComplete(succeeded);
  });
}

void TitleScreen::AdComplete(bool succeeded) {
  if (succeeded) {
    // The reward and the cleared offer are flushed together by Save: a crash can lose both
    // but never pay the reward and leave the offer pending.
    payBonus(kFirstPlayReward, bonus_name::kFirstPlayReward);
    PlayerSettings::FirstTime = 0;
    PlayerSettings::Save();
  }
  FadeScreenOut();
}

void TitleScreen::BUTTON_CLICK_Options() {
  if (!CanClick) return;
  click();
  if (!OptionsScreen) return;
  platform::GameObject& window = scene().instantiate(*OptionsScreen, Holder);
  window.transform().localPosition = glm::vec3(0.0f);
}

void TitleScreen::BUTTON_CLICK_MoreGames() {
  if (!CanClick) return;
  click();
  if (auto& opener = services().storeLink) opener->open(Config.storeLink);
}

void TitleScreen::fade(const char* key, float from, float to, std::function<void()> done) {
  stage().tweens().value(
      key, from, to, kFadeSeconds, platform::Ease::Linear,
      [this](float v) {
        if (Screen) Screen->alpha = v;
      },
      std::move(done), &gameObject());
}

void TitleScreen::zoom(const char* key, float from, float to) {
  stage().tweens().value(
      key, from, to, kFadeSeconds, platform::Ease::OutQuad,
      [this](float v) {
        if (Title) Title->transform().localScale = glm::vec3(v, v, Title->transform().localScale.z);
      },
      nullptr, &gameObject());
}

void TitleScreen::ZoomTitleIn() { zoom("ZoomTitleIn", 50.0f, 1.0f); }
void TitleScreen::ZoomTitleOut() { zoom("ZoomTitleOut", 1.0f, 0.0f); }

void TitleScreen::FadeScreenIn() {
  ZoomTitleIn();
  fade("FadeScreenIn", 0.0f, 1.0f, nullptr);
}

void TitleScreen::FadeScreenOut() {
  ZoomTitleOut();
  fade("FadeScreenOut", 1.0f, 0.0f, [] {
    if (auto& busy = services().busy) busy->show();
    stage().loadScene(std::string(kGameScene));
  });
}

}  // namespace velmora
