// Fuzzes the preference store's loader with any file. The input is written as the preference
// file and opened. Whatever it holds, opening never crashes and leaves a working store: either
// the file was good, and keeps what it held while taking new values, or it was set aside
// byte for byte, and a new file at the same path takes new values (and holds the old ones when
// the file read well but could not be written).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/services/Log.h"
#include "platform/services/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

fs::path gDir;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "preference_file fuzz: %s\n", what);
  std::abort();
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Memory-backed when the system has it: every flush syncs the file.
fs::path scratchBase() {
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0' ? fs::path(tmp) : fs::path("/tmp");
}

void emptyDir() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(gDir, ec)) fs::remove_all(entry.path(), ec);
}

void atExit() {
  std::error_code ec;
  fs::remove_all(gDir, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setConsoleEnabled(false);
  std::string pattern = (scratchBase() / "velmora-fuzz-prefs-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) fail("cannot make a scratch folder");
  gDir = pattern;
  std::atexit(atExit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  emptyDir();
  const fs::path path = gDir / "prefs.db";
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << input;
  }

  std::vector<std::pair<std::string, platform::PreferenceValue>> kept;
  {
    platform::SqlitePreferenceStore store(path);
    if (!store.isOpen()) fail("the store did not open a usable file");
    // Values stay from a file kept, and from one set aside only because it could not be written.
    kept = store.entries();
    if (!store.setAsidePath().empty() && readFile(store.setAsidePath()) != input)
      fail("the file set aside is not the file that was there");
    store.setInt("fuzz.written", 7);
    store.setString("fuzz.text", "after");
    if (!store.flush()) fail("a store that opened cannot save");
  }

  platform::SqlitePreferenceStore reopened(path);
  if (!reopened.setAsidePath().empty()) fail("the file the store wrote was set aside when opened again");
  auto expected = kept;
  std::erase_if(expected, [](const auto& e) { return e.first == "fuzz.written" || e.first == "fuzz.text"; });
  expected.emplace_back("fuzz.text", std::string("after"));
  expected.emplace_back("fuzz.written", 7);
  std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (reopened.entries() != expected) fail("the file lost or changed values across a save");
  return 0;
}
