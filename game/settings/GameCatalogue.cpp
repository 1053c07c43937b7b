/*
 * Builds the templates for the reel symbols and the win and line boxes, and adds them to the
 * catalogue it is given. Each template pairs a name with a function that dresses the root object
 * it is handed, and the sprites are made through one helper.
 */
#include "game/settings/GameCatalogue.h"

#include <string>

#include "engine/machine/SlotSymbol.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace velmora {
namespace {

// Drawn while an art file cannot be loaded: the tile's navy, so a missing symbol reads as a gap.
constexpr glm::vec4 kTileColour{0.08f, 0.15f, 0.31f, 1.0f};
constexpr glm::vec4 kBoxColour{0.95f, 0.71f, 0.2f, 0.35f};

platform::SpriteRenderer& sprite(platform::GameObject& object, const std::string& file, float size,
                                 glm::vec4 fallback, const char* layer, int order = 0) {
  auto& renderer = object.addComponent<platform::SpriteRenderer>();
  renderer.sprite = platform::makeSprite(file, {size, size}, fallback);
  renderer.sortingLayer = layer;
  renderer.sortingOrder = order;
  return renderer;
}

platform::Prefab symbolTemplate(std::string_view name) {
  // The path is built here and captured by value, because name is only a view and may be gone when
  // the function runs; "bat" gives art/symbols/bat.svg.
  return platform::Prefab(std::string(name), [file = "art/symbols/" + std::string(name) + ".svg"](platform::GameObject& root) {
    // The reels measure a cell by the sprite on the symbol's root.
    sprite(root, file, kSymbolSize, kTileColour, "Symbols");
    root.addComponent<platform::Animator>();
    root.addComponent<slots::SlotSymbol>();
    // The tile hangs on a child object, which leaves the root with the symbol's own sprite alone.
    platform::GameObject& tile = root.scene().createObject("Tile", &root);
    sprite(tile, "art/symbols/symbol_bg.svg", kSymbolSize, kTileColour, "Reels");
  });
}

platform::Prefab boxTemplate(const char* name, int order) {
  return platform::Prefab(name, [file = "art/machine/" + std::string(name) + ".svg", order](platform::GameObject& root) {
    // Slightly larger than the cell: 1.45 * 1.04 is about 1.51, some 0.03 beyond the symbol on
    // each side.
    sprite(root, file, kSymbolSize * 1.04f, kBoxColour, "Wins", order);
  });
}

}  // namespace

void addGameTemplates(slots::TemplateCatalogue& catalogue) {
  for (std::string_view name : kSymbolTemplates) catalogue.add(symbolTemplate(name));
  catalogue.add(boxTemplate("winbox", 1));
  catalogue.add(boxTemplate("linebox", 0));
}

}  // namespace velmora
