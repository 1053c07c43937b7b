#pragma once
// The preference store a run plays on. Only the game in a window plays on the player's own file
// (the default path, or --prefs); a scripted or headless run, the demo and the autoplay get a
// fresh store of their own in memory unless --prefs names a file. The autoplay never writes a
// player's file: with --prefs it plays on a copy in memory, unless asked to save.
//
// A file is played on by one copy of the game at a time: the run holds its lock to the end, and
// a second copy is told the game is already running. An explicit --prefs in a folder that does
// not exist is refused rather than the folder made. In a folder that cannot be written (a
// read-only data folder) the run plays on what the file holds, says once that nothing will be
// saved, and its store says so to the screen.
#include <memory>
#include <optional>
#include <string>

#include "platform/services/PreferenceFileLock.h"
#include "platform/services/PreferenceStore.h"

namespace velmora {

struct RunStoreRequest {
  std::string prefs;         // --prefs, empty when not given
  bool freshPrefs = false;   // --fresh-prefs
  bool playersGame = false;  // the game in a window, no script
  bool autoplay = false;
  bool autoplaySaves = false;  // --save-autoplay
};

struct RunStore {
  std::shared_ptr<platform::PreferenceStore> store;
  std::optional<platform::PreferenceFileLock> lock;
  std::string error;  // set (and store empty) when the run cannot start
  int exitCode = 0;   // with error: 1 for a file in use or unusable, 2 for a bad --prefs
};

RunStore openRunStore(const RunStoreRequest& request);

// Whether the run's saves land in the player's own save: the game in a window, or any run whose
// --prefs names the file at the default path (by whatever name) and writes it. Such a run keeps
// the system's seeds: a seed that reaches the player's balance could be tried on a copy first
// and replayed there for its wins.
bool savesIntoPlayersSave(const RunStoreRequest& request);

}  // namespace velmora
