#pragma once
// A busy indicator that is only a flag (headless runs and tests; the window draws nothing else).
#include "platform/services/BusyIndicator.h"

namespace platform {

class SimpleBusyIndicator final : public BusyIndicator {
 public:
  void show() override {
    visible_ = true;
    ++showCount_;
  }
  void hide() override { visible_ = false; }
  bool visible() const override { return visible_; }
  int showCount() const { return showCount_; }

 private:
  bool visible_ = false;
  int showCount_ = 0;
};

}  // namespace platform
