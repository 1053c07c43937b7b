#pragma once
// The pick game after a watched rewarded video: three covers hide 10,000 credits, 25,000
// credits and a turn at the bonus game, dealt in a random order. The player picks one; it opens
// at once, the other two open half a second later and show their prizes a further half second
// on, and 3 seconds after the pick the result goes back through the callback (10000, 25000, or
// -1 for the bonus game) and the panel hides. Only the first tap of a deal counts.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/services/AudioOutput.h"

namespace platform {
class AudioSource;
class Button;
class TextLabel;
}  // namespace platform

namespace velmora {

class AdBonusGame : public platform::Component {
 public:
  using DONE_AdBonus = std::function<void(int amount)>;

  // Asks the caller for the bonus game instead of credits.
  static constexpr int kMinigameResult = -1;
  static constexpr float kRevealSeconds = 0.5f;
  static constexpr float kFinishSeconds = 3.0f;
  static constexpr glm::vec4 kDealtColour{1.0f, 1.0f, 0.6f, 1.0f};
  static constexpr glm::vec4 kPickedColour{1.0f, 0.5f, 0.0f, 1.0f};

  // Scene-set: the covers (button i bound to CLICK_Button with i), the prize under each, the
  // puff left where the picked cover was, and the sound of a cover opening.
  std::array<platform::Button*, 3> SelectionButtons{};
  std::array<platform::TextLabel*, 3> PrizeText{};
  std::shared_ptr<const platform::Prefab> SmokePrefab;
  platform::AudioClipRef SOUND_CoverOpen;

  platform::AudioSource* SoundPlayer = nullptr;  // the panel's own, taken at the pick
  std::array<int, 3> Rewards{};                  // by position: the index of the prize it hides
  std::array<std::string, 3> RewardsText{"10,000", "25,000", "Minigame"};
  std::array<int, 3> RewardAmounts{10000, 25000, kMinigameResult};
  bool CanClick = true;
  DONE_AdBonus Finished;

  // Shows the panel with the covers closed and deals anew; End gets the result once.
  void Begin(DONE_AdBonus End);
  // The pick of cover Which (0, 1 or 2). Ignored after the first pick of a deal; any other
  // cover number is refused with an error line.
  void CLICK_Button(int Which);
  // Opens cover Which (0, 1 or 2) and shows its prize half a second later.
  void OpenOtherSelections(int Which);

 private:
  void deal();
  void puffAt(const platform::Button& cover);
  // A linear timer from 0 to `to`, keyed within this panel, with no per-step action.
  void timer(std::string key, float to, float seconds, std::function<void()> done);
};

}  // namespace velmora
