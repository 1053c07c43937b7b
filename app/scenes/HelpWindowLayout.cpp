#include "app/scenes/HelpWindowLayout.h"

#include <string>

#include "game/screens/HelpWindow.h"
#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "platform/AudioSource.h"
#include "platform/Prefab.h"
#include "platform/Scene.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

constexpr const char* kLayer = "Windows";
constexpr int kColumns = 3;
constexpr int kPages = 2;
// The dots sit on the frame's bottom rim, under the reading area.
constexpr float kDotY = -3.31f;
constexpr float kDotSpacing = 0.43f;
constexpr float kDotSize = 0.29f;
// The notes stand at the foot of the reading area, inside it.
constexpr float kNoteY = -2.45f;
const ui::LabelStyle kHeading{0.3f, {2.6f, 0.4f}, art::kGold, platform::TextAlign::Left, true};
const ui::LabelStyle kBody{0.22f, {2.6f, 0.75f}, art::kCream, platform::TextAlign::Left};
const ui::LabelStyle kNote{0.26f, {10.5f, 0.8f}, art::kCream, platform::TextAlign::Center};

platform::SpriteRef symbolArt(const std::string& name, float size) {
  return platform::makeSprite("art/symbols/" + name + ".svg", {size, size}, art::kNavy);
}

std::string templateName(const slots::SlotConfig& slot, int symbol) {
  if (symbol < 0 || static_cast<std::size_t>(symbol) >= slot.symbolPrefabs.size()) return {};
  const platform::Prefab* prefab = slot.symbolPrefabs[static_cast<std::size_t>(symbol)];
  return prefab ? prefab->name : std::string();
}

// "5 - 400\n4 - 100\n3 - 25": the paying runs, longest first, one a line.
std::string paysText(const std::vector<int>& pays) {
  std::string out;
  for (std::size_t run = pays.size(); run >= 1; --run) {
    if (pays[run - 1] <= 0) continue;
    if (!out.empty()) out += "\n";
    out += std::to_string(run) + " - " + platform::formatN0(pays[run - 1]);
  }
  return out;
}

void entry(platform::GameObject& page, int index, const std::string& icon, const std::string& heading,
           const std::string& body, float top) {
  // The columns' middles; the grid (icon to the end of the widest heading) stands centred.
  const float x = -3.6f + 3.9f * static_cast<float>(index % kColumns);
  const float y = top - 1.45f * static_cast<float>(index / kColumns);
  ui::image(page, "Icon" + std::to_string(index), symbolArt(icon, 1.0f), {x - 1.3f, y}, kLayer);
  ui::label(page, "Heading" + std::to_string(index), heading, {x + 0.55f, y + 0.42f}, kHeading, kLayer);
  ui::label(page, "Pays" + std::to_string(index), body, {x + 0.55f, y - 0.16f}, kBody, kLayer);
}

void buildPaysPage(platform::GameObject& page, const slots::MachineDefinition& machine) {
  const slots::SlotConfig& slot = machine.slot;
  int shown = 0;
  for (std::size_t s = 0; s < slot.symbolSets.size(); ++s) {
    const slots::SetsWrapper& set = slot.symbolSets[s];
    if (set.typeofSet != slots::SetsType::normal || set.symbols.empty() || s >= slot.setPays.size()) continue;
    const std::string name = s < slot.symbolSetNames.size() ? slot.symbolSetNames[s] : std::string();
    entry(page, shown++, templateName(slot, set.symbols.front()), name, paysText(slot.setPays[s].pays), 2.2f);
  }
  ui::label(page, "PaysNote", "Line wins pay left to right, times the bet per line.\nWILD stands in for every line symbol.",
            {0.0f, kNoteY}, kNote, kLayer);
}

void buildFeaturesPage(platform::GameObject& page) {
  struct Feature {
    const char* icon;
    const char* heading;
    const char* body;
  };
  const Feature features[] = {
      {"free_spins", "FREE SPINS", "3, 4 or 5 anywhere:\n5, 10 or 15 free spins"},
      {"bonus_game", "PICK-A-BATTER", "Exactly 3 anywhere:\npick 3 batters, win their prizes"},
      {"jackpot", "JACKPOTS", "5, 6 or 7 anywhere:\na progressive jackpot"},
  };
  // Icons and texts as one block centred on the page, as the note under them is.
  constexpr float iconX = -2.2f;
  constexpr float textX = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float y = 2.0f - 1.5f * static_cast<float>(i);
    ui::image(page, std::string("Icon") + std::to_string(i), symbolArt(features[i].icon, 1.1f), {iconX, y}, kLayer);
    ui::label(page, std::string("Heading") + std::to_string(i), features[i].heading, {textX, y + 0.3f},
              {0.32f, {5.0f, 0.45f}, art::kGold, platform::TextAlign::Left, true}, kLayer);
    ui::label(page, std::string("Text") + std::to_string(i), features[i].body, {textX, y - 0.2f},
              {0.27f, {5.0f, 0.7f}, art::kCream, platform::TextAlign::Left}, kLayer);
  }
  ui::label(page, "Extras",
            "BIG, HUGE and EPIC wins: over 40, 100 and 150 times the bet per line.\n"
            "A 20,000 bonus every 20 hours, and a reward for a short video now and then.",
            {0.0f, kNoteY}, kNote, kLayer);
}

// One dot a page, the page's own lit, so that each page shows where it stands.
void pageDots(platform::GameObject& page, int shown) {
  for (int i = 0; i < kPages; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(kPages - 1) / 2.0f) * kDotSpacing;
    ui::image(page, "PageDot" + std::to_string(i),
              art::game(i == shown ? "page_dot_on.svg" : "page_dot_off.svg", {kDotSize, kDotSize},
                        i == shown ? art::kGold : art::kCream),
              {x, kDotY}, kLayer);
  }
}

}  // namespace

platform::GameObject& buildHelpWindow(platform::GameObject& root, const slots::MachineDefinition& machine) {
  platform::GameObject& window = root.scene().createObject("HelpWindow", &root);
  window.addComponent<platform::AudioSource>();
  auto& help = window.addComponent<HelpWindow>();
  help.SOUND_Click = art::clip("click.wav");

  ui::veil(window, 0.55f, kLayer);
  ui::image(window, "Frame", art::game("help_frame.svg", {12.6f, 8.1f}), {0.0f, 0.0f}, kLayer);
  // In the middle of the frame's red title tab.
  ui::label(window, "HelpTitle", "HOW TO PLAY", {0.0f, 3.42f},
            {0.38f, {3.6f, 0.5f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);

  platform::GameObject& page1 = window.scene().createObject("Page1", &window);
  buildPaysPage(page1, machine);
  pageDots(page1, 0);
  platform::GameObject& page2 = window.scene().createObject("Page2", &window);
  buildFeaturesPage(page2);
  pageDots(page2, 1);
  help.Page1 = &page1;
  help.Page2 = &page2;

  ui::button(window, "ButtonPage1", "CLICK_Page1", "", {-5.5f, -3.35f}, art::game("arrow_left.svg", {0.8f, 0.8f}, art::kRed),
             [&help] { help.CLICK_Page1(); }, kLayer);
  ui::button(window, "ButtonPage2", "CLICK_Page2", "", {5.5f, -3.35f}, art::game("arrow_right.svg", {0.8f, 0.8f}, art::kRed),
             [&help] { help.CLICK_Page2(); }, kLayer);
  ui::button(window, "ButtonClose", "CLICK_Close", "", {5.85f, 3.6f}, art::ui("close_button.svg", {0.7f, 0.7f}, art::kRed),
             [&help] { help.CLICK_Close(); }, kLayer);
  return window;
}

}  // namespace velmora
