/*
 * Builds the help window: five pages inside one frame, with arrows and a close button that call
 * HelpWindow. Page parts go through small helpers that give them one place for landscape and
 * another for portrait. Wording that does not depend on the bet is written once, partly from the
 * machine definition. Labels that do depend on it are created empty and registered with
 * HelpWindow, together with the pays they show, to be filled in later. The pages are pushed into
 * HelpWindow in the order of the builder list, which also decides how many dots each page gets.
 */
#include "app/scenes/HelpWindowLayout.h"

#include <string>

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "app/scenes/WindowFrame.h"
#include "engine/outcome/FeatureRules.h"
#include "game/bonus/MiniGame.h"
#include "game/screens/HelpWindow.h"
#include "game/screens/ReturnPageText.h"
#include "platform/AudioSource.h"
#include "platform/Placement.h"
#include "platform/Prefab.h"
#include "platform/Scene.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

using platform::Pose;

constexpr const char* kLayer = frame::kLayer;
constexpr int kColumns = 3;
constexpr int kPortraitColumns = 2;
constexpr float kDotSpacing = 0.43f;
// With the spacing above, neighbouring dots are 0.14 apart.
constexpr float kDotSize = 0.29f;
// The notes stand at the foot of the reading area, inside it.
constexpr float kNoteY = -2.45f;
constexpr float kPortraitNoteY = -6.0f;
constexpr float kText = 0.28f;  // the least a line may be: 12 CSS px on a phone
// This width and kBody's are tied to the grid of the pays page: a wider box would run into the
// icon of the next column.
const ui::LabelStyle kHeading{0.3f, {2.6f, 0.4f}, art::kGold, platform::TextAlign::Left, true};
const ui::LabelStyle kBody{kText, {2.6f, 0.9f}, art::kCream, platform::TextAlign::Left};
const ui::LabelStyle kNote{kText, {11.2f, 0.8f}, art::kCream, platform::TextAlign::Center};
const ui::LabelStyle kPageTitle{kText, {10.0f, 0.4f}, art::kGold, platform::TextAlign::Center, true};
// Under the reading area's top edge.
constexpr float kPageTitleY = 2.48f;
constexpr float kPortraitPageTitleY = 4.6f;
// The features and scatters: an icon, and its heading and text left-aligned beside it.
const ui::LabelStyle kFeatureHeading{0.3f, {9.0f, 0.45f}, art::kGold, platform::TextAlign::Left, true};
const ui::LabelStyle kFeatureText{kText, {9.0f, 0.9f}, art::kCream, platform::TextAlign::Left};
constexpr float kIconX = -4.3f, kFeatureX = 1.0f;
constexpr float kPortraitIconX = -3.2f, kPortraitFeatureX = 0.55f;
// Around x 0.55 this box runs from -2.55 to 3.65: right of the icon, and inside the portrait view,
// which ends at 4.5. The landscape width of 9.0 would not fit beside the icon.
constexpr float kPortraitFeatureWidth = 6.2f;
constexpr float kPortraitNoteWidth = 7.2f;

// Where a part of a page stands in each layout.
struct Spot {
  glm::vec2 landscape;
  glm::vec2 portrait;
};

// A label that wraps to its box; in portrait its box is `portraitWidth` wide (0: as in landscape).
platform::TextLabel& text(platform::GameObject& page, const std::string& name, const std::string& content, Spot at,
                          const ui::LabelStyle& style, float portraitWidth = 0.0f) {
  platform::TextLabel& l = ui::label(page, name, content, at.landscape, style, kLayer);
  l.wrap = true;
  Pose pose(at.portrait);
  // Only the width changes; the height stays that of the style. A note goes from 11.2 x 0.8 to 7.2
  // x 0.8, so text that wraps to more lines in portrait still has just the landscape height.
  if (portraitWidth > 0.0f) pose = pose.withSize({portraitWidth, style.box.y});
  platform::placeInPortrait(l.gameObject(), pose);
  return l;
}

// The portrait pose carries a position and no size, so a picture is equally large in both layouts.
platform::Image& picture(platform::GameObject& page, const std::string& name, platform::SpriteRef art, Spot at) {
  platform::Image& image = ui::image(page, name, std::move(art), at.landscape, kLayer);
  platform::placeInPortrait(image.gameObject(), Pose(at.portrait));
  return image;
}

// A symbol template's name doubles as the name of its art file, so the two have to be renamed
// together.
platform::SpriteRef symbolArt(const std::string& name, float size) {
  return platform::makeSprite("art/symbols/" + name + ".svg", {size, size}, art::kNavy);
}

// Gives an empty name, not an error, for an index outside symbolPrefabs or an entry without a
// prefab.
std::string templateName(const slots::SlotConfig& slot, int symbol) {
  if (symbol < 0 || static_cast<std::size_t>(symbol) >= slot.symbolPrefabs.size()) return {};
  const platform::Prefab* prefab = slot.symbolPrefabs[static_cast<std::size_t>(symbol)];
  return prefab ? prefab->name : std::string();
}

// There may be fewer names than sets: a set past the end of the names gets an empty one.
std::string setName(const slots::SlotConfig& slot, std::size_t set) {
  return set < slot.symbolSetNames.size() ? slot.symbolSetNames[set] : std::string();
}

constexpr Spot kPageTitleSpot{{0.0f, kPageTitleY}, {0.0f, kPortraitPageTitleY}};
constexpr Spot kNoteSpot{{0.0f, kNoteY}, {0.0f, kPortraitNoteY}};

// No portrait width is passed, so the title keeps its 10.0 box in a view 9 units wide. Titles
// therefore have to be short; being centred, they then stay in view.
void pageTitle(platform::GameObject& page, const std::string& title) {
  text(page, "PageTitle", title, kPageTitleSpot, kPageTitle);
}

void note(platform::GameObject& page, const std::string& name, const std::string& content) {
  text(page, name, content, kNoteSpot, kNote, kPortraitNoteWidth);
}

// Line pays of every normal set, priced at the bet when the window opens: three columns across
// the frame, two down the tall one.
void buildPaysPage(platform::GameObject& page, HelpWindow& help, const slots::MachineDefinition& machine) {
  const slots::SlotConfig& slot = machine.slot;
  // Stands where the other pages have their title. It is left empty here because its text depends
  // on the bet.
  help.BetNote = &text(page, "BetNote", "", kPageTitleSpot, kPageTitle);
  // Counts the sets shown, not the sets passed over, so that skipped ones leave no hole in the
  // grid or in the numbering of the object names.
  int shown = 0;
  for (std::size_t s = 0; s < slot.symbolSets.size(); ++s) {
    const slots::SymbolSet& set = slot.symbolSets[s];
    // Besides picking the normal sets, this guards the code below: symbols.front() needs at least
    // one symbol, and setPays[s] needs an entry for the set.
    if (set.typeofSet != slots::SetsType::normal || set.symbols.empty() || s >= slot.setPays.size()) continue;
    // The items' middles; the grid (icon to the end of the widest heading) stands centred.
    const glm::vec2 at{-3.6f + 3.9f * static_cast<float>(shown % kColumns), 1.6f - 1.38f * static_cast<float>(shown / kColumns)};
    // The fifth item (shown = 4) stands in column 1, row 1 in landscape, at (0.3, 0.22), and in
    // column 0, row 2 in portrait, at (-2.0, -0.2).
    const glm::vec2 portraitAt{-2.0f + 4.0f * static_cast<float>(shown % kPortraitColumns),
                               3.6f - 1.9f * static_cast<float>(shown / kPortraitColumns)};
    // The offsets inside an item are the same in both layouts. The icon covers -1.8 to -0.8 and
    // the text -0.75 to 1.85, so an item is 3.65 wide and fits the column steps of 3.9 and 4.0.
    auto spot = [&](glm::vec2 offset) { return Spot{at + offset, portraitAt + offset}; };
    const std::string n = std::to_string(shown);
    picture(page, "Icon" + n, symbolArt(templateName(slot, set.symbols.front()), 1.0f), spot({-1.3f, 0.0f}));
    text(page, "Heading" + n, setName(slot, s), spot({0.55f, 0.5f}), kHeading);
    // symbolSets, setPays and symbolSetNames run in parallel, so the same s picks the pays and the
    // heading.
    help.Pays.push_back({&text(page, "Pays" + n, "", spot({0.55f, -0.2f}), kBody), slot.setPays[s].pays});
    ++shown;
  }
  note(page, "PaysNote", "Line wins pay left to right on the lines played; each line pays its best win.");
}

// One row of the wild-and-scatters and features pages: an icon, and beside it a heading over
// its text (which stands further down in portrait, where it wraps to more lines).
struct FeatureRow {
  // These three are the stems of the object names, not file names or wording; featureRow adds the
  // suffix to each, and the art and texts come in as its own arguments.
  const char* icon;
  const char* heading;
  const char* body;
  float y, portraitY;
  // How far the body stands below the row's middle in portrait. The features page passes 0.55
  // because its texts are longer.
  float portraitDrop = 0.35f;
};

// Returns the body label so that the scatter page can register it for pays filled in later; the
// other callers ignore it.
platform::TextLabel& featureRow(platform::GameObject& page, const FeatureRow& row, const std::string& suffix,
                                platform::SpriteRef art, const std::string& heading, const std::string& body) {
  picture(page, row.icon + suffix, std::move(art), {{kIconX, row.y}, {kPortraitIconX, row.portraitY}});
  text(page, row.heading + suffix, heading, {{kFeatureX, row.y + 0.3f}, {kPortraitFeatureX, row.portraitY + 0.4f}},
       kFeatureHeading, kPortraitFeatureWidth);
  return text(page, row.body + suffix, body,
              {{kFeatureX, row.y - 0.24f}, {kPortraitFeatureX, row.portraitY - row.portraitDrop}}, kFeatureText,
              kPortraitFeatureWidth);
}

// The wild, and each scatter with its pays at the bet.
void buildWildAndScattersPage(platform::GameObject& page, HelpWindow& help, const slots::MachineDefinition& machine) {
  const slots::SlotConfig& slot = machine.slot;
  pageTitle(page, "WILD AND SCATTERS");
  // The wild and three scatters stand at y 1.75, 0.7, -0.35 and -1.4, in portrait at 3.6, 1.6,
  // -0.4 and -2.4. next() runs only after a row is built, so without a wild the scatters start at
  // the top.
  float y = 1.75f, portraitY = 3.6f;
  auto next = [&] {
    y -= 1.05f;
    portraitY -= 2.0f;
  };
  // Here s is a symbol's own index, which templateName expects; in the scatter loop below it is
  // the index of a set.
  for (std::size_t s = 0; s < slot.symbolInfo.size(); ++s) {
    if (!slot.symbolInfo[s].isWild) continue;
    featureRow(page, {"WildIcon", "WildHeading", "WildText", y, portraitY}, "",
               symbolArt(templateName(slot, static_cast<int>(s)), 1.0f), "WILD",
               "Stands in for every line symbol on a line; never for a scatter.");
    next();
    // One row is enough for the wild, so only the first wild symbol is shown.
    break;
  }
  int shown = 0;
  // At most three scatters are shown: with the wild above them, a fourth would land at y -2.45,
  // exactly on the note.
  for (std::size_t s = 0; s < slot.symbolSets.size() && shown < 3; ++s) {
    const slots::SymbolSet& set = slot.symbolSets[s];
    if (set.typeofSet != slots::SetsType::scatter || set.symbols.empty() || s >= slot.setPays.size()) continue;
    // The suffix takes the count before it goes up, so the first row's names end in 0. No other
    // argument reads shown, so the order in which the arguments are evaluated does not matter.
    platform::TextLabel& pays =
        featureRow(page, {"ScatterIcon", "ScatterHeading", "ScatterPays", y, portraitY}, std::to_string(shown++),
                   symbolArt(templateName(slot, set.symbols.front()), 1.0f), setName(slot, s) + ": anywhere in the window",
                   "");
    // The final true is given for scatters only; the line pays leave it at its default.
    help.Pays.push_back({&pays, slot.setPays[s].pays, true});
    next();
  }
  note(page, "ScatterNote", "Scatters pay from 3 in the window, wherever they land, times the bet per line.");
}

void buildFeaturesPage(platform::GameObject& page, const slots::FeatureRules& rules) {
  pageTitle(page, "FEATURES");
  // Read from the rules, so the sentence follows the machine file. The counts of 3, 4 and 5 are
  // written out both here and in the text below and have to change together.
  const std::string freeSpins = std::to_string(rules.freeSpinsFor(3)) + ", " + std::to_string(rules.freeSpinsFor(4)) +
                                " or " + std::to_string(rules.freeSpinsFor(5));
  // Unlike in FeatureRow, icon is the name of a symbol's art file here and heading is the wording
  // shown. The body is a std::string because two of the three are put together at run time.
  struct Feature {
    const char* icon;
    const char* heading;
    std::string body;
  };
  const Feature features[] = {
      {"free_spins", "FREE SPINS",
       "3, 4 or 5 anywhere: " + freeSpins + " free spins at the same bet; free spins can win more free spins"},
      {"bonus_game", "PICK-A-BATTER",
       "Exactly 3 anywhere: pick " + std::to_string(MiniGame::kPicks) +
           " batters, each with a prize of 10 or more times the bet per line (one hides 250 or more)"},
      {"jackpot", "JACKPOTS", "5, 6 or 7 anywhere: the progressive jackpot shown above the reels"},
  };
  // The bound is written by hand and has to match the array above. Rows stand at y 1.65, 0.35 and
  // -0.95, in portrait at 3.5, 1.0 and -1.5, so another feature also needs room above the extras.
  for (int i = 0; i < 3; ++i) {
    const FeatureRow row{"Icon", "Heading", "Text", 1.65f - 1.3f * static_cast<float>(i), 3.5f - 2.5f * static_cast<float>(i),
                         0.55f};
    featureRow(page, row, std::to_string(i), symbolArt(features[i].icon, 1.05f), features[i].heading, features[i].body);
  }
  // The win thresholds and the bonus are plain text here, so they have to be kept in step by hand
  // with the code that applies them.
  text(page, "Extras",
       "BIG, HUGE and EPIC wins: over 40, 100 and 150 times the bet per line.\n"
       "A 20,000 bonus every 20 hours, and a reward for a short video now and then.",
       {{0.0f, kNoteY}, {0.0f, -5.6f}}, kNote, kPortraitNoteWidth);
}

// Every payline as a small window of the reels, its cells lit: five to a row across the frame,
// four down the tall one.
void buildPaylinesPage(platform::GameObject& page, const slots::SlotConfig& slot) {
  pageTitle(page, "PAYLINES");
  const int reels = slot.numberOfReels;
  // The hidden rows at both ends are taken off: a reel 5 high with an indent of 1 shows 3 rows.
  const int rows = slot.reelHeight - 2 * slot.reelIndent;
  const int count = static_cast<int>(slot.lines.size());
  constexpr int kPerRow = 5;
  constexpr int kPortraitPerRow = 4;
  const float cell = 0.17f;
  // Stops at 25 lines, which fill five rows in landscape, the last at y -2.25. A sixth row would
  // fall below the note.
  for (int l = 0; l < count && l < 25; ++l) {
    const glm::vec2 at{-4.4f + 2.2f * static_cast<float>(l % kPerRow), 1.75f - 1.0f * static_cast<float>(l / kPerRow)};
    const glm::vec2 portraitAt{-2.7f + 2.0f * static_cast<float>(l % kPortraitPerRow),
                               3.7f - 1.2f * static_cast<float>(l / kPortraitPerRow)};
    const std::string n = std::to_string(l + 1);
    // The number and the cells are children of this object and placed relative to it, so only the
    // object itself needs a portrait place.
    platform::GameObject& line = page.scene().createObject("Line" + n, &page);
    line.transform().localPosition = glm::vec3(at, 0.0f);
    platform::placeInPortrait(line, Pose(portraitAt));
    // The offset grows with the number of reels, so the number keeps its distance from the cells;
    // with five reels its box is centred at x -1.045.
    ui::label(line, "LineNumber" + n, n, {-0.62f - cell * static_cast<float>(reels) / 2.0f, 0.0f},
              {kText, {0.5f, 0.3f}, art::kGold, platform::TextAlign::Right, true}, kLayer);
    const std::vector<int>& positions = slot.lines[static_cast<std::size_t>(l)].positions;
    for (int r = 0; r < reels; ++r) {
      for (int row = 0; row < rows; ++row) {
        // Positions count from the top of the whole reel, hidden rows included: with an indent of
        // 1, position 2 lights row 1. A reel the line has no position for stays unlit.
        const bool lit = r < static_cast<int>(positions.size()) && positions[static_cast<std::size_t>(r)] - slot.reelIndent == row;
        // Centres the grid on the line's object: five reels run from x -0.34 to 0.34. The minus
        // sign puts row 0 at the top.
        const glm::vec2 cellAt{cell * (static_cast<float>(r) - static_cast<float>(reels - 1) / 2.0f),
                               -cell * (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f)};
        // Each cell is drawn 0.025 smaller than its step, which leaves thin gaps between
        // neighbours.
        ui::image(line, "Line" + n + "Cell" + std::to_string(r) + "_" + std::to_string(row),
                  platform::makeSprite("", {cell - 0.025f, cell - 0.025f}, lit ? art::kGold : glm::vec4(0.1f, 0.16f, 0.32f, 1.0f)),
                  cellAt, kLayer);
      }
    }
  }
  note(page, "LinesNote", "A line pays from the leftmost reel. The bet per line is staked on every line.");
}

// The whole game's return at the player's bet, its parts and what it means.
void buildReturnPage(platform::GameObject& page, HelpWindow& help, const slots::MachineDefinition& machine) {
  pageTitle(page, "RETURN TO PLAYER");
  text(page, "ReturnFigure", ReturnPageText::figure(machine), {{0.0f, 1.75f}, {0.0f, 3.7f}},
       {0.7f, {10.0f, 0.9f}, art::kGold, platform::TextAlign::Center, true}, 8.0f);
  // Kept as a pointer, so the definition has to outlive the window; GameMachine holds it for the
  // run.
  help.Machine = &machine;
  // The only text on this page that depends on the bet, so it starts empty; the figure, the parts
  // and the explanation are written once from the definition.
  help.ReturnAtBet = &text(page, "ReturnAtBet", "", {{0.0f, 1.1f}, {0.0f, 2.95f}},
                           {kText, {10.0f, 0.4f}, art::kGold, platform::TextAlign::Center}, kPortraitNoteWidth);
  text(page, "ReturnParts", ReturnPageText::parts(machine), {{0.0f, 0.35f}, {0.0f, 1.75f}},
       {kText, {10.0f, 1.1f}, art::kCream, platform::TextAlign::Center}, kPortraitNoteWidth);
  text(page, "ReturnText", ReturnPageText::explanation(machine), {{0.0f, -1.4f}, {0.0f, -0.9f}},
       {kText, {11.2f, 2.1f}, art::kCream, platform::TextAlign::Center}, kPortraitNoteWidth);
}

// One dot a page, the page's own lit, so that each page shows where it stands.
void pageDots(platform::GameObject& page, int shown, int pages) {
  for (int i = 0; i < pages; ++i) {
    // Centres the row whatever the number of pages: five dots stand at x -0.86, -0.43, 0, 0.43 and
    // 0.86.
    const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2.0f) * kDotSpacing;
    picture(page, "PageDot" + std::to_string(i),
            art::game(i == shown ? "page_dot_on.svg" : "page_dot_off.svg", {kDotSize, kDotSize},
                      i == shown ? art::kGold : art::kCream),
            {{x, frame::kDotY}, {x, frame::kPortraitDotY}});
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

  frame::build(window, "HelpTitle", "HOW TO PLAY");

  // The order here is the order of the pages. The dots and HelpWindow's list follow from it, so a
  // new page needs only a builder and an entry. The lambdas capture by reference and are called
  // only inside this function.
  const std::function<void(platform::GameObject&)> builders[] = {
      [&](platform::GameObject& p) { buildPaysPage(p, help, machine); },
      [&](platform::GameObject& p) { buildWildAndScattersPage(p, help, machine); },
      [&](platform::GameObject& p) { buildFeaturesPage(p, machine.features); },
      [&](platform::GameObject& p) { buildPaylinesPage(p, machine.slot); },
      [&](platform::GameObject& p) { buildReturnPage(p, help, machine); },
  };
  const int pages = static_cast<int>(std::size(builders));
  for (int i = 0; i < pages; ++i) {
    platform::GameObject& page = window.scene().createObject("Page" + std::to_string(i + 1), &window);
    // The builder gets an empty page object and fills in the content; the dots are added
    // afterwards, so no builder has to know its page number.
    builders[i](page);
    pageDots(page, i, pages);
    help.Pages.push_back(&page);
  }

  // The arrows and the close button belong to the window, not to a page, so one set serves all the
  // pages. Their handlers hold a reference to the HelpWindow component on that same window.
  frame::pageArrow(window, "ButtonPageBack", "CLICK_PageBack", true, [&help] { help.CLICK_PageBack(); });
  frame::pageArrow(window, "ButtonPageOn", "CLICK_PageOn", false, [&help] { help.CLICK_PageOn(); });
  frame::closeButton(window, "ButtonClose", "CLICK_Close", [&help] { help.CLICK_Close(); });
  return window;
}

}  // namespace velmora
