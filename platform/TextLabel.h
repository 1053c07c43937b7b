#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/Renderable.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// A user-interface text: drawn centred on its object within a box of `box` world units,
// aligned horizontally, one line per '\n'; with `wrap`, a line wider than the box breaks at
// spaces onto more lines (the lines stay centred on the object as a block).
class TextLabel : public Renderable {
 public:
  std::string text;
  float fontSize = 0.5f;  // world units per line
  glm::vec4 color{1.0f};
  TextAlign align = TextAlign::Center;
  glm::vec2 box{4.0f, 1.0f};
  bool bold = false;
  bool wrap = false;

  TextLabel() { sortingLayer = "UI"; }
};

}  // namespace platform
