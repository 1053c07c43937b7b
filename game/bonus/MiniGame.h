#pragma once
// The pick-a-batter bonus game: a row of batters, each hiding an amount, of which the player
// picks three. A ball is thrown at each pick, the batter tilts back and bursts and its amount is
// added to the total; after the third the rest are shown in grey, the window closes and the total
// goes to the caller's callback, once. Amounts come from a random stream of their own (not the
// machine's, nor any other consumer's), so a seeded run deals the same whatever came before.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Sprite.h"
#include "platform/TextLabel.h"

namespace velmora {

class MiniGame : public platform::Component {
 public:
  using DONE_Minigame = std::function<void(int WinAmount)>;

  static constexpr int kMaxBatters = 15;
  static constexpr std::string_view kDealStream = "bonus game deals";
  static constexpr int kPicks = 3;
  // A bet of 0 or less plays as this bet.
  static constexpr int kFallbackBet = 3;

  platform::TextLabel* Line1 = nullptr;  // its object carries the canvas group the prompt flashes
  platform::TextLabel* Line2 = nullptr;
  platform::AudioClipRef MusicStart;
  platform::AudioClipRef MusicEnd;  // optional
  platform::AudioClipRef SOUND_Pop;
  platform::AudioClipRef SOUND_Shoot;
  std::vector<platform::AudioClipRef> Voices;
  std::vector<platform::TextLabel*> WinAmountsText;  // one per batter, in the order of HatButtons
  std::vector<platform::Button*> HatButtons;         // button i calls CLICK_Shoot(i)
  std::shared_ptr<const platform::Prefab> BalloonBurstPrefab;
  platform::GameObject* BigHat = nullptr;
  platform::GameObject* MGWindow = nullptr;
  std::vector<platform::SpriteRef> PlayerFrames;
  platform::GameObject* Ball = nullptr;
  platform::AudioSource* SoundPlayer = nullptr;

  int MGAmountTotal = 0;
  // The amounts picked so far in this game, in the order picked (for the game's record).
  std::vector<int> Picks;
  std::array<int, kMaxBatters> WinAmount{};
  std::string SelectText = "Pick a Batter ({0} Left)";
  bool CanPick = false;
  int HatsLeft = kPicks;
  int BetAmount = 0;
  DONE_Minigame Finished;

  void Begin(DONE_Minigame FinishedFunction, int betamount);
  // A pick; ignored while a throw runs, after the last pick, and for a batter already picked
  // or one that does not exist.
  void CLICK_Shoot(int Which);
  void PlayVoice();

  void SetupAmounts();
  void UpdateMiniGameAmounts();
  void FlashTextLine1();
  void EndThrow(int Which);
  void ShowWinAmount(int Which);
  void ResetForClose();

  // The batters in play: the buttons that have an amount label, at most 15.
  int batterCount() const;

 private:
  void playOnce(const platform::AudioClipRef& clip, float volume);
  void setPrompt();
  void setLine1Alpha(float v);
  void scaleBigHat(float v, float z);
  void closeWindow();
};

}  // namespace velmora
