#pragma once
// A line of text shown over the page's top edge until the player closes it, for what the page
// must tell the player outside the game (the browser refusing to keep the saved game).
#include <string>

namespace platform::web {

void showPageNotice(const std::string& text);

}  // namespace platform::web
