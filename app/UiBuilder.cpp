/*
 * Assembles interface objects in layers: childAt places a child object, label and image each put
 * one component on such a child, and veil, button and toggle start from image and add their
 * behaviour to the same object. Nothing is kept here; the returned references point at components
 * on the scene's objects, which callers may go on adjusting.
 */
#include "app/UiBuilder.h"

#include <string>

#include "app/Art.h"
#include "game/screens/ToggleLook.h"
#include "platform/Scene.h"

namespace velmora::ui {
namespace {

// pos is local to the parent, so the child follows wherever the parent is placed.
platform::GameObject& childAt(platform::GameObject& parent, std::string name, glm::vec2 pos) {
  platform::GameObject& o = parent.scene().createObject(std::move(name), &parent);
  o.transform().localPosition = glm::vec3(pos, 0.0f);
  return o;
}

}  // namespace

platform::TextLabel& label(platform::GameObject& parent, std::string name, std::string text,
                           glm::vec2 pos, const LabelStyle& style, const std::string& layer) {
  platform::GameObject& o = childAt(parent, std::move(name), pos);
  auto& l = o.addComponent<platform::TextLabel>();
  l.text = std::move(text);
  l.fontSize = style.fontSize;
  l.box = style.box;
  l.color = style.color;
  l.align = style.align;
  l.bold = style.bold;
  l.sortingLayer = layer;
  return l;
}

platform::Image& image(platform::GameObject& parent, std::string name, platform::SpriteRef sprite,
                       glm::vec2 pos, const std::string& layer) {
  platform::GameObject& o = childAt(parent, std::move(name), pos);
  auto& img = o.addComponent<platform::Image>();
  // Read before the move below empties the pointer; a null sprite gives a 1 by 1 image.
  img.size = sprite ? sprite->size : glm::vec2(1.0f);
  img.sprite = std::move(sprite);
  img.sortingLayer = layer;
  return img;
}

platform::ModalBlocker& veil(platform::GameObject& parent, float alpha, const std::string& layer) {
  platform::Image& img = image(parent, "Backdrop", platform::makeSprite("", kCoversAnyView, {0.0f, 0.0f, 0.0f, alpha}),
                               {0.0f, 0.0f}, layer);
  return img.gameObject().addComponent<platform::ModalBlocker>();
}

platform::Button& button(platform::GameObject& parent, std::string name, std::string handler,
                         std::string caption, glm::vec2 pos, platform::SpriteRef sprite,
                         std::function<void()> onClick, const std::string& layer, float fontSize) {
  // The size and the caption's name are taken first, because sprite and name are both moved into
  // image.
  const glm::vec2 size = sprite ? sprite->size : glm::vec2(1.0f);
  const std::string captionName = name + "Label";
  platform::Image& img = image(parent, std::move(name), std::move(sprite), pos, layer);
  platform::GameObject& o = img.gameObject();
  auto& b = o.addComponent<platform::Button>();
  b.size = size;
  // The house ad's close button, asked for at 0.9 by 0.9, takes presses over 1.05 by 1.05.
  b.minimumHit = glm::vec2(kThumb);
  b.handler = std::move(handler);
  b.onClick = std::move(onClick);
  LabelStyle style;
  style.fontSize = fontSize;
  style.box = size;
  style.color = art::kWhite;
  style.bold = true;
  // Made even for an empty caption, so a button has its label child either way.
  label(o, captionName, std::move(caption), {0.0f, 0.0f}, style, layer);
  return b;
}

platform::Toggle& toggle(platform::GameObject& parent, std::string name, std::string handler,
                         glm::vec2 pos, std::function<void(bool)> onChange, const std::string& layer) {
  platform::SpriteRef off = art::ui("toggle_off.svg", {1.6f, 0.8f}, {0.45f, 0.45f, 0.5f, 1.0f});
  // Passes a copy of off, which is still needed below for the switch's size and for the look; only
  // its last use moves it.
  platform::Image& img = image(parent, std::move(name), off, pos, layer);
  platform::GameObject& o = img.gameObject();
  auto& t = o.addComponent<platform::Toggle>();
  t.size = off->size;
  t.minimumHit = glm::vec2(kThumb);
  t.handler = std::move(handler);
  t.onValueChanged = std::move(onChange);
  auto& look = o.addComponent<ToggleLook>();
  // Takes the off art's size, so both states are asked for at the same dimensions.
  look.on = art::ui("toggle_on.svg", off->size, art::kGold);
  look.off = std::move(off);
  return t;
}

}  // namespace velmora::ui
