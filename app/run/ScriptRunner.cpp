/*
 * Carries out a parsed script's commands against the live stage, between its frames. beforeFrame
 * takes the commands in order and passes them to run, which does the short ones itself and hands
 * the others to a method of their own. True lets the script go on to the next command in the same
 * frame; false ends it, usually through fail, which records the exit code and message. Commands
 * that press a control look it up in the scene first, then check through the hit test that a press
 * at its place would land on it.
 */
#include "app/run/ScriptRunner.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/run/SceneQuery.h"
#include "app/run/StateDump.h"
#include "engine/machine/Slot.h"
#include "platform/AudioSource.h"
#include "platform/HitTest.h"
#include "platform/PointerInput.h"
#include "platform/PointerTargets.h"

namespace velmora {
namespace {

using Kind = ScriptCommand::Kind;

// Integers print bare and texts print as JSON strings, so a failure message tells the number 5
// from the text "5".
std::string show(const platform::PreferenceValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  return nlohmann::json(std::get<std::string>(v)).dump();
}

// JSON escaping keeps a text with line breaks on one line of the message and makes the breaks
// visible as \n.
std::string quoted(const std::string& s) { return nlohmann::json(s).dump(); }

// Why the grid cannot be shown on the machine; empty when it can.
std::string gridProblem(const slots::Slot& slot, const std::vector<std::vector<int>>& grid) {
  const std::string mismatch = slot.resultMismatch(grid);
  if (mismatch.empty()) return {};
  // The rows reported are the visible ones: the indent is taken off both ends of the reel, so a
  // reelHeight of 5 with a reelIndent of 1 gives 3.
  return fmt::format("force: machine {} shows {} reels of {} rows, and this grid does not fit: {}",
                     slot.gameObject().name, slot.definition().numberOfReels,
                     slot.definition().reelHeight - 2 * slot.definition().reelIndent,
                     mismatch);
}

// The topmost target a press can reach that matches, live or not.
template <class Match>
platform::PointerTarget reachable(const platform::PointerTargets& list, Match match) {
  // The search runs from the back because later targets lie on top. With no match the result is an
  // empty target, which coveredBy turns into a reason.
  const auto& targets = list.targets();
  const auto it = std::find_if(targets.rbegin(), targets.rend(), match);
  return it == targets.rend() ? platform::PointerTarget{} : *it;
}

// Why a press at the target's place does not reach it; empty when it does.
std::string coveredBy(const platform::PointerTargets& list, const platform::PointerTarget& target) {
  // Callers have already found a live control in the scene, so an empty target means the list
  // offers none to press, and that is put down to a window.
  if (!target) return "covered by a window";
  // Only the centre is tested: a control whose edge is overlapped still counts as reached.
  const platform::PointerTarget under = platform::hitTest(list, platform::centreOf(target));
  if (under == target) return {};
  if (!under) return "out of reach at its place";
  return "covered by " + (under.button ? under.button->binding() : under.toggle->handler);
}

}  // namespace

// The stage is kept by reference and must outlive the runner; the commands and controls are owned
// here.
ScriptRunner::ScriptRunner(platform::Stage& stage, std::vector<ScriptCommand> commands,
                           Controls controls, std::string scriptName)
    : stage_(stage), commands_(std::move(commands)), controls_(std::move(controls)),
      name_(std::move(scriptName)) {}

bool ScriptRunner::beforeFrame() {
  if (finished_) return false;
  if (waiting_) {
    // The small tolerance absorbs rounding in the stage's time; without it a wait could last one
    // frame too long.
    if (stage_.time() < waitUntil_ - 1e-9) return true;
    waiting_ = false;
  }
  while (next_ < commands_.size()) {
    // next_ moves on before the command runs, so during run it already names the following
    // command. key() relies on that to tell whether it is the last one.
    const ScriptCommand& c = commands_[next_++];
    if (!run(c)) {
      finished_ = true;
      return false;
    }
    // A wait of zero leaves waiting_ false, and the loop goes straight on. A script that ends in a
    // longer wait finishes only on the call after its time is up.
    if (waiting_) return true;
  }
  finished_ = true;
  return false;
}

// Returns false in all cases, so a command can report and stop the script in one return statement.
bool ScriptRunner::fail(const ScriptCommand& c, int code, const std::string& message) {
  exitCode_ = code;
  failure_ = fmt::format("{}:{}: {}", name_, c.line, message);
  return false;
}

bool ScriptRunner::run(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::Wait:
      // Counted from the current time, not from the end of the previous wait, so overshoot adds
      // up: with frames of 0.2 s, two waits of 0.5 s from time 0 end at 0.6 and 1.2.
      waitUntil_ = stage_.time() + c.seconds;
      waiting_ = c.seconds > 0.0;
      return true;
    case Kind::Tap:
      return tap(c);
    case Kind::Key:
      return key(c);
    case Kind::Toggle:
      return toggle(c);
    case Kind::AdsReady:
      // An unset function is reported here, since calling an empty std::function throws.
      if (!controls_.setAdsReady) return fail(c, kBadScript, "ads: this run's ad service cannot be driven");
      controls_.setAdsReady(c.on);
      return true;
    case Kind::AdsNext:
      if (!controls_.queueAdResult) return fail(c, kBadScript, "ads: this run's ad service cannot be driven");
      controls_.queueAdResult(c.adResult);
      return true;
    case Kind::Clock:
      if (!controls_.clock) return fail(c, kBadScript, "clock: only a headless run's virtual clock can be moved");
      controls_.clock->advance(c.clockDelta);
      return true;
    case Kind::Force:
      return force(c);
    case Kind::Expect:
      return expectLabel(c);
    case Kind::ExpectCount: {
      // Without a scene the count is 0, so expecting 0 labels passes then.
      const int shown = stage_.hasScene() ? query::shownLabels(stage_.scene(), c.name) : 0;
      if (shown == *c.argument) return true;
      return fail(c, kCheckFailed, fmt::format("expect-count: {} labels named {} are shown, expected {}", shown,
                                               c.name, *c.argument));
    }
    case Kind::ExpectScene: {
      const std::string scene = stage_.hasScene() ? stage_.scene().name() : "";
      if (scene == c.name) return true;
      return fail(c, kCheckFailed, fmt::format("expect-scene: the scene is {}, not {}", quoted(scene), quoted(c.name)));
    }
    case Kind::ExpectPref:
      return expectPref(c);
    case Kind::ExpectAudio:
      return expectAudio(c);
    case Kind::Dump: {
      if (controls_.dump) {
        controls_.dump(c.name, StateDump::capture(stage_));
        return true;
      }
      std::string error;
      if (StateDump::write(stage_, c.name, &error)) return true;
      return fail(c, kCheckFailed, "dump: " + error);
    }
  }
  // Each kind has a case that returns, so only a value outside the enumeration gets here.
  return fail(c, kBadScript, "unknown command");
}

// A tap presses as a finger would: at the button's place, through the hit test the window's
// input uses, so a button under a window or another control does not answer.
bool ScriptRunner::tap(const ScriptCommand& c) {
  // Handler and argument are joined by one space, so Bet with argument 3 looks for the binding
  // "Bet 3".
  const std::string binding = c.argument ? c.name + " " + std::to_string(*c.argument) : c.name;
  platform::Button* b = stage_.hasScene() ? query::button(stage_.scene(), binding) : nullptr;
  if (!b) return fail(c, kCheckFailed, "tap: no button is bound to " + binding);
  // This lookup serves the early messages; the press itself goes to the target found below, which
  // can be another button with the same binding.
  if (!b->interactable || !b->isActiveAndEnabled()) {
    return fail(c, kCheckFailed, fmt::format("tap: the button bound to {} is {}", binding,
                                             b->interactable ? "not active" : "not interactable"));
  }
  // Built afresh for this command, because earlier commands in the same frame may have changed the
  // scene.
  platform::PointerTargets list;
  list.build(stage_.scene());
  const platform::PointerTarget target = reachable(list, [&](const platform::PointerTarget& t) {
    return t.button && t.button->binding() == binding && t.interactable() && t.button->isActiveAndEnabled();
  });
  if (std::string why = coveredBy(list, target); !why.empty()) {
    return fail(c, kCheckFailed, fmt::format("tap: no button answered: the button bound to {} is {}", binding, why));
  }
  if (!platform::tapAtPlaceOf(target, list)) {
    return fail(c, kCheckFailed, "tap: no button answered: the button bound to " + binding + " did not click");
  }
  return true;
}

bool ScriptRunner::key(const ScriptCommand& c) {
  if (!controls_.keys) return fail(c, kBadScript, "key: this run has no key bindings");
  if (!stage_.hasScene()) return fail(c, kCheckFailed, "key: there is no scene");
  switch (controls_.keys->press(c.name, stage_.scene())) {
    case platform::KeyBindings::Outcome::Fired:
      return true;
    // As the last command this returns false without calling fail, so the exit code stays
    // kRanToEnd and failure() stays empty. As the third of five commands, next_ is 3, not 5, and
    // the run fails.
    case platform::KeyBindings::Outcome::Quit:
      // The program closes here, as Escape on the title closes it: the run's end.
      if (next_ == commands_.size()) return false;
      return fail(c, kCheckFailed, "key: " + c.name + " closed the program before the script's end");
    case platform::KeyBindings::Outcome::Nothing:
      break;
  }
  return fail(c, kCheckFailed, "key: no button answered " + c.name);
}

bool ScriptRunner::toggle(const ScriptCommand& c) {
  platform::Toggle* t = stage_.hasScene() ? query::toggle(stage_.scene(), c.name) : nullptr;
  if (!t) return fail(c, kCheckFailed, "toggle: no toggle is bound to " + c.name);
  if (!t->interactable || !t->isActiveAndEnabled()) {
    return fail(c, kCheckFailed, fmt::format("toggle: the toggle bound to {} is {}", c.name,
                                             t->interactable ? "not active" : "not interactable"));
  }
  platform::PointerTargets list;
  list.build(stage_.scene());
  const platform::PointerTarget target = reachable(list, [&](const platform::PointerTarget& p) {
    return p.toggle && p.toggle->handler == c.name && p.interactable() && p.toggle->isActiveAndEnabled();
  });
  if (std::string why = coveredBy(list, target); !why.empty()) {
    return fail(c, kCheckFailed, fmt::format("toggle: no toggle answered: the toggle bound to {} is {}", c.name, why));
  }
  // Sets the wanted state outright instead of pressing: a toggle that is already on stays on,
  // where a press would flip it.
  target.toggle->setIsOn(c.on);
  return true;
}

bool ScriptRunner::force(const ScriptCommand& c) {
  slots::Slot* slot = stage_.hasScene() ? stage_.scene().findComponent<slots::Slot>() : nullptr;
  if (!slot) return fail(c, kCheckFailed, "force: the scene has no machine");
  // Checked before the grid is handed over, so a misfit stops the script at this line and not at
  // some later spin.
  if (std::string problem = gridProblem(*slot, c.grid); !problem.empty()) {
    return fail(c, kBadScript, problem);
  }
  slot->forceNextResult(c.grid);
  return true;
}

bool ScriptRunner::expectLabel(const ScriptCommand& c) {
  const platform::TextLabel* l = stage_.hasScene() ? query::label(stage_.scene(), c.name) : nullptr;
  if (!l) return fail(c, kCheckFailed, "expect: no label is named " + c.name);
  // A hidden label fails even if its text matches; the message quotes that text to help tell the
  // two cases apart.
  if (!query::isLive(*l)) {
    return fail(c, kCheckFailed, fmt::format("expect: label {} is not shown (it reads {})", c.name, quoted(l->text)));
  }
  if (l->text == c.text) return true;
  return fail(c, kCheckFailed,
              fmt::format("expect: label {} shows {}, expected {}", c.name, quoted(l->text), quoted(c.text)));
}

bool ScriptRunner::expectPref(const ScriptCommand& c) {
  const platform::PreferenceStore& store = *stage_.services().prefs;
  std::optional<platform::PreferenceValue> actual;
  for (const auto& [key, value] : store.entries()) {
    if (key == c.name) actual = value;
  }
  // Two empty optionals are equal, which is how an expected absent key passes. The variant
  // compares type as well as value, so the integer 5 does not match the text "5".
  if (actual == c.pref) return true;
  return fail(c, kCheckFailed,
              fmt::format("expect-pref: {} holds {}, expected {}", c.name, actual ? show(*actual) : "nothing",
                          c.pref ? show(*c.pref) : "nothing"));
}

bool ScriptRunner::expectAudio(const ScriptCommand& c) {
  bool found = false, playing = false;
  if (stage_.hasScene()) {
    for (const platform::AudioSource* s : stage_.scene().findComponents<platform::AudioSource>(true)) {
      if (!s->clip || s->clip->name != c.name) continue;
      found = true;
      // Several sources may share a clip; one that plays is enough.
      playing = playing || s->isPlaying();
    }
  }
  // Tested before found, so "stopped" also holds for a clip that no source of the scene has.
  if (playing == c.on) return true;
  if (!found) return fail(c, kCheckFailed, "expect-audio: no audio source of the scene has clip " + c.name);
  return fail(c, kCheckFailed, fmt::format("expect-audio: {} is {}", c.name, playing ? "playing" : "stopped"));
}

}  // namespace velmora
