#pragma once
// The machine controller: holds the machine's configuration, builds the pools and the reels,
// runs the state machine (ready -> spinning -> [snapping] -> playingwins | ready), hands the
// stopped reels to the win evaluator, pays through credits, and is the machine's event hub.
//
// The events are static: one subscriber list per event, shared by every machine for the life
// of the program. Each is raised by exactly one operation of Slot; the components that detect
// the moment (reels, credits, evaluator, win display) call that operation.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/SlotComponents.h"
#include "engine/SlotConfig.h"
#include "engine/SlotEnums.h"
#include "engine/SlotScatterHitData.h"
#include "engine/SlotWinData.h"
#include "engine/SlotWinSpin.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Transform.h"

namespace platform {
class GameObject;
}

namespace slots {

class SlotReel;

class Slot : public platform::Component, public SlotConfig {
 public:
  // A result to show: [reel key][visible row], row 0 the top visible row; a negative cell is
  // drawn at random.
  using Result = std::vector<std::vector<int>>;

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  // Starts a spin from ready (taking the bet unless free), snaps a running one, or ends the win
  // display and starts again.
  void spin(bool freeSpin);
  void snap();
  // A result whose shape or symbols do not fit the machine is refused with a configuration
  // error, and the spin draws its cells at random.
  void spinWithResult(Result result, bool freeSpin);
  // The reels spin, and refuse to be snapped, until supplyResultToSpin is called.
  void spinWaitForResult(bool freeSpin);
  void supplyResultToSpin(Result result);
  void setState(SlotState newState);
  // The last reel's done report: evaluate, report and pay the spin.
  void calculateWins();
  // How many objects of the symbol stand on all reels in the reel table.
  int getSymbolCountCurrentlyTotal(int index) const;

  // Written only with debugMode set.
  void log(std::string_view text) const;
  void logError(std::string_view text) const;
  void logConfigError(std::string_view text) const;
  glm::vec3 machineScale() const { return transform().localScale; }

  // Pools. Taking from an empty list (a build stopped by a missing template, or the machine
  // enabled again after its pools were released) makes a new copy of the template, so play goes
  // on; nullptr only for a symbol without a template.
  void createGlobalSymbolPool();
  void createGlobalWinboxPool();
  void releaseGlobalSymbolPool();
  void releaseGlobalWinboxPool();
  platform::GameObject* getSymbolFromPool(int symbolIndex);
  void returnSymbolToPool(platform::GameObject* symbol);
  // The box comes at its template's own scale: the win display scales it by the machine's
  // scale once, so every use gives the same size.
  platform::GameObject* getWinboxFromPool(int symbolIndex);
  // Files the box under the symbol it is attached to; a box on no symbol is parked and never
  // handed out again.
  void returnWinboxToPool(platform::GameObject* winbox, int symbolIndex);
  // The winbox list a symbol draws from: neighbouring symbols with the same template share the
  // first one's list (their own poolWinbox entry stays empty).
  std::vector<platform::GameObject*>& winboxList(int symbolIndex);
  // A fresh copy of the symbol with its marker, scaled like the machine; pooled copies carry
  // the symbol's background too. nullptr (reported) for a symbol without a template.
  platform::GameObject* makeSymbolCopy(int symbolIndex, bool withBackground);

  // Raising operations, one per event.
  void computedWinLine(SlotWinDataRef data) { OnLineWinComputed.raise(std::move(data)); }
  void displayedWinLine(SlotWinDataRef data, bool isFirstLoop) {
    OnLineWinDisplayed.raise(std::move(data), isFirstLoop);
  }
  void reelLanded(int reelIndex) { OnReelLand.raise(reelIndex); }
  void scatterSymbolLanded(platform::GameObject* symbol, int scatterCount) {
    OnScatterSymbolLanded.raise(symbol, scatterCount);
  }
  void scatterSymbolHit(SlotScatterHitData data) { OnScatterSymbolHit.raise(std::move(data)); }
  void beginCreditWinCountOff(int totalWin) { OnBeginCreditWinCountOff.raise(totalWin); }
  void beginCreditBonusCountOff(int totalWin) { OnBeginCreditBonusCountOff.raise(totalWin); }
  void completedBonusCreditCountOff() { OnCompletedBonusCreditCountOff.raise(); }
  void completedCreditCountOff(int totalWin) { OnCompletedCreditCountOff.raise(totalWin); }
  void beginDelayOnWin(SlotWinDataRef data) { OnBeginDelayBetweenLineWinDisplayed.raise(std::move(data)); }
  void anticipationScatterBegin(SlotScatterHitData data) { OnAnticipationScatterBegin.raise(std::move(data)); }
  void completedWinDisplayCycle(int count) { OnWinDisplayedCycle.raise(count); }
  void incrementedBet(int bet) { OnIncrementBetPerLine.raise(bet); }
  void decrementedBet(int bet) { OnDecrementBetPerLine.raise(bet); }
  void incrementedLinesPlayed(int linesPlayed) { OnIncrementLinesPlayed.raise(linesPlayed); }
  void decrementedLinesPlayed(int linesPlayed) { OnDecrementLinesPlayed.raise(linesPlayed); }
  void linkedSymbolLanded(int reel, const std::string& identifier) { OnLinkedSymbolLanded.raise(reel, identifier); }

  // Run-time state.
  SlotState state = SlotState::ready;
  std::map<int, SlotReel*> reels;  // keyed 0 .. numberOfReels - 1 from the left
  std::vector<std::vector<platform::GameObject*>> pool;        // inactive copies, by symbol
  std::vector<std::vector<platform::GameObject*>> poolWinbox;  // inactive boxes, by symbol
  platform::GameObject* poolContainer = nullptr;
  platform::GameObject* poolWinboxContainer = nullptr;
  SlotComponents refs;
  Result suppliedResult;
  bool useSuppliedResult = false;
  bool waitingForResult = false;

  // The event hub.
  static inline platform::Event<SlotState> OnSlotStateChangeFrom;
  static inline platform::Event<SlotState> OnSlotStateChangeTo;
  static inline platform::Event<SlotWinDataRef> OnSpinBegin;
  static inline platform::Event<> OnSpinInsufficentCredits;
  static inline platform::Event<int> OnReelLand;
  static inline platform::Event<> OnSpinSnap;
  static inline platform::Event<std::int64_t, std::int64_t> OnSpinDone;  // total won (adjusted), total bet
  static inline platform::Event<> OnSpinDoneNoWins;
  static inline platform::Event<int> OnBeginCreditWinCountOff;
  static inline platform::Event<int> OnBeginCreditBonusCountOff;
  static inline platform::Event<int> OnCompletedCreditCountOff;
  static inline platform::Event<> OnCompletedBonusCreditCountOff;
  static inline platform::Event<SlotWinDataRef> OnLineWinComputed;
  static inline platform::Event<SlotWinDataRef, bool> OnLineWinDisplayed;
  static inline platform::Event<SlotWinDataRef> OnBeginDelayBetweenLineWinDisplayed;
  static inline platform::Event<SlotWinSpin, std::int64_t> OnAllWinsComputed;  // totals, won / total bet
  static inline platform::Event<int, std::string> OnLinkedSymbolLanded;
  static inline platform::Event<SlotScatterHitData> OnScatterSymbolHit;
  static inline platform::Event<platform::GameObject*, int> OnScatterSymbolLanded;
  static inline platform::Event<SlotScatterHitData> OnAnticipationScatterBegin;
  static inline platform::Event<int> OnWinDisplayedCycle;
  static inline platform::Event<int> OnIncrementLinesPlayed;
  static inline platform::Event<int> OnDecrementLinesPlayed;
  static inline platform::Event<int> OnIncrementBetPerLine;
  static inline platform::Event<int> OnDecrementBetPerLine;
  static inline platform::Event<platform::GameObject*> OnSymbolReturningToPool;

  // Why a supplied result does not fit this machine (its shape, or a symbol without a
  // template); empty when it fits.
  std::string resultMismatch(const Result& result) const;

 private:
  // Handler of the reels' shared done event: the spin is over once every reel of this machine
  // is at rest, whichever reel stops last.
  void OnReelDoneSpinning(int reelIndex);
  void createReels();
  // The configuration error for a result this machine cannot show; empty when it can.
  std::string resultProblem(const Result& result) const;
  platform::GameObject* makeWinboxCopy(int symbolIndex);

  platform::ConnectionId reelDoneConnection_ = 0;
  std::vector<int> winboxListOf_;            // symbol -> the poolWinbox entry it draws from
  std::vector<glm::vec3> winboxTemplateScale_;  // a fresh copy's scale, by symbol
};

}  // namespace slots
