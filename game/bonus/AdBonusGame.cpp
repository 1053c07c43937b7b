/*
 * Runs one deal of a three-cover pick game, from shuffling the prizes to reporting the one picked.
 * Begin resets the panel and deals; CLICK_Button closes the deal to further picks and starts two
 * timers, one that opens the other covers and one that reports the result and hides the panel.
 * Rewards links the steps: it holds a prize index for each position, which selects both the label
 * text and the amount paid.
 */
#include "game/bonus/AdBonusGame.h"

#include "game/settings/PlayerSettings.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"
#include "platform/services/Log.h"
#include "platform/services/RandomStreams.h"

namespace velmora {
namespace {

constexpr int kPositions = 3;

// One key per position, so that the timers revealing the two unpicked prizes stay distinct while
// they run together.
std::string revealKey(int position) { return "CherryDone" + std::to_string(position); }

void setShown(platform::Component* part, bool shown) {
  if (part) part->gameObject().setActive(shown);
}

bool isCover(int which) {
  if (which >= 0 && which < kPositions) return true;
  platform::log::error("AdBonusGame: there is no cover " + std::to_string(which) + " (covers are 0, 1 and 2)");
  return false;
}

}  // namespace

void AdBonusGame::Begin(DONE_AdBonus End) {
  CanClick = true;
  gameObject().setActive(true);
  Finished = std::move(End);
  for (platform::Button* cover : SelectionButtons) {
    if (!cover) continue;
    cover->interactable = true;
    setShown(cover, true);
  }
  for (platform::TextLabel* prize : PrizeText) setShown(prize, false);
  deal();
}

// Position values are indexes into RewardsText and RewardAmounts. If the first draw is 1, Rewards
// becomes {0, 2, 0}; a second draw of 1 is rejected and a 2 gives {0, 2, 1}, so cover 0 keeps the
// 10,000.
void AdBonusGame::deal() {
  // The bonus game goes to a random position, then 25,000 to a random one of the other two:
  // each of the six arrangements comes up one time in six.
  platform::Random& random = platform::randomStream("ad prizes");
  Rewards.fill(0);
  Rewards[static_cast<std::size_t>(random.range(0, kPositions))] = 2;
  int s = 0;
  do {
    s = random.range(0, kPositions);
  } while (Rewards[static_cast<std::size_t>(s)] != 0);
  Rewards[static_cast<std::size_t>(s)] = 1;

  for (std::size_t i = 0; i < PrizeText.size(); ++i) {
    if (!PrizeText[i]) continue;
    PrizeText[i]->text = RewardsText[static_cast<std::size_t>(Rewards[i])];
    PrizeText[i]->color = kDealtColour;
  }
}

void AdBonusGame::CLICK_Button(int Which) {
  // The number is checked before it is used as an index, and a bad one does not use up the pick.
  if (!isCover(Which) || !CanClick) return;
  CanClick = false;

  SoundPlayer = gameObject().getComponent<platform::AudioSource>();
  for (platform::Button* cover : SelectionButtons) {
    if (cover) cover->interactable = false;
  }
  const auto which = static_cast<std::size_t>(Which);
  setShown(SelectionButtons[which], false);
  setShown(PrizeText[which], true);
  if (PrizeText[which]) PrizeText[which]->color = kPickedColour;
  if (SoundPlayer && SOUND_CoverOpen) SoundPlayer->playOneShot(SOUND_CoverOpen, PlayerSettings::SoundVolume);
  if (SelectionButtons[which]) puffAt(*SelectionButtons[which]);

  // The end value is only the position number and nothing reads it; the duration and the
  // completion do the work.
  timer(revealKey(Which), static_cast<float>(Which), kRevealSeconds, [this, Which] {
    for (int i = 0; i < kPositions; ++i) {
      if (i != Which) OpenOtherSelections(i);
    }
  });
  timer("FinishMiniGame", kFinishSeconds, kFinishSeconds, [this, which] {
    // Rewards still holds this deal, since only Begin deals again. A prize index of 2 gives -1,
    // which asks the caller for the bonus game.
    const int amount = RewardAmounts[static_cast<std::size_t>(Rewards[which])];
    if (Finished) Finished(amount);
    gameObject().setActive(false);
  });
}

void AdBonusGame::timer(std::string key, float to, float seconds, std::function<void()> done) {
  platform::ValueTweenDef def;
  def.key = std::move(key);
  // Keyed within this panel, so that other windows' tweens of the same names leave it alone,
  // and gone with it.
  def.keyScope = &gameObject();
  def.owner = &gameObject();
  def.from = 0.0f;
  def.to = to;
  def.seconds = seconds;
  def.ease = platform::Ease::Linear;
  def.onComplete = std::move(done);
  stage().tweens().begin(std::move(def));
}

void AdBonusGame::puffAt(const platform::Button& cover) {
  if (!SmokePrefab) return;
  const glm::vec3 at = cover.transform().position();
  // Created under the panel and then placed in world space, half a unit above the cover and at
  // depth 0.
  platform::GameObject& puff = scene().instantiate(*SmokePrefab, &gameObject());
  puff.transform().setPosition({at.x, at.y + 0.5f, 0.0f});
  puff.transform().localScale = glm::vec3(1.0f);
}

void AdBonusGame::OpenOtherSelections(int Which) {
  if (!isCover(Which)) return;
  const auto which = static_cast<std::size_t>(Which);
  setShown(SelectionButtons[which], false);
  timer(revealKey(Which), static_cast<float>(Which), kRevealSeconds, [this, which] { setShown(PrizeText[which], true); });
}

}  // namespace velmora
