// The help's pages on the real game screen: the pays follow the bet, the paylines are drawn
// from the machine file, and the return shown is the machine file's, at the player's bet.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "app/Art.h"
#include "app/run/SceneQuery.h"
#include "engine/machinefile/MachineFile.h"
#include "game/screens/HelpWindow.h"
#include "platform/Image.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

// A missing label comes back as a text naming it, so the comparison fails with a readable message
// instead of dereferencing null.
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
  // Each pay is five times the one at a bet of 1: 1,400 becomes 7,000, 350 becomes 1,750 and 80
  // becomes 400. No frame runs after the second CLICK_Help, so opening the window must itself
  // refresh the texts.
  EXPECT_EQ(labelText(g, "Pays0"), "5 - 7,000\n4 - 1,750\n3 - 400");
  EXPECT_EQ(labelText(g, "ScatterPays0"), "3 - 10     4 - 50     5 - 250");  // Free Spins
}

TEST(HelpPages, EveryPaylineIsDrawnWhereItLiesOnTheReels) {
  GameScreen g;
  const slots::Slot& slot = *g.slot;
  for (std::size_t l = 0; l < slot.definition().lines.size(); ++l) {
    for (int reel = 0; reel < slot.definition().numberOfReels; ++reel) {
      for (int row = 0; row < 3; ++row) {
        // Lines are numbered from 1 in the names but reels and rows from 0, so the first line's
        // top left cell is Line1Cell0_0.
        const std::string name = "Line" + std::to_string(l + 1) + "Cell" + std::to_string(reel) + "_" + std::to_string(row);
        // The help is not opened in this test, so the cells have to be found while their window is
        // hidden.
        platform::GameObject* cell = g.stage.scene().find(name, true);
        ASSERT_NE(cell, nullptr) << name;
        // Stored positions count the hidden rows at the top of the reel. With an indent of 1,
        // position 2 is visible row 1, and only that cell of the reel may be gold.
        const bool lit = slot.definition().lines[l].positions[static_cast<std::size_t>(reel)] - slot.definition().reelIndent == row;
        EXPECT_EQ(cell->getComponent<platform::Image>()->sprite->fallbackColor == art::kGold, lit) << name;
      }
    }
  }
}

// The return page states the machine file's figures (held against the calculation by the
// engine's StatedReturn tests), names the player's bet, and the par sheet states the same.
TEST(HelpPages, TheReturnPageStatesTheMachinesFiguresAtThePlayersBet) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  const auto loaded =
      slots::loadMachineFile(std::string(VELMORA_SOURCE_DIR) + "/assets/machines/tamberlyn.json", catalogue);
  // The figures are optional in a machine file, so their presence is asserted before they are
  // dereferenced.
  ASSERT_TRUE(loaded && loaded.machine->returnFigures);
  const slots::ReturnFigures& f = *loaded.machine->returnFigures;
  const std::string whole = fmt::format("{:.2f}%", f.wholeGame);

  GameScreen g;
  while (g.credits->betPerLine != 5) g.controller->CLICK_RaiseBet();
  g.controller->CLICK_Help();
  EXPECT_EQ(labelText(g, "ReturnFigure"), whole);
  EXPECT_EQ(labelText(g, "ReturnAtBet"), "At your bet of 5 a line, as at every bet");
  const std::string parts = labelText(g, "ReturnParts");
  // Looks for each share as text with two decimals, so 7.5 must read "7.50%". Wording and order on
  // the page stay free.
  for (const double part : {f.baseGame, f.freeSpins, f.bonusGame, f.jackpots}) {
    EXPECT_NE(parts.find(fmt::format("{:.2f}%", part)), std::string::npos) << parts;
  }
  EXPECT_NE(parts.find(fmt::format("{:.1f}% of spins pay", f.hitFrequency)), std::string::npos) << parts;
  const std::string explanation = labelText(g, "ReturnText");
  EXPECT_EQ(explanation.find("independent"), std::string::npos) << "each reel keeps the cells it showed";
  EXPECT_NE(explanation.find(fmt::format("{:.1f}% of the time right after it showed there, against {:.1f}%",
                                         f.keptCells.afterShown, f.keptCells.afterNotShown)),
            std::string::npos)
      << explanation;

  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/docs/MATH.md");
  std::stringstream sheet;
  sheet << in.rdbuf();
  // An unreadable sheet gives an empty text and fails here too. The sentence is matched literally,
  // so rewording it in the document breaks this test.
  EXPECT_NE(sheet.str().find("The help shows " + whole), std::string::npos) << "docs/MATH.md states another return";
}

}  // namespace
}  // namespace velmora
