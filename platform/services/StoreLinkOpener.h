#pragma once
// Opens a store or web link in the device's handler. The link is passed as one argument and
// never goes through a shell.
#include <string_view>

namespace platform {

class StoreLinkOpener {
 public:
  virtual ~StoreLinkOpener() = default;
  // Returns whether the handler could be started.
  virtual bool open(std::string_view link) = 0;
};

}  // namespace platform
