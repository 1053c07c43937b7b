/*
 * Passes the text to the page's own Module.showNotice where the page defines one, and otherwise
 * leaves it as a console warning.
 */
#include "platform/web/PageNotice.h"

#include <emscripten.h>

namespace {

EM_JS(void, velmora_show_notice, (const char* text), {
  const message = UTF8ToString(text);
  if (Module.showNotice) {
    Module.showNotice(message);
  } else {
    console.warn(message);
  }
});

}  // namespace

namespace platform::web {

void showPageNotice(const std::string& text) { velmora_show_notice(text.c_str()); }

}  // namespace platform::web
