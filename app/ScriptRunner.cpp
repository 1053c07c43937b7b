/*
 * Plays a parsed script against the stage, a batch of commands before a frame. beforeFrame walks
 * the list through run, which acts on the scene, the controls or the stored preferences, until a
 * wait holds it back, a command fails or the list ends. A failure goes through fail, which records
 * the exit code and a message with the script's name and line. After that beforeFrame keeps
 * answering false, and the caller reads exitCode and failure.
 */
#include "app/ScriptRunner.h"

#include <fmt/format.h>

#include "app/SceneQuery.h"
#include "app/StateDump.h"
#include "engine/Slot.h"
#include "platform/AudioSource.h"

namespace velmora {
namespace {

using Kind = ScriptCommand::Kind;

// Numbers are printed bare and strings with JSON quotes, so a message tells the number 5 from the
// text "5".
std::string show(const platform::PreferenceValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  return nlohmann::json(std::get<std::string>(v)).dump();
}

// JSON quoting makes line breaks and stray spaces in a label visible in the message.
std::string quoted(const std::string& s) { return nlohmann::json(s).dump(); }

// Why the grid cannot be shown on the machine; empty when it can.
std::string gridProblem(const slots::Slot& slot, const std::vector<std::vector<int>>& grid) {
  const std::string mismatch = slot.resultMismatch(grid);
  if (mismatch.empty()) return {};
  // The visible rows leave out the indent at both ends: a reelHeight of 5 with a reelIndent of 1
  // shows 3.
  return fmt::format("force: machine {} shows {} reels of {} rows, and this grid does not fit: {}",
                     slot.gameObject().name, slot.numberOfReels, slot.reelHeight - 2 * slot.reelIndent,
                     mismatch);
}

}  // namespace

ScriptRunner::ScriptRunner(platform::Stage& stage, std::vector<ScriptCommand> commands,
                           Controls controls, std::string scriptName)
    : stage_(stage), commands_(std::move(commands)), controls_(std::move(controls)),
      name_(std::move(scriptName)) {}

bool ScriptRunner::beforeFrame() {
  if (finished_) return false;
  if (waiting_) {
    // Time is a sum of frame steps and can land a hair below the target; without the small
    // allowance the wait would last one frame too long.
    if (stage_.time() < waitUntil_ - 1e-9) return true;
    waiting_ = false;
  }
  while (next_ < commands_.size()) {
    // The index moves on before the command runs, so after a wait the script resumes with the
    // command that follows it.
    const ScriptCommand& c = commands_[next_++];
    if (!run(c)) {
      finished_ = true;
      return false;
    }
    if (waiting_) return true;
  }
  finished_ = true;
  return false;
}

bool ScriptRunner::fail(const ScriptCommand& c, int code, const std::string& message) {
  // Returns false so that a command can record its failure and stop the script in one return
  // statement.
  exitCode_ = code;
  failure_ = fmt::format("{}:{}: {}", name_, c.line, message);
  return false;
}

bool ScriptRunner::run(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::Wait:
      // Counted from the present stage time, not from the end of the previous wait. A wait of 0
      // does not set waiting_, so the next command runs before the same frame.
      waitUntil_ = stage_.time() + c.seconds;
      waiting_ = c.seconds > 0.0;
      return true;
    case Kind::Tap:
      return tap(c);
    case Kind::Toggle:
      return toggle(c);
    case Kind::AdsReady:
      // The controls are optional: a run that has no such control reports a bad script rather than
      // ignoring the command.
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
      // A dump control takes the captured state in place of the file that is written otherwise.
      if (controls_.dump) {
        controls_.dump(c.name, StateDump::capture(stage_));
        return true;
      }
      std::string error;
      if (StateDump::write(stage_, c.name, &error)) return true;
      return fail(c, kCheckFailed, "dump: " + error);
    }
  }
  return fail(c, kBadScript, "unknown command");
}

bool ScriptRunner::tap(const ScriptCommand& c) {
  // The argument becomes part of the binding: name X with argument 3 looks for a button bound to
  // "X 3".
  const std::string binding = c.argument ? c.name + " " + std::to_string(*c.argument) : c.name;
  platform::Button* b = stage_.hasScene() ? query::button(stage_.scene(), binding) : nullptr;
  if (!b) return fail(c, kCheckFailed, "tap: no button is bound to " + binding);
  if (!b->click()) {
    return fail(c, kCheckFailed, fmt::format("tap: the button bound to {} is {}", binding,
                                             b->interactable ? "not active" : "not interactable"));
  }
  return true;
}

bool ScriptRunner::toggle(const ScriptCommand& c) {
  platform::Toggle* t = stage_.hasScene() ? query::toggle(stage_.scene(), c.name) : nullptr;
  if (!t) return fail(c, kCheckFailed, "toggle: no toggle is bound to " + c.name);
  // Checked here because setIsOn is called directly, without a press that could be refused.
  if (!t->interactable || !t->isActiveAndEnabled()) {
    return fail(c, kCheckFailed, fmt::format("toggle: the toggle bound to {} is {}", c.name,
                                             t->interactable ? "not active" : "not interactable"));
  }
  t->setIsOn(c.on);
  return true;
}

bool ScriptRunner::force(const ScriptCommand& c) {
  slots::Slot* slot = stage_.hasScene() ? stage_.scene().findComponent<slots::Slot>() : nullptr;
  if (!slot) return fail(c, kCheckFailed, "force: the scene has no machine");
  // The grid is checked before the slot is touched, so a misfit leaves the machine's next result
  // as it was.
  if (std::string problem = gridProblem(*slot, c.grid); !problem.empty()) {
    return fail(c, kBadScript, problem);
  }
  slot->suppliedResult = c.grid;
  slot->useSuppliedResult = true;
  return true;
}

bool ScriptRunner::expectLabel(const ScriptCommand& c) {
  const platform::TextLabel* l = stage_.hasScene() ? query::label(stage_.scene(), c.name) : nullptr;
  if (!l) return fail(c, kCheckFailed, "expect: no label is named " + c.name);
  // A hidden label fails even when its text matches, since the check is about what the player can
  // see.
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
  // Both sides are optional: an expectation without a value passes only when the key is absent.
  // The type counts too, so the number 5 does not match the text "5".
  if (actual == c.pref) return true;
  return fail(c, kCheckFailed,
              fmt::format("expect-pref: {} holds {}, expected {}", c.name, actual ? show(*actual) : "nothing",
                          c.pref ? show(*c.pref) : "nothing"));
}

bool ScriptRunner::expectAudio(const ScriptCommand& c) {
  bool found = false, playing = false;
  if (stage_.hasScene()) {
    // Several sources may hold the same clip; one that is playing is enough.
    for (const platform::AudioSource* s : stage_.scene().findComponents<platform::AudioSource>(true)) {
      if (!s->clip || s->clip->name != c.name) continue;
      found = true;
      playing = playing || s->isPlaying();
    }
  }
  // A clip that no source holds counts as stopped, so expecting it to be stopped passes; the
  // missing-clip message below appears only when it should have been playing.
  if (playing == c.on) return true;
  if (!found) return fail(c, kCheckFailed, "expect-audio: no audio source of the scene has clip " + c.name);
  return fail(c, kCheckFailed, fmt::format("expect-audio: {} is {}", c.name, playing ? "playing" : "stopped"));
}

}  // namespace velmora
