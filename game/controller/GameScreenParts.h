#pragma once
// The scene objects of the game screen that the game drives, filled in by the screen's builder
// before the first frame. Each label or button keeps the name of its field as its scene object's
// name ("TicketsText", "ButtonSpin"), which scripts and dumps use. A part the builder leaves out
// is null: what it would show or do is skipped.
#include <array>
#include <memory>
#include <vector>

#include "platform/AudioSource.h"

namespace platform {
class Button;
class GameObject;
class ParticleSystem;
struct Prefab;
class TextLabel;
class Toggle;
}  // namespace platform

namespace slots {
class Slot;
class SlotCredits;
}  // namespace slots

namespace velmora {

class AdBonusGame;
class GameFeatures;
class GameRecall;
class MiniGame;

struct GameTexts {
  platform::TextLabel* TicketsText = nullptr;
  platform::TextLabel* TotalBetText = nullptr;
  platform::TextLabel* BetText = nullptr;
  platform::TextLabel* LastWinText = nullptr;
  platform::TextLabel* LineWinText = nullptr;    // its object carries the caption's canvas group
  platform::TextLabel* FreeSpinsText = nullptr;  // its parent is the free-spin panel
  platform::TextLabel* NextBonusText = nullptr;
};

struct GameButtons {
  platform::GameObject* ButtonSpin = nullptr;
  platform::GameObject* ButtonHelp = nullptr;
  platform::GameObject* ButtonHistory = nullptr;  // locked with help while a game plays
  // Covers the screen under the windows while a count-up runs: a tap on it finishes the count.
  platform::GameObject* SkipArea = nullptr;
  platform::Button* Button_RaiseBet = nullptr;
  platform::Button* Button_LowerBet = nullptr;
  platform::Toggle* AutoSpin = nullptr;
};

struct GameSounds {
  platform::AudioClipRef ButtonSound;
  platform::AudioClipRef ReelsSpinMusic;
  platform::AudioClipRef ReelsStopSound;
  platform::AudioClipRef MultiLineWinSound;
  platform::AudioClipRef SOUND_MoveUp;
  std::vector<platform::AudioClipRef> Voices;
  std::array<platform::AudioClipRef, 3> BigWinSounds;  // fanfares: Big, Huge, Epic
  platform::AudioSource* BackgroundSound = nullptr;
};

struct BigWinParts {
  platform::GameObject* BigWinWindow = nullptr;  // carries the window's canvas group
  platform::TextLabel* BigWinAmountText = nullptr;
  platform::TextLabel* BigWinTitleText = nullptr;
  platform::ParticleSystem* CoinsBurst = nullptr;
};

struct GameWindowParts {
  platform::GameObject* HelpWindow = nullptr;
  platform::GameObject* HistoryWindow = nullptr;
  std::shared_ptr<const platform::Prefab> OptionsScreen;
  std::shared_ptr<const platform::Prefab> MBPrefab;
  platform::GameObject* Holder = nullptr;  // message boxes and options open under it
  MiniGame* Minigame = nullptr;
  AdBonusGame* AdBonus = nullptr;  // none: a watched ad pays nothing
};

struct GameScreenParts {
  slots::Slot* SlotGame = nullptr;
  GameFeatures* Features = nullptr;  // the game's rules on the machine; none: no free spins or bonus game
  slots::SlotCredits* Credits = nullptr;
  GameRecall* Recall = nullptr;  // none: games are not recorded
  std::shared_ptr<const platform::Prefab> Confetti;
  GameTexts texts;
  GameButtons buttons;
  GameSounds sounds;
  BigWinParts bigWin;
  GameWindowParts windows;
};

}  // namespace velmora
