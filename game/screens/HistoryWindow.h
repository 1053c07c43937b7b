#pragma once
// The game screen's history: the last records, newest first, one page each. A game's page tells
// when the game began, its bet, the balance before and after, and draws one spin's grid at a
// time with the cells of its wins marked and the wins listed; a game with free spins steps
// through them. A bonus paid outside a game (the daily bonus) has a page of its own, with its
// amount and the balance before and after. The records are read from the store each time the
// window opens.
#include <string>
#include <vector>

#include "engine/records/GameRecord.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/TextLabel.h"

namespace velmora {

class HistoryWindow : public platform::Component {
 public:
  static constexpr std::size_t kRecordsShown = 10;
  // Wins listed for a spin; the rest are summed up in one line.
  static constexpr std::size_t kWinsListed = 6;

  // Scene-set references.
  std::vector<platform::SpriteRef> SymbolArt;               // by symbol index
  std::vector<std::vector<platform::Image*>> Cells;         // [reel][row]: the symbol drawn
  std::vector<std::vector<platform::GameObject*>> Marks;    // [reel][row]: shown under a winning cell
  platform::TextLabel* GameText = nullptr;
  platform::TextLabel* TimeText = nullptr;
  platform::TextLabel* BetText = nullptr;
  platform::TextLabel* BalanceText = nullptr;
  platform::TextLabel* WonText = nullptr;
  platform::TextLabel* SpinText = nullptr;
  platform::TextLabel* WinsText = nullptr;
  platform::TextLabel* BonusText = nullptr;
  platform::TextLabel* EmptyText = nullptr;
  platform::GameObject* Page = nullptr;      // everything shown for a record
  platform::GameObject* SpinPart = nullptr;  // what a game's page shows of its spins
  platform::AudioClipRef SOUND_Click;

  void CLICK_HistoryNewer();
  void CLICK_HistoryOlder();
  void CLICK_HistorySpinBack();
  void CLICK_HistorySpinOn();
  void CLICK_HistoryClose();

  void onEnable() override;

 private:
  void click();
  void show();
  void showGame(const slots::GameRecord& game);
  void showSpin(const slots::GameRecord& game);

  std::vector<slots::GameRecord> records_;  // newest first
  std::size_t record_ = 0;
  std::size_t spin_ = 0;
};

}  // namespace velmora
