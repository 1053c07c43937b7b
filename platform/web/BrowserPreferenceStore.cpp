#include "platform/web/BrowserPreferenceStore.h"

#include <cstdlib>
#include <memory>

#include <emscripten.h>

#include "platform/services/Log.h"
#include "platform/services/PreferenceJson.h"

namespace {

// The stored text (malloc'ed, nullptr when there is none); *refused is set to 1 with the
// browser's reason in *why when it will not let the page read its storage.
EM_JS(char*, velmora_storage_read, (const char* key, int* refused, char** why), {
  function copy(text) {
    const size = lengthBytesUTF8(text) + 1;
    const p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
  }
  try {
    const text = window.localStorage.getItem(UTF8ToString(key));
    return text === null ? 0 : copy(text);
  } catch (e) {
    HEAP32[refused >> 2] = 1;
    HEAP32[why >> 2] = copy(String(e && e.name ? e.name + ": " + e.message : e));
    return 0;
  }
});

// Null on success, else the browser's reason (malloc'ed).
EM_JS(char*, velmora_storage_write, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 0;
  } catch (e) {
    const message = String(e && e.name ? e.name + ": " + e.message : e);
    const size = lengthBytesUTF8(message) + 1;
    const p = _malloc(size);
    stringToUTF8(message, p, size);
    return p;
  }
});

std::string takeText(char* text) {
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

namespace platform::web {

BrowserPreferenceStore::BrowserPreferenceStore(std::string storageKey, RefusedHandler onRefused)
    : key_(std::move(storageKey)), onRefused_(std::move(onRefused)) {
  int refusedRead = 0;
  char* why = nullptr;
  char* stored = velmora_storage_read(key_.c_str(), &refusedRead, &why);
  if (refusedRead) {
    refuse(takeText(why));
    return;
  }
  if (!stored) return;  // a first visit
  const std::string text = takeText(stored);
  std::string error;
  if (auto doc = preferencesFromJson(text, &error)) {
    table_.load(std::move(doc->keys));
    rows_.load(std::move(doc->rows));
    return;
  }
  // Kept aside rather than overwritten by the next flush, so nothing the player had is lost.
  log::error("The saved preferences cannot be read (" + error + "); they are kept under " + key_ +
             ".unreadable and the game starts afresh");
  if (char* failed = velmora_storage_write((key_ + ".unreadable").c_str(), text.c_str())) refuse(takeText(failed));
}

bool BrowserPreferenceStore::flush() {
  if (refused_) return false;
  if (hasChanges()) {
    if (char* failed = velmora_storage_write(key_.c_str(), preferencesToJson(table_.values(), rows_.tables()).c_str())) {
      refuse(takeText(failed));
      return false;
    }
    table_.markFlushed();
    rows_.markFlushed();
  }
  ++written_;
  return true;
}

void BrowserPreferenceStore::refuse(const std::string& why) {
  if (refused_) return;
  refused_ = true;
  status_ = {false, "the browser does not keep the game (" + why + ")"};
  log::error("The browser does not keep the preferences (" + why + "); they last while the page is open");
  if (onRefused_) onRefused_(why);
}

}  // namespace platform::web
