#pragma once
// The game screen's help: pages turned with two arrows (no wrap at either end), the pays page
// priced at the bet in play, the return page naming it. The page shown is set up before the first frame only, so a window
// closed on a later page opens on it again; the pays follow the bet whenever the window opens.
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"

namespace slots {
class SlotCredits;
struct MachineDefinition;
}

namespace velmora {

class HelpWindow : public platform::Component {
 public:
  // A label showing a pay table: "5 - 400\n4 - 100\n3 - 25" for pays per credit of bet per line.
  struct PaysLabel {
    platform::TextLabel* label = nullptr;
    std::vector<int> pays;  // by run length - 1
    bool oneLine = false;   // "3 - 2   4 - 10   5 - 50", shortest first
  };

  std::vector<platform::GameObject*> Pages;
  std::vector<PaysLabel> Pays;
  platform::TextLabel* BetNote = nullptr;  // "Pays for a bet of 5 per line"
  platform::TextLabel* ReturnAtBet = nullptr;         // "At your bet of 5 a line, as at every bet"
  const slots::MachineDefinition* Machine = nullptr;  // whose return the help states
  slots::SlotCredits* Credits = nullptr;    // none: pays per credit
  platform::AudioClipRef SOUND_Click;
  platform::AudioSource* Audio = nullptr;

  void CLICK_PageBack();
  void CLICK_PageOn();
  void CLICK_Close();

  void onEnable() override;
  void start() override;

  std::size_t page() const { return page_; }
  // "5 - 400\n4 - 100": the paying runs, longest first, each pay times the bet per line.
  static std::string paysText(const std::vector<int>& pays, int betPerLine, bool oneLine = false);

 private:
  void click();
  void showPage(std::size_t page);
  void showPays();

  std::size_t page_ = 0;
};

}  // namespace velmora
