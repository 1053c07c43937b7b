#include "app/scenes/HelpWindowLayout.h"

#include <string>

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "engine/outcome/FeatureRules.h"
#include "game/bonus/MiniGame.h"
#include "game/screens/HelpWindow.h"
#include "platform/AudioSource.h"
#include "platform/Prefab.h"
#include "platform/Scene.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

constexpr const char* kLayer = "Windows";
constexpr int kColumns = 3;
// The dots sit on the frame's bottom rim, under the reading area.
constexpr float kDotY = -3.31f;
constexpr float kDotSpacing = 0.43f;
constexpr float kDotSize = 0.29f;
// The notes stand at the foot of the reading area, inside it.
constexpr float kNoteY = -2.45f;
const ui::LabelStyle kHeading{0.3f, {2.6f, 0.4f}, art::kGold, platform::TextAlign::Left, true};
const ui::LabelStyle kBody{0.22f, {2.6f, 0.75f}, art::kCream, platform::TextAlign::Left};
const ui::LabelStyle kNote{0.26f, {10.5f, 0.8f}, art::kCream, platform::TextAlign::Center};
const ui::LabelStyle kPageTitle{0.27f, {10.0f, 0.4f}, art::kGold, platform::TextAlign::Center, true};
// Under the reading area's top edge.
constexpr float kPageTitleY = 2.48f;
const ui::LabelStyle kFeatureHeading{0.3f, {6.2f, 0.45f}, art::kGold, platform::TextAlign::Left, true};
const ui::LabelStyle kFeatureText{0.24f, {6.2f, 0.75f}, art::kCream, platform::TextAlign::Left};

platform::SpriteRef symbolArt(const std::string& name, float size) {
  return platform::makeSprite("art/symbols/" + name + ".svg", {size, size}, art::kNavy);
}

std::string templateName(const slots::SlotConfig& slot, int symbol) {
  if (symbol < 0 || static_cast<std::size_t>(symbol) >= slot.symbolPrefabs.size()) return {};
  const platform::Prefab* prefab = slot.symbolPrefabs[static_cast<std::size_t>(symbol)];
  return prefab ? prefab->name : std::string();
}

std::string setName(const slots::SlotConfig& slot, std::size_t set) {
  return set < slot.symbolSetNames.size() ? slot.symbolSetNames[set] : std::string();
}

void pageTitle(platform::GameObject& page, const std::string& text) {
  ui::label(page, "PageTitle", text, {0.0f, kPageTitleY}, kPageTitle, kLayer);
}

// Line pays of every normal set, priced at the bet when the window opens.
void buildPaysPage(platform::GameObject& page, HelpWindow& help, const slots::MachineDefinition& machine) {
  const slots::SlotConfig& slot = machine.slot;
  help.BetNote = &ui::label(page, "BetNote", "", {0.0f, kPageTitleY}, kPageTitle, kLayer);
  int shown = 0;
  for (std::size_t s = 0; s < slot.symbolSets.size(); ++s) {
    const slots::SymbolSet& set = slot.symbolSets[s];
    if (set.typeofSet != slots::SetsType::normal || set.symbols.empty() || s >= slot.setPays.size()) continue;
    // The columns' middles; the grid (icon to the end of the widest heading) stands centred.
    const float x = -3.6f + 3.9f * static_cast<float>(shown % kColumns);
    const float y = 1.7f - 1.38f * static_cast<float>(shown / kColumns);
    const std::string n = std::to_string(shown);
    ui::image(page, "Icon" + n, symbolArt(templateName(slot, set.symbols.front()), 1.0f), {x - 1.3f, y}, kLayer);
    ui::label(page, "Heading" + n, setName(slot, s), {x + 0.55f, y + 0.42f}, kHeading, kLayer);
    help.Pays.push_back({&ui::label(page, "Pays" + n, "", {x + 0.55f, y - 0.16f}, kBody, kLayer), slot.setPays[s].pays});
    ++shown;
  }
  ui::label(page, "PaysNote", "Line wins pay left to right on the lines played; each line pays its best win.",
            {0.0f, kNoteY}, kNote, kLayer);
}

// The wild, and each scatter with its pays at the bet.
void buildWildAndScattersPage(platform::GameObject& page, HelpWindow& help, const slots::MachineDefinition& machine) {
  const slots::SlotConfig& slot = machine.slot;
  pageTitle(page, "WILD AND SCATTERS");
  float y = 1.75f;
  for (std::size_t s = 0; s < slot.symbolInfo.size(); ++s) {
    if (!slot.symbolInfo[s].isWild) continue;
    ui::image(page, "WildIcon", symbolArt(templateName(slot, static_cast<int>(s)), 1.0f), {-4.3f, y}, kLayer);
    ui::label(page, "WildHeading", "WILD", {-0.4f, y + 0.25f}, kFeatureHeading, kLayer);
    ui::label(page, "WildText", "Stands in for every line symbol on a line; never for a scatter.",
              {-0.4f, y - 0.2f}, kFeatureText, kLayer);
    y -= 1.05f;
    break;
  }
  int shown = 0;
  for (std::size_t s = 0; s < slot.symbolSets.size() && shown < 3; ++s) {
    const slots::SymbolSet& set = slot.symbolSets[s];
    if (set.typeofSet != slots::SetsType::scatter || set.symbols.empty() || s >= slot.setPays.size()) continue;
    const std::string n = std::to_string(shown++);
    ui::image(page, "ScatterIcon" + n, symbolArt(templateName(slot, set.symbols.front()), 1.0f), {-4.3f, y}, kLayer);
    ui::label(page, "ScatterHeading" + n, setName(slot, s) + ": anywhere in the window", {-0.4f, y + 0.3f},
              kFeatureHeading, kLayer);
    help.Pays.push_back({&ui::label(page, "ScatterPays" + n, "", {-0.4f, y - 0.2f}, kFeatureText, kLayer),
                         slot.setPays[s].pays, true});
    y -= 1.05f;
  }
  ui::label(page, "ScatterNote", "Scatters pay from 3 in the window, wherever they land, times the bet per line.",
            {0.0f, kNoteY}, kNote, kLayer);
}

void buildFeaturesPage(platform::GameObject& page, const slots::FeatureRules& rules) {
  pageTitle(page, "FEATURES");
  const std::string freeSpins = std::to_string(rules.freeSpinsFor(3)) + ", " + std::to_string(rules.freeSpinsFor(4)) +
                                " or " + std::to_string(rules.freeSpinsFor(5));
  struct Feature {
    const char* icon;
    const char* heading;
    std::string body;
  };
  const Feature features[] = {
      {"free_spins", "FREE SPINS",
       "3, 4 or 5 anywhere: " + freeSpins + " free spins at the same bet;\nfree spins can win more free spins"},
      {"bonus_game", "PICK-A-BATTER",
       "Exactly 3 anywhere: pick " + std::to_string(MiniGame::kPicks) +
           " batters, each with a prize of\n10 or more times the bet per line (one hides 250 or more)"},
      {"jackpot", "JACKPOTS", "5, 6 or 7 anywhere:\nthe progressive jackpot shown above the reels"},
  };
  for (int i = 0; i < 3; ++i) {
    const float y = 1.65f - 1.3f * static_cast<float>(i);
    ui::image(page, std::string("Icon") + std::to_string(i), symbolArt(features[i].icon, 1.05f), {-4.3f, y}, kLayer);
    ui::label(page, std::string("Heading") + std::to_string(i), features[i].heading, {-0.4f, y + 0.3f},
              kFeatureHeading, kLayer);
    ui::label(page, std::string("Text") + std::to_string(i), features[i].body, {-0.4f, y - 0.2f}, kFeatureText,
              kLayer);
  }
  ui::label(page, "Extras",
            "BIG, HUGE and EPIC wins: over 40, 100 and 150 times the bet per line.\n"
            "A 20,000 bonus every 20 hours, and a reward for a short video now and then.",
            {0.0f, kNoteY}, kNote, kLayer);
}

// Every payline as a small window of the reels, its cells lit.
void buildPaylinesPage(platform::GameObject& page, const slots::SlotConfig& slot) {
  pageTitle(page, "PAYLINES");
  const int reels = slot.numberOfReels;
  const int rows = slot.reelHeight - 2 * slot.reelIndent;
  const int count = static_cast<int>(slot.lines.size());
  constexpr int kPerRow = 5;
  const float cell = 0.17f;
  for (int l = 0; l < count && l < 25; ++l) {
    const float cx = -4.4f + 2.2f * static_cast<float>(l % kPerRow);
    const float cy = 1.75f - 1.0f * static_cast<float>(l / kPerRow);
    const std::string n = std::to_string(l + 1);
    ui::label(page, "LineNumber" + n, n, {cx - 0.62f - cell * static_cast<float>(reels) / 2.0f, cy},
              {0.22f, {0.5f, 0.3f}, art::kGold, platform::TextAlign::Right, true}, kLayer);
    const std::vector<int>& positions = slot.lines[static_cast<std::size_t>(l)].positions;
    for (int r = 0; r < reels; ++r) {
      for (int row = 0; row < rows; ++row) {
        const bool lit = r < static_cast<int>(positions.size()) && positions[static_cast<std::size_t>(r)] - slot.reelIndent == row;
        const glm::vec2 at{cx + cell * (static_cast<float>(r) - static_cast<float>(reels - 1) / 2.0f),
                           cy - cell * (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f)};
        ui::image(page, "Line" + n + "Cell" + std::to_string(r) + "_" + std::to_string(row),
                  platform::makeSprite("", {cell - 0.025f, cell - 0.025f}, lit ? art::kGold : glm::vec4(0.1f, 0.16f, 0.32f, 1.0f)),
                  at, kLayer);
      }
    }
  }
  ui::label(page, "LinesNote", "A line pays from the leftmost reel. The bet per line is staked on every line.",
            {0.0f, kNoteY}, kNote, kLayer);
}

void buildReturnPage(platform::GameObject& page, const slots::MachineDefinition& machine) {
  pageTitle(page, "RETURN TO PLAYER");
  const std::string figure = machine.returnToPlayer.empty() ? "not stated" : machine.returnToPlayer;
  ui::label(page, "ReturnFigure", figure, {0.0f, 1.2f}, {0.7f, {10.0f, 0.9f}, art::kGold, platform::TextAlign::Center, true},
            kLayer);
  ui::label(page, "ReturnText",
            "The share of all bets this game pays back over a very long run of play,\n"
            "the jackpots counted at their starting values. It is a long-run average:\n"
            "any one session can end well above or below it. Every spin is random\n"
            "and independent of the ones before it.",
            {0.0f, -0.6f}, {0.27f, {11.0f, 1.8f}, art::kCream, platform::TextAlign::Center}, kLayer);
}

// One dot a page, the page's own lit, so that each page shows where it stands.
void pageDots(platform::GameObject& page, int shown, int pages) {
  for (int i = 0; i < pages; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2.0f) * kDotSpacing;
    ui::image(page, "PageDot" + std::to_string(i),
              art::game(i == shown ? "page_dot_on.svg" : "page_dot_off.svg", {kDotSize, kDotSize},
                        i == shown ? art::kGold : art::kCream),
              {x, kDotY}, kLayer);
  }
}

}  // namespace

platform::GameObject& buildHelpWindow(platform::GameObject& root, const slots::MachineDefinition& machine,
                                      slots::SlotCredits* credits) {
  platform::GameObject& window = root.scene().createObject("HelpWindow", &root);
  window.addComponent<platform::AudioSource>();
  auto& help = window.addComponent<HelpWindow>();
  help.SOUND_Click = art::clip("click.wav");
  help.Credits = credits;

  ui::veil(window, 0.55f, kLayer);
  ui::image(window, "Frame", art::game("help_frame.svg", {12.6f, 8.1f}), {0.0f, 0.0f}, kLayer);
  // In the middle of the frame's red title tab.
  ui::label(window, "HelpTitle", "HOW TO PLAY", {0.0f, 3.42f},
            {0.38f, {3.6f, 0.5f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);

  const std::function<void(platform::GameObject&)> builders[] = {
      [&](platform::GameObject& p) { buildPaysPage(p, help, machine); },
      [&](platform::GameObject& p) { buildWildAndScattersPage(p, help, machine); },
      [&](platform::GameObject& p) { buildFeaturesPage(p, machine.features); },
      [&](platform::GameObject& p) { buildPaylinesPage(p, machine.slot); },
      [&](platform::GameObject& p) { buildReturnPage(p, machine); },
  };
  const int pages = static_cast<int>(std::size(builders));
  for (int i = 0; i < pages; ++i) {
    platform::GameObject& page = window.scene().createObject("Page" + std::to_string(i + 1), &window);
    builders[i](page);
    pageDots(page, i, pages);
    help.Pages.push_back(&page);
  }

  ui::button(window, "ButtonPageBack", "CLICK_PageBack", "", {-5.5f, -3.35f},
             art::game("arrow_left.svg", {0.8f, 0.8f}, art::kRed), [&help] { help.CLICK_PageBack(); }, kLayer);
  ui::button(window, "ButtonPageOn", "CLICK_PageOn", "", {5.5f, -3.35f}, art::game("arrow_right.svg", {0.8f, 0.8f}, art::kRed),
             [&help] { help.CLICK_PageOn(); }, kLayer);
  ui::button(window, "ButtonClose", "CLICK_Close", "", {5.85f, 3.6f}, art::ui("close_button.svg", {0.7f, 0.7f}, art::kRed),
             [&help] { help.CLICK_Close(); }, kLayer);
  return window;
}

}  // namespace velmora
