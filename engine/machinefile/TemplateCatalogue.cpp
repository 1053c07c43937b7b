/*
 * Looks templates up by name and, in placeholder mode, makes one for a name that is not registered
 * yet. Such a template is stored through the same add as the others, so a second lookup of the
 * name returns the stored one instead of building another. Its colour depends on a hash of the
 * name alone.
 */
#include "engine/machinefile/TemplateCatalogue.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <glm/glm.hpp>

#include "engine/machine/SlotSymbol.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

namespace slots {

namespace {

// FNV-1a: unlike std::hash, the same on every platform and run, so a placeholder keeps its
// colour everywhere.
std::uint32_t stableHash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  // Bytes are read as unsigned: plain char is signed on some platforms, and a non-ASCII byte would
  // then hash differently there.
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// A bright, opaque colour: the hue from the name, saturation and value varied a little too so
// that names with close hues still differ.
glm::vec4 placeholderColour(std::string_view name) {
  const std::uint32_t h = stableHash(name);
  // The low 16 bits give a hue from 0 up to but not including 6: 0x4000 gives 1.5, so case 1 with
  // x at half the chroma.
  const float hue = static_cast<float>(h & 0xFFFFu) / 65536.0f * 6.0f;
  const float saturation = 0.55f + 0.4f * static_cast<float>((h >> 16) & 0xFFu) / 255.0f;
  const float value = 0.7f + 0.3f * static_cast<float>((h >> 24) & 0xFFu) / 255.0f;
  const float chroma = value * saturation;
  const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
  const float m = value - chroma;
  glm::vec3 rgb;
  switch (static_cast<int>(hue)) {
    case 0: rgb = {chroma, x, 0.0f}; break;
    case 1: rgb = {x, chroma, 0.0f}; break;
    case 2: rgb = {0.0f, chroma, x}; break;
    case 3: rgb = {0.0f, x, chroma}; break;
    case 4: rgb = {x, 0.0f, chroma}; break;
    default: rgb = {chroma, 0.0f, x}; break;
  }
  return {rgb + m, 1.0f};
}

platform::Prefab placeholder(std::string name) {
  // Must come before the name is moved into the prefab.
  const glm::vec4 colour = placeholderColour(name);
  return platform::Prefab(std::move(name), [colour](platform::GameObject& root) {
    root.addComponent<SlotSymbol>();
    root.addComponent<platform::SpriteRenderer>().sprite = platform::makeSprite("", {1.0f, 1.0f}, colour);
  });
}

}  // namespace

const platform::Prefab& TemplateCatalogue::add(platform::Prefab prefab) {
  if (prefabs_.contains(prefab.name)) {
    throw std::invalid_argument("template catalogue: a template named \"" + prefab.name + "\" is already registered");
  }
  auto owned = std::make_unique<platform::Prefab>(std::move(prefab));
  const platform::Prefab& ref = *owned;
  // The key is copied from the heap object, which stays put when its pointer moves into the map,
  // so ref remains valid.
  prefabs_.emplace(ref.name, std::move(owned));
  return ref;
}

const platform::Prefab* TemplateCatalogue::find(std::string_view name) {
  if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second.get();
  if (mode_ == Mode::Strict) return nullptr;
  return &add(placeholder(std::string(name)));
}

}  // namespace slots
