#pragma once
// One text shown in two labels (a text and its shadow, say); for scene bindings.
#include <string>

#include "platform/Component.h"
#include "platform/TextLabel.h"

namespace velmora {

class ShadowedText : public platform::Component {
 public:
  platform::TextLabel* Line1 = nullptr;
  platform::TextLabel* Line2 = nullptr;

  void SetText(const std::string& text);
};

}  // namespace velmora
