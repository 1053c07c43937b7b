#include "platform/web/BrowserLinkOpener.h"

#include <string>

#include <emscripten.h>

#include "platform/services/Log.h"
#include "platform/services/ProcessLinkOpener.h"

namespace {

EM_JS(void, velmora_open_tab, (const char* link), {
  // noopener: the store's page gets no handle on the game's (and window.open gives null, so
  // whether a blocker stopped the tab cannot be told).
  window.open(UTF8ToString(link), "_blank", "noopener");
});

}  // namespace

namespace platform::web {

bool BrowserLinkOpener::open(std::string_view link) {
  // The desktop's rules of what counts as a link (a scheme, no control characters, ...).
  if (linkOpenerArguments(link, "browser").empty()) {
    log::error("Refusing to open the link '" + std::string(link) + "'");
    return false;
  }
  velmora_open_tab(std::string(link).c_str());
  return true;
}

}  // namespace platform::web
