/*
 * Checks how a catalogue answers lookups by name: a template that was added comes back as the very
 * same object, and in placeholder mode an unknown name yields a template that is made on first
 * request and kept. Templates are compared by address, so an equal copy would not pass. The
 * placeholder test also instantiates each template in a scene and reads sprite, size and colour
 * off that copy.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/machine/SlotSymbol.h"
#include "engine/machinefile/TemplateCatalogue.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Stage.h"

namespace slots {
namespace {

TEST(TemplateCatalogue, FindsWhatWasAddedByName) {
  TemplateCatalogue catalogue;
  const platform::Prefab& ball = catalogue.add(platform::Prefab("ball", [](platform::GameObject&) {}));
  EXPECT_EQ(catalogue.find("ball"), &ball);
  EXPECT_EQ(catalogue.find("Ball"), nullptr);
  EXPECT_EQ(catalogue.find("bat"), nullptr);
  EXPECT_THROW(catalogue.add(platform::Prefab("ball", [](platform::GameObject&) {})), std::invalid_argument);
  EXPECT_EQ(catalogue.find("ball"), &ball);  // the refused duplicate changed nothing
}

TEST(TemplateCatalogue, PlaceholdersAreSymbolsWithAColourOfTheirName) {
  platform::Stage stage;
  platform::Scene& scene = stage.openEmptyScene("Catalogue");
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const platform::Prefab* ball = catalogue.find("ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(catalogue.find("ball"), ball);  // made once, then the same template

  auto colourOf = [&scene](const platform::Prefab& prefab) {
    platform::GameObject& copy = scene.instantiate(prefab);
    EXPECT_NE(copy.getComponent<SlotSymbol>(), nullptr);
    const auto* renderer = copy.getComponent<platform::SpriteRenderer>();
    EXPECT_NE(renderer, nullptr);
    // A lambda that returns a value cannot use ASSERT_NE, so the null case leaves by hand. The -1
    // it returns is no real colour, and the alpha check on ballColour fails on it too.
    if (!renderer || !renderer->sprite) return glm::vec4(-1.0f);
    EXPECT_EQ(renderer->sprite->file, "");
    EXPECT_EQ(renderer->boundsSize(), glm::vec2(1.0f, 1.0f));
    return renderer->sprite->fallbackColor;
  };
  const glm::vec4 ballColour = colourOf(*ball);
  EXPECT_EQ(ballColour.a, 1.0f);
  std::vector<glm::vec4> colours;
  for (const char* name : {"ball", "bat", "glove", "cap", "wild", "scatter", "winbox", "linebox"}) {
    const glm::vec4 c = colourOf(*catalogue.find(name));
    // Each colour is compared with those before it, so the eight names give 28 pairs that must all
    // differ.
    for (const glm::vec4& seen : colours) EXPECT_NE(c, seen) << name;
    colours.push_back(c);
  }

  // The colour comes from the name alone: another catalogue, asked in another order, agrees.
  TemplateCatalogue other(TemplateCatalogue::Mode::Placeholders);
  other.find("glove");
  EXPECT_EQ(colourOf(*other.find("ball")), ballColour);
}

TEST(TemplateCatalogue, RegisteredTemplatesComeBeforePlaceholders) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const platform::Prefab& ball = catalogue.add(platform::Prefab("ball", [](platform::GameObject&) {}));
  EXPECT_EQ(catalogue.find("ball"), &ball);
}

}  // namespace
}  // namespace slots
