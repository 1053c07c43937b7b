#pragma once
// Tells the player when their progress is not being saved (a full disk, a file that cannot be
// written): one line on the screen while saving fails, which the store keeps retrying, and a
// line saying so when saving works again. The balance shown is then the stored one again.
#include <string>

#include "platform/Component.h"
#include "platform/TextLabel.h"

namespace velmora {

class SaveNotice : public platform::Component {
 public:
  static constexpr float kRecoveredSeconds = 4.0f;
  // What the notice says while saving fails; without "Trying again" when nothing will be saved.
  static std::string failingText(const std::string& problem, bool retrying = true);
  static constexpr const char* kRecoveredText = "Saving works again: your progress is saved.";

  platform::TextLabel* Text = nullptr;  // its object is shown only while there is something to say

  void start() override;
  void update(float dt) override;

 private:
  void show(std::string text);
  bool failing_ = false;
  float recoveredLeft_ = 0.0f;
};

}  // namespace velmora
