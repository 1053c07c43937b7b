#pragma once
// Small builders for the user-interface objects the screens and windows are made of, so every
// screen lays out labels, images, buttons and switches the same way.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ModalBlocker.h"
#include "platform/Sprite.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"

namespace velmora::ui {

// The least a control's pressable area spans each way, in world units: 44 CSS px and a little
// more on a phone, where either layout shows about 43 px a unit. Buttons and switches take
// presses this far around art that is smaller.
inline constexpr float kThumb = 1.05f;
// Larger than any view, landscape or portrait: what covers the screen (a veil, a tap-anywhere
// area) is this size, and the renderer draws only what is on the screen.
inline constexpr glm::vec2 kCoversAnyView{48.0f, 48.0f};

struct LabelStyle {
  float fontSize = 0.5f;
  glm::vec2 box{6.0f, 1.0f};
  glm::vec4 color{1.0f};
  platform::TextAlign align = platform::TextAlign::Center;
  bool bold = false;
};

// A child object at pos carrying a text label in the given sorting layer.
platform::TextLabel& label(platform::GameObject& parent, std::string name, std::string text,
                           glm::vec2 pos, const LabelStyle& style, const std::string& layer);

// A modal window's dim veil: a child object covering the screen whichever way it stands, in black
// at `alpha`, which takes every press on what lies beneath it (its ModalBlocker). Build it before
// the window's own controls in the same layer, so that they stay above it.
platform::ModalBlocker& veil(platform::GameObject& parent, float alpha, const std::string& layer);

// A child object at pos carrying an image of the sprite's size.
platform::Image& image(platform::GameObject& parent, std::string name, platform::SpriteRef sprite,
                       glm::vec2 pos, const std::string& layer);

// A child object at pos with the sprite's image, a button bound to handler (taking presses at
// least kThumb across) and a child showing caption, named after the button ("PlayButton" ->
// "PlayButtonLabel").
platform::Button& button(platform::GameObject& parent, std::string name, std::string handler,
                         std::string caption, glm::vec2 pos, platform::SpriteRef sprite,
                         std::function<void()> onClick, const std::string& layer,
                         float fontSize = 0.45f);

// A child object at pos with an on/off switch bound to handler, drawn with the on and off art
// (taking presses at least kThumb across).
platform::Toggle& toggle(platform::GameObject& parent, std::string name, std::string handler,
                         glm::vec2 pos, std::function<void(bool)> onChange, const std::string& layer);

}  // namespace velmora::ui
