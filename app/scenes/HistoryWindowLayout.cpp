/*
 * Builds the history window as a tree of objects and hands pointers to its parts to one
 * HistoryWindow component, which the button handlers call back into. The frame, the line for an
 * empty history and the controls for whole games hang on the window itself, a game's figures on
 * the page under it, and the drawing of a spin on a part under the page, so that each level can be
 * hidden alone. The figures and cells are made blank here.
 */
#include "app/scenes/HistoryWindowLayout.h"

#include <algorithm>
#include <string>

#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "app/scenes/WindowFrame.h"
#include "game/screens/HistoryWindow.h"
#include "platform/AudioSource.h"
#include "platform/Placement.h"
#include "platform/Prefab.h"
#include "platform/Scene.h"

namespace velmora {
namespace {

using platform::Pose;

constexpr const char* kLayer = frame::kLayer;
constexpr float kCell = 0.8f;
// Landscape: the grid at the left, the figures in a column at the right. Portrait: the figures
// over the grid, the wins under it.
constexpr glm::vec2 kGridCentre{-2.75f, 0.05f};
constexpr glm::vec2 kPortraitGridCentre{0.0f, 0.0f};
constexpr float kPortraitGridScale = 1.35f;  // the tall frame has room for a larger grid
constexpr float kTextX = 3.05f;  // the middle of the right-hand column
constexpr float kPortraitTextWidth = 7.0f;  // the column spans the reading area: its middle is 0
const ui::LabelStyle kFigure{0.28f, {5.4f, 0.4f}, art::kCream, platform::TextAlign::Left};

// Cells and Marks are filled as [reel][row], with row 0 at the top, and the positions are local to
// the grid object, so its portrait scale enlarges back, marks and symbols together. Of the reel's
// height only the rows inside the indent at both ends are drawn: a height of 5 and an indent of 1
// give 3 rows.
void gridDrawing(platform::GameObject& page, HistoryWindow& history, const slots::SlotConfig& slot) {
  const int reels = slot.numberOfReels;
  const int rows = slot.reelHeight - 2 * slot.reelIndent;
  platform::GameObject& grid = page.scene().createObject("Grid", &page);
  grid.transform().localPosition = glm::vec3(kGridCentre, 0.0f);
  platform::placeInPortrait(grid, Pose(kPortraitGridCentre).withScale(glm::vec2(kPortraitGridScale)));
  ui::image(grid, "GridBack",
            platform::makeSprite("", {kCell * static_cast<float>(reels) + 0.2f, kCell * static_cast<float>(rows) + 0.2f},
                                 {0.03f, 0.06f, 0.16f, 1.0f}),
            {0.0f, 0.0f}, kLayer);
  // A negative reel count would turn into a huge size when cast, so it is raised to 0 first; the
  // loops then do nothing and both lists stay empty.
  history.Cells.assign(static_cast<std::size_t>(std::max(reels, 0)), {});
  history.Marks.assign(history.Cells.size(), {});
  for (int reel = 0; reel < reels; ++reel) {
    for (int row = 0; row < rows; ++row) {
      // Offsets are taken from the grid's middle. With 5 reels, reel 0 is at 0.8 * (0 - 2) = -1.6
      // and reel 4 at 1.6; with 3 rows, row 0 is at 0.8 and row 2 at -0.8.
      const glm::vec2 at{kCell * (static_cast<float>(reel) - static_cast<float>(reels - 1) / 2.0f),
                         -kCell * (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f)};
      const std::string cell = std::to_string(reel) + "_" + std::to_string(row);
      platform::Image& mark = ui::image(grid, "WinMark" + cell,
                                        platform::makeSprite("", {kCell - 0.04f, kCell - 0.04f}, art::kGold), at, kLayer);
      history.Marks[static_cast<std::size_t>(reel)].push_back(&mark.gameObject());
      platform::Image& symbol =
          ui::image(grid, "Cell" + cell, platform::makeSprite("", {kCell - 0.12f, kCell - 0.12f}, art::kNavy), at, kLayer);
      // The mark shares the symbol's centre and is 0.76 wide against 0.68, so with the symbol in
      // front a gold rim of 0.04 shows round a marked cell.
      symbol.sortingOrder = 1;
      history.Cells[static_cast<std::size_t>(reel)].push_back(&symbol);
    }
  }
}

std::vector<platform::SpriteRef> symbolArt(const slots::SlotConfig& slot) {
  std::vector<platform::SpriteRef> out;
  for (const platform::Prefab* prefab : slot.symbolPrefabs) {
    // A null prefab still takes its place in the list, so an index into symbolPrefabs finds the
    // matching art; skipping it would shift the symbols after it.
    out.push_back(prefab ? platform::makeSprite("art/symbols/" + prefab->name + ".svg", {kCell - 0.12f, kCell - 0.12f},
                                                art::kNavy)
                         : nullptr);
  }
  return out;
}

// A line of the figures' column; in portrait `portraitY` high, spanning the reading area.
platform::TextLabel& figure(platform::GameObject& page, const char* name, float y, float portraitY,
                            const ui::LabelStyle& style = kFigure) {
  platform::TextLabel& l = ui::label(page, name, "", {kTextX, y}, style, kLayer);
  l.wrap = true;
  platform::placeInPortrait(l.gameObject(), Pose({0.0f, portraitY}).withSize({kPortraitTextWidth, style.box.y}));
  return l;
}

platform::Button& spinArrow(platform::GameObject& page, const char* name, const char* handler, bool left,
                            std::function<void()> onClick) {
  // The two arrows stand 1 to either side of the grid's middle. Their height is fixed and does not
  // follow the number of rows: with 3 rows the back ends at -1.25 in landscape and an arrow's top
  // is at -1.3.
  const float side = left ? -1.0f : 1.0f;
  constexpr float kBelowGrid = -1.65f;
  platform::Button& b = ui::button(page, name, handler, "", {kGridCentre.x + side, kBelowGrid},
                                   art::game(left ? "arrow_left.svg" : "arrow_right.svg", {0.7f, 0.7f}, art::kRed),
                                   std::move(onClick), kLayer);
  platform::placeInPortrait(b.gameObject(), Pose({kPortraitGridCentre.x + side, kPortraitGridCentre.y - 2.35f}));
  return b;
}

}  // namespace

platform::GameObject& buildHistoryWindow(platform::GameObject& root, const slots::MachineDefinition& machine) {
  platform::GameObject& window = root.scene().createObject("HistoryWindow", &root);
  window.addComponent<platform::AudioSource>();
  auto& history = window.addComponent<HistoryWindow>();
  history.SOUND_Click = art::clip("click.wav");
  history.SymbolArt = symbolArt(machine.slot);

  frame::build(window, "HistoryTitle", "GAME HISTORY");
  history.EmptyText = &ui::label(window, "HistoryEmptyText", "No games played yet.", {0.0f, 0.3f},
                                 {0.36f, {8.0f, 0.6f}, art::kCream}, kLayer);
  platform::placeInPortrait(history.EmptyText->gameObject(), Pose({0.0f, -1.0f}));

  platform::GameObject& page = window.scene().createObject("HistoryPage", &window);
  history.Page = &page;
  // A game's spins; a bonus's page has none.
  platform::GameObject& spins = window.scene().createObject("HistorySpinPart", &page);
  history.SpinPart = &spins;
  // What belongs to a single spin hangs under this part, the list of wins further down included,
  // so hiding it leaves the game's own figures in place.
  gridDrawing(spins, history, machine.slot);
  history.SpinText = &ui::label(spins, "HistorySpinText", "", {kGridCentre.x, 1.65f},
                                {0.28f, {4.2f, 0.4f}, art::kGold, platform::TextAlign::Center, true}, kLayer);
  platform::placeInPortrait(history.SpinText->gameObject(), Pose({kPortraitGridCentre.x, kPortraitGridCentre.y + 2.15f}));
  spinArrow(spins, "ButtonHistorySpinBack", "CLICK_HistorySpinBack", true, [&history] { history.CLICK_HistorySpinBack(); });
  spinArrow(spins, "ButtonHistorySpinOn", "CLICK_HistorySpinOn", false, [&history] { history.CLICK_HistorySpinOn(); });

  history.GameText = &figure(page, "HistoryGameText", 2.55f, 4.45f,
                             {0.32f, {5.4f, 0.45f}, art::kGold, platform::TextAlign::Left, true});
  history.TimeText = &figure(page, "HistoryTimeText", 2.1f, 4.0f);
  history.BetText = &figure(page, "HistoryBetText", 1.7f, 3.6f);
  history.BalanceText = &figure(page, "HistoryBalanceText", 1.3f, 3.2f);
  history.WonText = &figure(page, "HistoryWonText", 0.9f, 2.8f);
  // Room for several wins: the box spans 0.55 to -1.25, starting under the won amount and ending
  // just where the bonus box begins.
  history.WinsText = &figure(spins, "HistoryWinsText", -0.35f, -3.75f,
                             {0.28f, {5.4f, 1.8f}, art::kWhite, platform::TextAlign::Left});
  history.BonusText = &figure(page, "HistoryBonusText", -1.6f, -5.2f,
                              {0.28f, {5.4f, 0.7f}, art::kGold, platform::TextAlign::Left});

  // The handlers hold a reference to the component, which has to outlive the buttons.
  frame::pageArrow(window, "ButtonHistoryNewer", "CLICK_HistoryNewer", true, [&history] { history.CLICK_HistoryNewer(); });
  frame::pageArrow(window, "ButtonHistoryOlder", "CLICK_HistoryOlder", false, [&history] { history.CLICK_HistoryOlder(); });
  frame::closeButton(window, "ButtonHistoryClose", "CLICK_HistoryClose", [&history] { history.CLICK_HistoryClose(); });
  return window;
}

}  // namespace velmora
