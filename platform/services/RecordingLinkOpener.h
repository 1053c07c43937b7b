#pragma once
// The test link opener: records every link and opens nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/StoreLinkOpener.h"

namespace platform {

class RecordingLinkOpener final : public StoreLinkOpener {
 public:
  bool open(std::string_view link) override {
    links_.emplace_back(link);
    return result_;
  }
  const std::vector<std::string>& links() const { return links_; }
  // What open() answers from now on (true by default: the handler started).
  void setResult(bool started) { result_ = started; }

 private:
  std::vector<std::string> links_;
  bool result_ = true;
};

}  // namespace platform
