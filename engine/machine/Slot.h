#pragma once
// The machine controller: it holds the machine's definition (read only), builds the pools and
// the reels, runs the state machine (ready -> spinning -> [snapping] -> playingwins | ready) and
// owns the machine's signals. A spin is decided when its bet is taken: where every reel comes to
// rest and what that is worth (a SpinOutcome from the SpinEvaluator), stored with the bet in one
// save. The reels then only animate to it; when the last one rests the machine publishes the
// outcome once (OnSpinOutcome) and pays it. Every change of the machine's state goes through the
// operations below; its components (wallet, reels, win display, count-up, lines) report to it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/machine/SlotComponents.h"
#include "engine/machine/SlotConfig.h"
#include "engine/machine/SlotEnums.h"
#include "engine/machine/SlotPools.h"
#include "engine/machine/SlotSignals.h"
#include "engine/outcome/OutcomeFeatures.h"
#include "engine/outcome/SpinOutcome.h"
#include "platform/Component.h"
#include "platform/Transform.h"

namespace slots {

class SlotReel;

// How the reels move: seconds of the first reel's spin and added per reel to its right, seconds
// per symbol step, seconds of the last eased step. The definition's, unless a run asks for others.
struct ReelMotion {
  float spinTime = 1.0f;
  float spinTimeIncPerReel = 0.5f;
  float spinningSpeed = 0.033f;
  float easeOutTime = 0.5f;
};

class Slot : public platform::Component {
 public:
  // A result to show: [reel key][visible row], row 0 the top visible row; a negative cell is
  // drawn at random.
  using Result = Grid;
  // Where every reel comes to rest: [reel key][row], the whole column, top first.
  using Landing = Columns;

  // The definition is normalised once (a symbol without properties gets the defaults, a machine
  // without bets gets one of 1) and never changes afterwards.
  explicit Slot(SlotConfig definition = {});

  const SlotConfig& definition() const { return definition_; }
  // Connect here; the machine and its components raise.
  SlotSignals& signals() { return signals_; }
  // The sibling components, looked up when the machine wakes; any may be missing.
  const SlotComponents& refs() const { return refs_; }

  void awake() override;
  void start() override;
  // In its first frame the machine finishes a spin owed from before (resumePendingSpin).
  void update(float dt) override;
  void onDisable() override;

  // Starts a spin from ready (taking the bet unless free), snaps a running one, or ends the win
  // display and starts again.
  void spin(bool freeSpin);
  void snap();
  // A result whose shape or symbols do not fit the machine is refused with a configuration
  // error, and the spin draws its cells at random.
  void spinWithResult(Result result, bool freeSpin);
  // The spin that begins (from ready or the win display) spins its reels, which refuse to be
  // snapped, until supplyResultToSpin is called; asked during a spin, it snaps it as spin does. A
  // result no spin waits for is reported and shown by the next spin that begins.
  void spinWaitForResult(bool freeSpin);
  void supplyResultToSpin(Result result);
  // The next spin that begins shows this result (a negative cell drawn at random), whenever it
  // begins: while a spin runs, or in the frame the last one ends. Refused like spinWithResult.
  void forceNextResult(Result result);
  // The result that waits for the next spin, if any.
  const std::optional<Result>& forcedResult() const { return forced_; }
  // Why a supplied result does not fit this machine (its shape, or a symbol without a
  // template); empty when it fits.
  std::string resultMismatch(const Result& result) const;

  // A spin taken and not yet paid when the game last stopped (stored with its bet).
  bool hasPendingSpin() const;
  // Plays that spin again without a bet: the reels land on its stored result and it pays as it
  // would have, once. One whose result was never known (or no longer fits the machine) gives
  // its bet back instead.
  void resumePendingSpin();

  // The machine's own pays into the balance with the count-up: a spin's win (also the last
  // win) and a bonus paid apart (countsTowardsReturn: whether it is booked as paid out).
  void awardWin(std::int64_t amount);
  void awardBonus(int amount, bool countsTowardsReturn);

  // The bet per line cycles through the allowed bets and the lines played through 1 .. the
  // number of lines, wrapping at both ends. During the win display a change ends it (a change of
  // lines also takes its boxes down); during a spin it is refused. Each is saved.
  void incBetPerLine();
  void decBetPerLine();
  void incLinesPlayed();
  void decLinesPlayed();
  // How the game prices and awards wins (null: the pay tables alone); it must outlive the machine
  // or be cleared first.
  void setOutcomeFeatures(const OutcomeFeatures* features) { features_ = features; }

  SlotState state() const { return state_; }
  // Moves the state machine on, raising the change (the machine's own steps use it; a caller may
  // end the win display with it).
  void setState(SlotState newState);
  // The last outcome published, until the next one is (null before the first).
  const SpinOutcome* shownOutcome() const { return shown_ ? &*shown_ : nullptr; }
  // The spin under way is one owed from before, played again without a bet.
  bool replaying() const { return replaying_; }
  bool waitingForResult() const { return waitingForResult_; }
  // Scales the time of every reel step and stop and of a win's count into the balance (1: as
  // configured; below 1: quicker, as turbo play asks). Every reel takes as many steps.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }
  // The reels' motion (the definition's until changed); a spin under way keeps the one it began
  // with for its steps so far.
  const ReelMotion& motion() const { return motion_; }
  void setMotion(const ReelMotion& motion) { motion_ = motion; }
  const std::map<int, SlotReel*>& reels() const { return reels_; }  // keyed 0 .. numberOfReels - 1
  SlotPools& pools() { return pools_; }
  glm::vec3 machineScale() const { return transform().localScale; }
  // Where the reels stand: the definition's reel centre, or the machine's own transform.
  const platform::Transform& reelCenter() const {
    return definition_.reelCenter != nullptr ? *definition_.reelCenter : transform();
  }
  // How many objects of the symbol stand on all reels in the reel table.
  int getSymbolCountCurrentlyTotal(int index) const;
  // The balance as its readout shows it: less what the count of a win has still to add (0
  // without a wallet).
  int creditsReadout() const;
  // Scatters of the set counted so far in the spin under way.
  int scatterCount(std::size_t setIndex) const;

  // The machine's logs: progress only with debugMode set; errors always.
  void log(std::string_view text) const { definition_.log(text); }
  void logError(std::string_view text) const { definition_.logError(text); }
  void logConfigError(std::string_view text) const { definition_.logConfigError(text); }

  // Reports of the machine's own reels.
  // The reel's last step begins: the stored bet and outcome are on the device before it shows.
  void reelLanding(const SlotReel& reel);
  // The reel rests; the spin ends once every reel does.
  void reelStopped(const SlotReel& reel);
  // One more scatter of the set landed in this spin; the count so far.
  int countScatterHit(std::size_t setIndex);

 private:
  void createReels();
  // Every reel's landing column, decided now with the machine's random source (each reel from
  // the left), with the cells of a forced result put in.
  Landing decideLanding(const std::optional<Result>& forced);
  SpinOutcome evaluate(const Landing& landing, const Wager& wager) const;
  Wager wager() const;
  // The spin's start once its bet (and, but for a spin waiting for its result, its outcome) is
  // settled.
  void beginSpin(const Landing& landing);
  void confirmStored();
  // The last reel rests: publish and pay the decided outcome.
  void endSpin();
  void changeBet(int direction);
  void changeLines(int direction);
  // Whether a cell of a result or a stored landing can stand on the reels: a symbol with a
  // template, or a negative cell (left to the reel).
  bool showable(int cell) const;
  // The configuration error for a result this machine cannot show; empty when it can.
  std::string resultProblem(const Result& result) const;
  void logProblems(const SpinOutcome& outcome) const;

  const SlotConfig definition_;
  SlotSignals signals_;
  SlotComponents refs_;
  SlotPools pools_{*this, definition_, signals_};
  std::map<int, SlotReel*> reels_;
  SlotState state_ = SlotState::ready;
  float timeScale_ = 1.0f;
  ReelMotion motion_;
  std::optional<Result> forced_;
  std::optional<SpinOutcome> decided_;
  std::optional<SpinOutcome> shown_;
  std::vector<int> scatterCounts_;
  const OutcomeFeatures* features_ = nullptr;
  bool waitingForResult_ = false;
  bool replaying_ = false;
  bool resumeChecked_ = false;
  bool storeConfirmed_ = true;
};

}  // namespace slots
