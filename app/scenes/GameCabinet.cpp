#include "app/scenes/GameCabinet.h"

#include <string>

#include "app/scenes/GameArt.h"
#include "app/scenes/GameLayout.h"
#include "game/settings/GameCatalogue.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace velmora {
namespace {

// The inside of the cabinet, behind the reels: the reels are narrower than the window and stand
// apart, and the stadium must not show between them.
constexpr glm::vec4 kWindowBack{0.02f, 0.04f, 0.11f, 1.0f};
constexpr glm::vec2 kWindowPixels{1440.0f, 740.0f};  // the cabinet art's open window

void sprite(platform::GameObject& parent, std::string name, platform::SpriteRef art, glm::vec2 at,
            const char* layer, int order) {
  platform::GameObject& o = parent.scene().createObject(std::move(name), &parent);
  o.transform().localPosition = glm::vec3(at, 0.0f);
  auto& renderer = o.addComponent<platform::SpriteRenderer>();
  renderer.sprite = std::move(art);
  renderer.sortingLayer = layer;
  renderer.sortingOrder = order;
}

}  // namespace

void buildCabinet(platform::GameObject& parent, const slots::MachineDefinition& machine) {
  const slots::SlotConfig& slot = machine.slot;
  const float pitchX = kSymbolSize * (1.0f + slot.horizontalReelPaddingPercent / 100.0f);
  const float pitchY = kSymbolSize * (1.0f + slot.verticalSymbolPaddingPercent / 100.0f);
  const int visibleRows = slot.reelHeight - 2 * slot.reelIndent;
  const glm::vec2 frameSize{kSymbolSize * 1.125f, pitchY * static_cast<float>(visibleRows) + 0.15f};
  // Over the screen's background (order 0), under the reels' tiles.
  sprite(parent, "ReelWindow", platform::makeSprite("", kWindowPixels * layout::kCabinetPixel, kWindowBack),
         layout::kMachine, "Background", 1);
  // The reels stand as the machine lays them out: one pitch apart around its centre.
  for (int i = 0; i < slot.numberOfReels; ++i) {
    const float x = layout::kMachine.x + static_cast<float>(i - slot.numberOfReels / 2) * pitchX;
    sprite(parent, "ReelFrame" + std::to_string(i + 1), art::machine("reel_frame.svg", frameSize, {0.0f, 0.0f, 0.0f, 0.0f}),
           {x, layout::kMachine.y}, layout::kOverReels, layout::kReelFrameOrder);
  }
  sprite(parent, "Cabinet",
         art::machine("cabinet_frame.svg", {1600.0f * layout::kCabinetPixel, 1000.0f * layout::kCabinetPixel},
                      {0.0f, 0.0f, 0.0f, 0.0f}),
         layout::kCabinet, layout::kOverReels, layout::kCabinetOrder);
}

}  // namespace velmora
