/*
 * Adds a SaveNotice component to the root and gives it an empty label to write in, placed for
 * landscape and portrait.
 */
#include "app/scenes/SaveNoticeLayout.h"

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "game/hud/SaveNotice.h"
#include "platform/GameObject.h"
#include "platform/Placement.h"

namespace velmora {

void buildSaveNotice(platform::GameObject& root, glm::vec2 portraitAt) {
  auto& notice = root.addComponent<SaveNotice>();
  platform::TextLabel& text = ui::label(root, "SaveNoticeText", "", {0.0f, 4.15f},
                                        {0.3f, {15.0f, 0.5f}, art::kCream, platform::TextAlign::Center, true}, "UI");
  // Above every window: it is said whatever is open.
  text.sortingOrder = 100;
  // In portrait the box narrows from 15 to 8.6, where a long message needs more lines.
  text.wrap = true;
  platform::placeInPortrait(text.gameObject(), platform::Pose(portraitAt, platform::ViewEdge::Top).withSize({8.6f, 0.5f}));
  notice.Text = &text;
}

}  // namespace velmora
