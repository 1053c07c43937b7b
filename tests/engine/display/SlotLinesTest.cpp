/*
 * Checks how paylines become line renderers and how they are switched on and off. Each test
 * prepares a definition of five reels and 20 lines, puts it on a stage, and reads the objects the
 * line display made: a container, a holder for each payline, and the renderers under each holder.
 * The lines are drawn while the machine is being built, so colours, widths and faulty rows have to
 * be set in the definition beforehand. After that, showing and hiding only changes which holders
 * are active.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/MachineOnStage.h"
#include "platform/LineRenderer.h"
#include "platform/services/Log.h"

namespace slots {
namespace {

using testing::MachineOnStage;
using testing::plainMachine;
using testing::rowLine;

// Five reels and 20 paylines: line L along visible row (L + 1) % 3 (line 0 is the centre row),
// but the last one a zigzag.
MachineDefinition linesMachine(TemplateCatalogue& catalogue) {
  MachineDefinition m = plainMachine(catalogue, 5, 3);
  for (int l = 0; l < 19; ++l) m.slot.lines.push_back(rowLine(m, (l + 1) % 3));
  // Payline positions are one higher than visible rows, so 1, 2, 3 are the top, centre and bottom
  // rows: the line runs down to the bottom on the middle reel and back up.
  m.slot.lines.push_back(Payline{{1, 2, 3, 2, 1}});
  return m;
}

// Collects a holder's renderers in child order, which callers rely on when they index them.
// Cutting the first four letters from a holder's name leaves its number, so the children of
// "Line7" must be called "Line_7".
std::vector<platform::LineRenderer*> renderersOf(platform::GameObject& holder) {
  std::vector<platform::LineRenderer*> renderers;
  for (std::size_t i = 0; i < holder.childCount(); ++i) {
    EXPECT_EQ(holder.child(i).name, "Line_" + holder.name.substr(4));
    renderers.push_back(holder.child(i).getComponent<platform::LineRenderer>());
  }
  return renderers;
}

TEST(SlotLines, DrawsEachPaylineThroughTheCellsItCrosses) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(linesMachine(catalogue));
  ASSERT_NE(m.lines->lineContainer, nullptr);
  EXPECT_EQ(m.lines->lineContainer->name, "Lines");
  EXPECT_EQ(m.lines->lineContainer->parent(), &m.object);
  ASSERT_EQ(m.lines->lineRenderers.size(), 20u);
  for (std::size_t l = 0; l < 20; ++l) {
    EXPECT_EQ(m.lines->lineRenderers[l]->name, "Line" + std::to_string(l));
    EXPECT_EQ(m.lines->lineRenderers[l]->parent(), m.lines->lineContainer);
    EXPECT_FALSE(m.lines->lineRenderers[l]->activeSelf());
  }

  // The copies of a line share its points and depth: forward, then reversed.
  const auto line0 = renderersOf(*m.lines->lineRenderers[0]);
  const auto line9 = renderersOf(*m.lines->lineRenderers[9]);
  ASSERT_EQ(line0.size(), 4u);
  ASSERT_EQ(line9.size(), 4u);
  // A copy of the points, used as the reference for the other three renderers and for the
  // positions checked below.
  const std::vector<glm::vec3> points = line0[0]->points;
  EXPECT_EQ(line0[1]->points, points);
  std::vector<glm::vec3> reversed(points.rbegin(), points.rend());
  EXPECT_EQ(line0[2]->points, reversed);
  EXPECT_EQ(line0[3]->points, reversed);
  for (const glm::vec3& p : points) EXPECT_FLOAT_EQ(p.z, -0.001f);
  for (const glm::vec3& p : line9[0]->points) EXPECT_FLOAT_EQ(p.z, -0.0019f);

  // Line 0 crosses row 2 (the centre) of every reel.
  ASSERT_EQ(points.size(), 7u);
  const SlotReel& first = *m.slot->reels().at(0);
  const SlotReel& last = *m.slot->reels().at(4);
  // Seven points are five cells plus one extra at either end, placed a symbol's width outside the
  // centre of the outer reels.
  EXPECT_FLOAT_EQ(points[0].x, first.transform().position().x - first.symbolWidth);
  EXPECT_FLOAT_EQ(points[6].x, last.transform().position().x + last.symbolWidth);
  for (int k = 0; k < 5; ++k) {
    const SlotReel& reel = *m.slot->reels().at(k);
    // Point 0 is the lead-in, so reel k is found at point k + 1.
    EXPECT_FLOAT_EQ(points[static_cast<std::size_t>(k) + 1].x, reel.transform().position().x);
    EXPECT_FLOAT_EQ(points[static_cast<std::size_t>(k) + 1].y, reel.symbols[2]->transform().position().y);
  }
  // The lead-in and the lead-out are level with the cell next to them, so the line enters and
  // leaves horizontally.
  EXPECT_FLOAT_EQ(points[0].y, points[1].y);
  EXPECT_FLOAT_EQ(points[6].y, points[5].y);
  EXPECT_LT(points[0].x, points[1].x);

  const auto zigzag = renderersOf(*m.lines->lineRenderers[19]);
  ASSERT_FALSE(zigzag.empty());
  ASSERT_EQ(zigzag[0]->points.size(), 7u);
  const std::vector<int> rows{1, 2, 3, 2, 1};
  for (std::size_t k = 0; k < 5; ++k) {
    const SlotReel& reel = *m.slot->reels().at(static_cast<int>(k));
    EXPECT_FLOAT_EQ(zigzag[0]->points[k + 1].y, reel.symbols[static_cast<std::size_t>(rows[k])]->transform().position().y);
  }
  // Guards the loop above: if all rows had the same height, it would pass without proving that the
  // line bends.
  EXPECT_NE(zigzag[0]->points[1].y, zigzag[0]->points[3].y);

  m.lines->createPaylines();  // already built: nothing is drawn twice
  EXPECT_EQ(m.lines->lineRenderers.size(), 20u);
  EXPECT_EQ(m.lines->lineContainer->childCount(), 20u);
}

TEST(SlotLines, GivesTheColouredLineAndItsOutlineTheirWidthsAndColours) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = linesMachine(catalogue);
  definition.lines.payLineColor1 = {1.0f, 0.8f, 0.0f, 1.0f};
  definition.lines.payLineColor2 = {1.0f, 0.4f, 0.0f, 1.0f};
  definition.lines.strokeColor = {0.0f, 0.0f, 0.5f, 1.0f};
  definition.lines.linesShader = "Glow";
  MachineOnStage m(definition);
  const auto renderers = renderersOf(*m.lines->lineRenderers[3]);
  ASSERT_EQ(renderers.size(), 4u);
  // Renderers 0 and 2 are the coloured line, forward and reversed; 1 and 3 are its outline.
  for (std::size_t i : {0u, 2u}) {
    EXPECT_FLOAT_EQ(renderers[i]->startWidth, 0.1f);
    EXPECT_FLOAT_EQ(renderers[i]->endWidth, 0.1f);
    EXPECT_EQ(renderers[i]->startColor, definition.lines.payLineColor1);
    EXPECT_EQ(renderers[i]->endColor, definition.lines.payLineColor2);
  }
  for (std::size_t i : {1u, 3u}) {
    // The outline is 0.075 wider than the line, which leaves 0.0375 of it visible on either side.
    EXPECT_FLOAT_EQ(renderers[i]->startWidth, 0.175f);
    EXPECT_FLOAT_EQ(renderers[i]->endWidth, 0.175f);
    EXPECT_EQ(renderers[i]->startColor, definition.lines.strokeColor);
    EXPECT_EQ(renderers[i]->endColor, definition.lines.strokeColor);
  }
  for (const auto* r : renderers) EXPECT_EQ(r->material, "Glow");

  // A stroke width of 0 leaves out the two outline renderers, so two of the four remain. It takes
  // a second machine to see this, since the first has already drawn its lines.
  definition.lines.strokeWidth = 0.0f;
  MachineOnStage withoutOutline(definition);
  EXPECT_EQ(renderersOf(*withoutOutline.lines->lineRenderers[3]).size(), 2u);
}

// Reads each holder's own active flag, in payline order.
std::vector<bool> shown(const SlotLines& lines) {
  std::vector<bool> out;
  for (const auto* holder : lines.lineRenderers) out.push_back(holder->activeSelf());
  return out;
}

TEST(SlotLines, ShowsTheFirstLinesAskedForAndHidesThemAll) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(linesMachine(catalogue));
  std::vector<bool> firstThree(20, false);
  std::fill_n(firstThree.begin(), 3, true);
  m.lines->displayLines(3);
  EXPECT_EQ(shown(*m.lines), firstThree);
  // Each call sets the whole selection and does not add to the last one: asking for 0 also hides
  // the three lines shown before.
  m.lines->displayLines(0);
  EXPECT_EQ(shown(*m.lines), std::vector<bool>(20, false));
  m.lines->displayLines(20);
  EXPECT_EQ(shown(*m.lines), std::vector<bool>(20, true));
  m.lines->hideLines();
  EXPECT_EQ(shown(*m.lines), std::vector<bool>(20, false));
}

TEST(SlotLines, DisabledLinesAreNeitherBuiltNorShown) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = linesMachine(catalogue);
  definition.lines.linesEnabled = false;
  MachineOnStage m(definition);
  // Asking for lines when none were built must leave everything as it is, without creating the
  // container late.
  m.lines->displayLines(5);
  EXPECT_EQ(m.lines->lineContainer, nullptr);
  EXPECT_TRUE(m.lines->lineRenderers.empty());
  EXPECT_EQ(m.object.findChild("Lines"), nullptr);
}

TEST(SlotLines, ALineOffTheReelsIsReportedAndDrawsNothing) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = linesMachine(catalogue);
  // Index 4 and index 3 appear in the message as payline 5 and reel 4, because it counts from one.
  definition.slot.lines[4].positions[3] = 9;
  // The capture has to exist before the machine, since the error is logged while the machine is
  // being built.
  platform::log::Capture log;
  MachineOnStage m(definition);
  EXPECT_TRUE(log.contains("ERROR: Payline 5 crosses row 9 of reel 4, which that reel does not have; it is not drawn."));
  ASSERT_EQ(m.lines->lineRenderers.size(), 20u);
  // The faulty line keeps an empty holder, so a holder's index still equals its payline's number
  // and the line after it is drawn as usual.
  EXPECT_EQ(m.lines->lineRenderers[4]->childCount(), 0u);
  EXPECT_EQ(m.lines->lineRenderers[5]->childCount(), 4u);
}

}  // namespace
}  // namespace slots
