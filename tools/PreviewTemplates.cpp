#include "tools/PreviewTemplates.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/machine/SlotSymbol.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace slotsim {
namespace {

namespace fs = std::filesystem;

// The size of a cell: the engine's placeholders are one unit too, so art and placeholders mix.
constexpr float kCell = 1.0f;
// Boxes stand a little proud of the cell so that their frame rings the symbol.
constexpr float kBox = 1.04f;
// Shown only if a picture fails to load: a dark tile, which reads as a gap rather than a symbol.
constexpr glm::vec4 kMissingArt{0.08f, 0.15f, 0.31f, 1.0f};

platform::SpriteRenderer& addSprite(platform::GameObject& root, const std::string& file, float size, const char* layer,
                                    int order) {
  auto& renderer = root.addComponent<platform::SpriteRenderer>();
  renderer.sprite = platform::makeSprite(file, {size, size}, kMissingArt);
  renderer.sortingLayer = layer;
  renderer.sortingOrder = order;
  return renderer;
}

// The pictures of a folder under the assets, by name, in name order.
std::vector<std::string> svgNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

void addPreviewTemplates(slots::TemplateCatalogue& catalogue, const fs::path& assetsDir) {
  const std::vector<std::string> symbols = svgNames(assetsDir / "art" / "symbols");
  for (const std::string& name : symbols) {
    catalogue.add(platform::Prefab(name, [file = "art/symbols/" + name + ".svg"](platform::GameObject& root) {
      // The reels measure a cell by the sprite on the symbol's root.
      addSprite(root, file, kCell, "Symbols", 0);
      root.addComponent<slots::SlotSymbol>();
    }));
  }
  // The win box over the line box where both ring one cell.
  const std::pair<const char*, int> boxes[] = {{"winbox", 1}, {"linebox", 0}};
  for (const auto& box : boxes) {
    const char* name = box.first;
    const int order = box.second;
    const std::string file = std::string("art/machine/") + name + ".svg";
    const bool taken = std::find(symbols.begin(), symbols.end(), name) != symbols.end();
    if (taken || !fs::is_regular_file(assetsDir / file)) continue;
    catalogue.add(platform::Prefab(name, [file, order](platform::GameObject& root) {
      addSprite(root, file, kBox, "Wins", order);
    }));
  }
}

}  // namespace slotsim
