#include "tools/PreviewLayout.h"

#include <algorithm>

#include "engine/machine/Slot.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"

namespace slotsim {
namespace {

// The reel frame's picture is 288 x 800 around an opening of 256 x 768: its rail is 1/16 of a
// cell wide on every side.
constexpr float kRail = 1.0f / 16.0f;

}  // namespace

std::optional<PreviewLayout> PreviewLayout::fit(const slots::Slot& slot) {
  const int top = slot.definition().reelIndent;
  const int bottom = slot.definition().reelHeight - 1 - slot.definition().reelIndent;
  if (slot.reels().empty() || bottom < top) return std::nullopt;

  PreviewLayout layout;
  glm::vec2 lo{0.0f}, hi{0.0f};
  for (const auto& [key, reel] : slot.reels()) {
    const auto& column = reel->symbols;
    if (reel->symbolHeight <= 0.0f || column.size() <= static_cast<std::size_t>(bottom)) return std::nullopt;
    const float x = reel->transform().position().x;
    const float topY = column[static_cast<std::size_t>(top)]->transform().position().y;
    const float bottomY = column[static_cast<std::size_t>(bottom)]->transform().position().y;
    // The opening runs half a padding beyond the outer cells, as between two cells. Neighbouring
    // frames meet rather than overlap where the reels stand closer than the picture's rails.
    const float height = topY - bottomY + reel->symbolHeight + reel->symbolPadding;
    const float width = std::min(reel->symbolWidth * (1.0f + 2.0f * kRail), reel->symbolWidth + reel->reelPadding);
    const float rail = width * kRail / (1.0f + 2.0f * kRail);
    const glm::vec2 frame{width, height + 2.0f * rail};
    const glm::vec2 opening{width - 2.0f * rail, height};
    const glm::vec2 center{x, (topY + bottomY) * 0.5f};
    layout.columns.push_back({center, frame, opening});
    // The paylines run on one cell width beyond the outer reels; the bars begin at the openings.
    const glm::vec2 reach{reel->symbolWidth, height * 0.5f};
    if (layout.columns.size() == 1) {
      lo = center - reach;
      hi = center + reach;
    } else {
      lo = glm::min(lo, center - reach);
      hi = glm::max(hi, center + reach);
    }
  }
  const glm::vec2 size = hi - lo;
  layout.zoom = std::max(size.x / kWindowSize.x, size.y / kWindowSize.y);
  layout.viewCenter = (lo + hi) * 0.5f - kWindowCenter * layout.zoom;
  layout.windowTop = (hi.y - layout.viewCenter.y) / layout.zoom;
  layout.windowBottom = (lo.y - layout.viewCenter.y) / layout.zoom;
  return layout;
}

platform::SceneView PreviewLayout::view(glm::vec4 background) const {
  return platform::SceneView{viewCenter, kDesignSize * zoom, background, std::nullopt};
}

}  // namespace slotsim
