#pragma once
// Opens store and web links in a new browser tab, with the same checks as the desktop's opener.
#include "platform/services/StoreLinkOpener.h"

namespace platform::web {

class BrowserLinkOpener final : public StoreLinkOpener {
 public:
  // False (with a log line) when the link is refused.
  bool open(std::string_view link) override;
};

}  // namespace platform::web
