#pragma once
// The machine controller: holds the machine's configuration, builds the pools and the reels,
// runs the state machine (ready -> spinning -> [snapping] -> playingwins | ready), hands the
// stopped reels to the win evaluator and pays through credits. Its events (SlotEvents) are
// reached as Slot::OnSpinBegin and so on. Only the machine writes its run-time state: its
// components (credits, evaluator, win display, lines, reels) change it through its operations.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/machine/SlotComponents.h"
#include "engine/machine/SlotConfig.h"
#include "engine/machine/SlotEnums.h"
#include "engine/machine/SlotEvents.h"
#include "engine/machine/SlotPools.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Transform.h"

namespace platform {
class GameObject;
}

namespace slots {

class SlotReel;

class Slot : public platform::Component, public SlotConfig, public SlotEvents {
 public:
  // A result to show: [reel key][visible row], row 0 the top visible row; a negative cell is
  // drawn at random.
  using Result = std::vector<std::vector<int>>;
  // Where every reel comes to rest: [reel key][row], the whole column, top first; -1: any cell.
  using Landing = std::vector<std::vector<int>>;

  void awake() override;
  void start() override;
  // In its first frame the machine finishes a spin owed from before (resumePendingSpin).
  void update(float dt) override;
  void onEnable() override;
  void onDisable() override;

  // Starts a spin from ready (taking the bet unless free), snaps a running one, or ends the win
  // display and starts again. The outcome is decided as the bet is taken and stored with it in
  // the same save; the reels then land on it.
  void spin(bool freeSpin);
  // Every reel's landing column, decided now with the machine's random source (decideLanding of
  // each reel, from the left), with the cells of a supplied result put in.
  Landing decideLanding();
  // A spin taken and not yet paid when the game last stopped (stored with its bet).
  bool hasPendingSpin() const;
  // Plays that spin again without a bet: the reels land on its stored result and it pays as it
  // would have, once. One whose result was never known (or no longer fits the machine) gives
  // its bet back instead.
  void resumePendingSpin();
  // The bet and the outcome are on the device before the outcome shows (the first reel lands)
  // or pays.
  void confirmStored();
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
  // One more scatter of the set landed in this spin; the count so far.
  int countScatterHit(std::size_t setIndex) { return ++symbolSets[setIndex].scatterCount; }
  // How many objects of the symbol stand on all reels in the reel table.
  int getSymbolCountCurrentlyTotal(int index) const;

  glm::vec3 machineScale() const { return transform().localScale; }

  // Run-time state.
  SlotState state = SlotState::ready;
  // Scales the time of every reel step and stop and of a win's count into the balance (1: as
  // configured; below 1: quicker, as turbo play asks). Every reel takes as many steps.
  float timeScale = 1.0f;
  std::map<int, SlotReel*> reels;  // keyed 0 .. numberOfReels - 1 from the left
  SlotPools pools{*this, *this};
  SlotComponents refs;
  Result suppliedResult;
  bool useSuppliedResult = false;
  bool waitingForResult = false;
  // The spin under way is one owed from before, played again without a bet.
  bool replaying = false;

  // Why a supplied result does not fit this machine (its shape, or a symbol without a
  // template); empty when it fits.
  std::string resultMismatch(const Result& result) const;

 private:
  // Handler of the reels' shared done event: the spin is over once every reel of this machine
  // is at rest, whichever reel stops last.
  void OnReelDoneSpinning(int reelIndex);
  void createReels();
  // The spin's start once its bet and landing are settled.
  void beginSpin(const Landing& landing);
  bool resumeChecked_ = false;
  bool storeConfirmed_ = true;
  // The configuration error for a result this machine cannot show; empty when it can.
  std::string resultProblem(const Result& result) const;

  platform::ConnectionId reelDoneConnection_ = 0;
};

}  // namespace slots
