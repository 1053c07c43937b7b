// The help's pages on the real game screen: the pays follow the bet, the paylines are drawn
// from the machine file, and the return shown is the par sheet's.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/Art.h"
#include "app/run/SceneQuery.h"
#include "game/screens/HelpWindow.h"
#include "platform/Image.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

std::string labelText(GameScreen& g, std::string_view name) {
  const platform::TextLabel* l = query::label(g.stage.scene(), name);
  return l ? l->text : "(no label " + std::string(name) + ")";
}

TEST(HelpPages, ThePaysFollowTheBet) {
  GameScreen g;
  g.controller->CLICK_Help();
  g.stage.frame(testing::kDt);
  EXPECT_EQ(labelText(g, "BetNote"), "Pays for a bet of 1 per line");
  EXPECT_EQ(labelText(g, "Pays0"), "5 - 1,400\n4 - 350\n3 - 80");  // Baseball
  g.controller->parts.windows.HelpWindow->getComponent<HelpWindow>()->CLICK_Close();
  while (g.credits->betPerLine != 5) g.controller->CLICK_RaiseBet();
  g.controller->CLICK_Help();
  EXPECT_EQ(labelText(g, "BetNote"), "Pays for a bet of 5 per line");
  EXPECT_EQ(labelText(g, "Pays0"), "5 - 7,000\n4 - 1,750\n3 - 400");
  EXPECT_EQ(labelText(g, "ScatterPays0"), "3 - 10     4 - 50     5 - 250");  // Free Spins
}

TEST(HelpPages, EveryPaylineIsDrawnWhereItLiesOnTheReels) {
  GameScreen g;
  const slots::Slot& slot = *g.slot;
  for (std::size_t l = 0; l < slot.definition().lines.size(); ++l) {
    for (int reel = 0; reel < slot.definition().numberOfReels; ++reel) {
      for (int row = 0; row < 3; ++row) {
        const std::string name = "Line" + std::to_string(l + 1) + "Cell" + std::to_string(reel) + "_" + std::to_string(row);
        platform::GameObject* cell = g.stage.scene().find(name, true);
        ASSERT_NE(cell, nullptr) << name;
        const bool lit = slot.definition().lines[l].positions[static_cast<std::size_t>(reel)] - slot.definition().reelIndent == row;
        EXPECT_EQ(cell->getComponent<platform::Image>()->sprite->fallbackColor == art::kGold, lit) << name;
      }
    }
  }
}

// The figure lives in the machine file; the par sheet's table of the whole game's return by bet
// must give the same range, so the two cannot drift apart.
TEST(HelpPages, TheReturnShownIsTheParSheetsRange) {
  GameScreen g;
  const std::string shown = labelText(g, "ReturnFigure");
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/docs/MATH.md");
  std::stringstream text;
  text << in.rdbuf();
  std::string row;
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with("| Whole game, jackpots at restart values |") && line.find("% |") != std::string::npos &&
        std::count(line.begin(), line.end(), '%') > 2)
      row = line;
  }
  ASSERT_FALSE(row.empty()) << "docs/MATH.md has no row of the whole game's return by bet";
  std::vector<double> figures;
  const std::regex percent(R"(([0-9]+\.[0-9]+)%)");
  for (auto it = std::sregex_iterator(row.begin(), row.end(), percent); it != std::sregex_iterator(); ++it)
    figures.push_back(std::stod((*it)[1]));
  const auto [low, high] = std::minmax_element(figures.begin(), figures.end());
  char expected[64];
  std::snprintf(expected, sizeof expected, "%.2f%% to %.2f%%", *low, *high);
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace velmora
