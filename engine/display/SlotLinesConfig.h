#pragma once
#include <string>

#include <glm/glm.hpp>

namespace slots {

// What a machine file or a scene sets on the payline drawing.
struct SlotLinesConfig {
  bool linesEnabled = true;
  float linesZorder = -0.001f;  // depth of line 0; each later line lies 0.0001 lower
  std::string linesShader;      // empty: the renderer's default material
  float payLineWidth = 0.1f;
  float strokeWidth = 0.075f;   // 0 or less: no outline
  glm::vec4 payLineColor1{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 payLineColor2{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 strokeColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace slots
