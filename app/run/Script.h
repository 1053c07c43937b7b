#pragma once
// Scripted runs: one command a line, '#' starts a comment. Parsing is separate from running so
// that a script is checked whole before its first command runs (and the parser can be fuzzed).
//
//   wait SECONDS                       advance that much frame time (at most an hour)
//   tap HANDLER [ARG]                  press the active, interactable button with that binding
//   key NAME                           press a key of the game's key bindings (Space, Escape)
//   toggle HANDLER on|off              set the toggle bound to that handler
//   ads ready|unready                  readiness of the rewarded-video service from now on
//   ads next finished|skipped|failed   the result of the next video shown
//   clock +20h | -90m | +30s           move the device clock (hours, minutes or seconds)
//   force [[0,1,2],[3,4,5],...]        the next spin shows this grid, reel by reel, top row first
//   expect NAME "text"                 the label NAME shows exactly that text
//   expect-count NAME N                exactly N labels named NAME are shown (one box: one Title)
//   expect-scene NAME                  the current scene is NAME
//   expect-pref KEY VALUE              the store holds VALUE (an integer, "a text" or absent)
//   expect-audio CLIP playing|stopped  whether an audio source of the scene plays CLIP
//   dump FILE.json                     write the state of the run
//
// Names and texts may be quoted ("Title Screen"); quoted texts know \n, \t, \" and \\.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/AdService.h"
#include "platform/services/Clock.h"
#include "platform/services/PreferenceStore.h"

namespace velmora {

struct ScriptCommand {
  enum class Kind { Wait, Tap, Key, Toggle, AdsReady, AdsNext, Clock, Force, Expect, ExpectCount,
                    ExpectScene, ExpectPref, ExpectAudio, Dump };

  Kind kind = Kind::Wait;
  int line = 0;                        // 1-based line of the script
  double seconds = 0.0;                // wait
  // tap/toggle: the handler; key: the key; expect: the label; expect-scene: the scene;
  // expect-pref: the key; expect-audio: the clip; dump: the file; expect-count: the label.
  std::string name;
  std::optional<int> argument;         // tap; expect-count: the count
  bool on = false;                     // toggle on, ads ready, expect-audio playing
  platform::AdResult adResult = platform::AdResult::Failed;  // ads next
  platform::Ticks clockDelta = 0;      // clock
  std::vector<std::vector<int>> grid;  // force
  std::string text;                    // expect
  std::optional<platform::PreferenceValue> pref;  // expect-pref; nullopt: the key is absent
};

struct ScriptError {
  int line = 0;
  std::string message;  // what was expected, without the line number
  friend bool operator==(const ScriptError&, const ScriptError&) = default;
};

struct Script {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptError> errors;  // every bad line, in order

  bool ok() const { return errors.empty(); }

  static Script parse(std::string_view text);
  // One line: nothing for a blank or comment line, else its command or what is wrong with it.
  static std::variant<std::monostate, ScriptCommand, ScriptError> parseLine(std::string_view line,
                                                                             int number);
};

}  // namespace velmora
