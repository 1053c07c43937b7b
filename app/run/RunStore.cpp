#include "app/run/RunStore.h"

#include <filesystem>
#include <system_error>

#include "platform/services/Log.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/UnsavedPreferenceStore.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// The run plays on where nothing can be saved (a read-only data folder): on what the file holds,
// read without writing, and says so once. Two copies on such a file cannot overwrite each
// other's saves, so no lock is needed.
RunStore playOnUnsaved(RunStore run, const RunStoreRequest& request, const fs::path& path, const std::string& why) {
  std::string unreadable;
  std::optional<platform::SqlitePreferenceStore::Contents> contents;
  if (!request.freshPrefs) contents = platform::SqlitePreferenceStore::readFile(path, &unreadable);
  if (!contents) contents.emplace();
  if (request.autoplay && !request.autoplaySaves) {
    // The autoplay's copy is never saved anyway.
    run.store = std::make_shared<platform::MemoryPreferenceStore>(
        std::vector<std::pair<std::string, platform::PreferenceValue>>(contents->values.begin(), contents->values.end()));
    return run;
  }
  platform::log::error("Preferences: " + why + "; the game plays on, and nothing will be saved" +
                       (unreadable.empty() ? "" : "; " + path.string() + " cannot be read (" + unreadable +
                                                      "), so play starts afresh"));
  run.store = std::make_shared<platform::UnsavedPreferenceStore>(std::move(contents->values),
                                                                 std::move(contents->tables), why);
  return run;
}

}  // namespace

bool savesIntoPlayersSave(const RunStoreRequest& request) {
  if (request.playersGame) return true;
  if (request.prefs.empty() || (request.autoplay && !request.autoplaySaves)) return false;
  // Two names of one file take one lock: the lock's path tells whether they are the same file.
  using platform::PreferenceFileLock;
  return PreferenceFileLock::lockPathFor(request.prefs) == PreferenceFileLock::lockPathFor(platform::defaultPreferencePath());
}

RunStore openRunStore(const RunStoreRequest& request) {
  RunStore run;
  const bool ownStore = !request.playersGame && request.prefs.empty();
  if (ownStore) {
    run.store = std::make_shared<platform::MemoryPreferenceStore>();
    return run;
  }
  const fs::path path = request.prefs.empty() ? platform::defaultPreferencePath() : fs::path(request.prefs);
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::error_code ec;
  if (!request.prefs.empty()) {
    if (!fs::is_directory(folder, ec)) {
      run.error = "velmora: the folder of the preference file " + path.string() + " does not exist (" +
                  folder.string() + "); make it first, or leave --prefs out";
      run.exitCode = 2;
      return run;
    }
  } else if (!fs::create_directories(folder, ec) && ec) {
    return playOnUnsaved(std::move(run), request, path,
                         "the folder " + folder.string() + " cannot be made (" + ec.message() + ")");
  }

  std::string problem;
  auto refusal = platform::PreferenceFileLock::Refusal::failed;
  run.lock = platform::PreferenceFileLock::acquire(path, &problem, &refusal);
  if (!run.lock) {
    using Refusal = platform::PreferenceFileLock::Refusal;
    if (refusal == Refusal::folderNotWritable) return playOnUnsaved(std::move(run), request, path, problem);
    run.error = refusal == Refusal::busy ? "velmora: the game is already running on " + path.string() +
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
  if (request.autoplay && !request.autoplaySaves) {
    // The autoplay's bankroll and meters are its own: it plays on a copy and the file stays.
    run.store = std::make_shared<platform::MemoryPreferenceStore>(file->entries());
    return run;
  }
  run.store = std::move(file);
  return run;
}

}  // namespace velmora
