#include "app/scenes/HistoryWindowLayout.h"

#include <algorithm>
#include <string>

#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "game/screens/HistoryWindow.h"
#include "platform/AudioSource.h"
#include "platform/Prefab.h"
#include "platform/Scene.h"

namespace velmora {
namespace {

constexpr const char* kLayer = "Windows";
constexpr float kCell = 0.8f;
constexpr glm::vec2 kGridCentre{-2.75f, 0.05f};
constexpr float kTextX = 3.05f;  // the middle of the right-hand column
const ui::LabelStyle kFigure{0.27f, {5.4f, 0.4f}, art::kCream, platform::TextAlign::Left};

void gridDrawing(platform::GameObject& page, HistoryWindow& history, const slots::SlotConfig& slot) {
  const int reels = slot.numberOfReels;
  const int rows = slot.reelHeight - 2 * slot.reelIndent;
  ui::image(page, "GridBack",
            platform::makeSprite("", {kCell * static_cast<float>(reels) + 0.2f, kCell * static_cast<float>(rows) + 0.2f},
                                 {0.03f, 0.06f, 0.16f, 1.0f}),
            kGridCentre, kLayer);
  history.Cells.assign(static_cast<std::size_t>(std::max(reels, 0)), {});
  history.Marks.assign(history.Cells.size(), {});
  for (int reel = 0; reel < reels; ++reel) {
    for (int row = 0; row < rows; ++row) {
      const glm::vec2 at{kGridCentre.x + kCell * (static_cast<float>(reel) - static_cast<float>(reels - 1) / 2.0f),
                         kGridCentre.y - kCell * (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f)};
      const std::string cell = std::to_string(reel) + "_" + std::to_string(row);
      platform::Image& mark = ui::image(page, "WinMark" + cell,
                                        platform::makeSprite("", {kCell - 0.04f, kCell - 0.04f}, art::kGold), at, kLayer);
      history.Marks[static_cast<std::size_t>(reel)].push_back(&mark.gameObject());
      platform::Image& symbol =
          ui::image(page, "Cell" + cell, platform::makeSprite("", {kCell - 0.12f, kCell - 0.12f}, art::kNavy), at, kLayer);
      symbol.sortingOrder = 1;
      history.Cells[static_cast<std::size_t>(reel)].push_back(&symbol);
    }
  }
}

std::vector<platform::SpriteRef> symbolArt(const slots::SlotConfig& slot) {
  std::vector<platform::SpriteRef> out;
  for (const platform::Prefab* prefab : slot.symbolPrefabs) {
    out.push_back(prefab ? platform::makeSprite("art/symbols/" + prefab->name + ".svg", {kCell - 0.12f, kCell - 0.12f},
                                                art::kNavy)
                         : nullptr);
  }
  return out;
}

platform::TextLabel& figure(platform::GameObject& page, const char* name, float y, const ui::LabelStyle& style = kFigure) {
  return ui::label(page, name, "", {kTextX, y}, style, kLayer);
}

platform::Button& arrow(platform::GameObject& parent, const char* name, const char* handler, bool left, glm::vec2 at,
                        float size, std::function<void()> onClick) {
  return ui::button(parent, name, handler, "", at,
                    art::game(left ? "arrow_left.svg" : "arrow_right.svg", {size, size}, art::kRed), std::move(onClick),
                    kLayer);
}

}  // namespace

platform::GameObject& buildHistoryWindow(platform::GameObject& root, const slots::MachineDefinition& machine) {
  platform::GameObject& window = root.scene().createObject("HistoryWindow", &root);
  window.addComponent<platform::AudioSource>();
  auto& history = window.addComponent<HistoryWindow>();
  history.SOUND_Click = art::clip("click.wav");
  history.SymbolArt = symbolArt(machine.slot);

  ui::veil(window, 0.55f, kLayer);  // the window is modal
  ui::image(window, "Frame", art::game("help_frame.svg", {12.6f, 8.1f}), {0.0f, 0.0f}, kLayer);
  ui::label(window, "HistoryTitle", "GAME HISTORY", {0.0f, 3.42f},
            {0.38f, {3.6f, 0.5f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);
  history.EmptyText = &ui::label(window, "HistoryEmptyText", "No games played yet.", {0.0f, 0.3f},
                                 {0.36f, {8.0f, 0.6f}, art::kCream}, kLayer);

  platform::GameObject& page = window.scene().createObject("HistoryPage", &window);
  history.Page = &page;
  // A game's spins; a bonus's page has none.
  platform::GameObject& spins = window.scene().createObject("HistorySpinPart", &page);
  history.SpinPart = &spins;
  gridDrawing(spins, history, machine.slot);
  history.SpinText = &ui::label(spins, "HistorySpinText", "", {kGridCentre.x, 1.65f},
                                {0.27f, {4.2f, 0.4f}, art::kGold, platform::TextAlign::Center, true}, kLayer);
  arrow(spins, "ButtonHistorySpinBack", "CLICK_HistorySpinBack", true, {kGridCentre.x - 1.0f, -1.6f}, 0.55f,
        [&history] { history.CLICK_HistorySpinBack(); });
  arrow(spins, "ButtonHistorySpinOn", "CLICK_HistorySpinOn", false, {kGridCentre.x + 1.0f, -1.6f}, 0.55f,
        [&history] { history.CLICK_HistorySpinOn(); });

  history.GameText = &figure(page, "HistoryGameText", 2.55f, {0.32f, {5.4f, 0.45f}, art::kGold, platform::TextAlign::Left, true});
  history.TimeText = &figure(page, "HistoryTimeText", 2.1f);
  history.BetText = &figure(page, "HistoryBetText", 1.7f);
  history.BalanceText = &figure(page, "HistoryBalanceText", 1.3f);
  history.WonText = &figure(page, "HistoryWonText", 0.9f);
  history.WinsText = &figure(spins, "HistoryWinsText", -0.35f, {0.22f, {5.4f, 1.8f}, art::kWhite, platform::TextAlign::Left});
  history.BonusText = &figure(page, "HistoryBonusText", -1.6f, {0.24f, {5.4f, 0.7f}, art::kGold, platform::TextAlign::Left});

  arrow(window, "ButtonHistoryNewer", "CLICK_HistoryNewer", true, {-5.5f, -3.35f}, 0.8f,
        [&history] { history.CLICK_HistoryNewer(); });
  arrow(window, "ButtonHistoryOlder", "CLICK_HistoryOlder", false, {5.5f, -3.35f}, 0.8f,
        [&history] { history.CLICK_HistoryOlder(); });
  ui::button(window, "ButtonHistoryClose", "CLICK_HistoryClose", "", {5.85f, 3.6f},
             art::ui("close_button.svg", {0.7f, 0.7f}, art::kRed), [&history] { history.CLICK_HistoryClose(); }, kLayer);
  return window;
}

}  // namespace velmora
