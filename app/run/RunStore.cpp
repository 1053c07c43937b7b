/*
 * Picks the store for a run: fresh memory, the file itself, or a copy of the file in memory. For a
 * file the order matters: the folder is checked or made, the lock is taken, old files are deleted
 * if asked, and only then is the store opened. A failure returns early with error and exitCode set
 * and no store.
 */
#include "app/run/RunStore.h"

#include <filesystem>
#include <system_error>

#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/SqlitePreferenceStore.h"

namespace velmora {

namespace fs = std::filesystem;

RunStore openRunStore(const RunStoreRequest& request) {
  RunStore run;
  const bool ownStore = !request.playersGame && request.prefs.empty();
  if (ownStore) {
    run.store = std::make_shared<platform::MemoryPreferenceStore>();
    return run;
  }
  const fs::path path = request.prefs.empty() ? platform::defaultPreferencePath() : fs::path(request.prefs);
  if (!request.prefs.empty()) {
    std::error_code ec;
    // A bare file name such as "a.db" has an empty parent path, which stands for the current
    // folder.
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!fs::is_directory(folder, ec)) {
      run.error = "velmora: the folder of the preference file " + path.string() + " does not exist (" +
                  folder.string() + "); make it first, or leave --prefs out";
      run.exitCode = 2;
      return run;
    }
  } else {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);  // the store says so if this failed
  }

  std::string problem;
  bool busy = false;
  // Taken before removeFiles, so a fresh start cannot delete the file while another copy is
  // playing on it.
  run.lock = platform::PreferenceFileLock::acquire(path, &problem, &busy);
  if (!run.lock) {
    run.error = busy ? "velmora: the game is already running on " + path.string() +
                           "; close the other copy first (or give this one another --prefs file)"
                     : "velmora: cannot use the preference file " + path.string() + ": " + problem;
    run.exitCode = 1;
    return run;
  }
  if (request.freshPrefs && !platform::SqlitePreferenceStore::removeFiles(path)) {
    run.error = "velmora: cannot delete the preference file " + path.string() + " for a fresh start";
    run.exitCode = 1;
    return run;
  }
  auto file = std::make_shared<platform::SqlitePreferenceStore>(path);
  // The lock stays in the returned RunStore even though the run plays on the copy.
  if (request.autoplay && !request.autoplaySaves) {
    // The autoplay's bankroll and meters are its own: it plays on a copy and the file stays.
    run.store = std::make_shared<platform::MemoryPreferenceStore>(file->entries());
    return run;
  }
  run.store = std::move(file);
  return run;
}

}  // namespace velmora
