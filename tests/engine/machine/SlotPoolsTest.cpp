// The symbol and winbox pools: made up front, only moved in and out during play.
#include <gtest/gtest.h>

#include <vector>

#include "support/SpinRig.h"
#include "engine/machine/SlotErrors.h"
#include "platform/services/Log.h"

namespace slots {
namespace {

using rig::Rig;
using rig::simpleMachine;

// Counts symbol objects whether parked or on a reel. The search has to take in inactive objects,
// since parked symbols are inactive yet belong to the expected totals.
std::size_t symbolObjects(const Rig& r) { return r.scene.findComponents<SlotSymbol>(true).size(); }

// Sums the lists of all symbols. Symbols standing on a reel are in none of them, so this plus the
// reel cells should equal symbolObjects.
std::size_t pooled(Slot& slot) {
  std::size_t n = 0;
  for (const auto& list : slot.pools().pool) n += list.size();
  return n;
}

// Checks that pool[i] holds inactive copies of symbol i, each a child of the pool container under
// the machine. The ASSERT returns from this helper alone: on a null container the calling test
// still goes on.
void expectParkedInPool(Slot& slot) {
  ASSERT_NE(slot.pools().poolContainer, nullptr);
  EXPECT_EQ(slot.pools().poolContainer->name, "_SymbolPool");
  EXPECT_EQ(slot.pools().poolContainer->parent(), &slot.gameObject());
  for (std::size_t i = 0; i < slot.pools().pool.size(); ++i) {
    for (const platform::GameObject* s : slot.pools().pool[i]) {
      EXPECT_FALSE(s->activeSelf());
      EXPECT_EQ(s->parent(), slot.pools().poolContainer);
      EXPECT_EQ(rig::symbolOf(s), static_cast<int>(i));
    }
  }
}

TEST(SlotPools, SymbolPoolHoldsEverySymbolForEveryCellAndPlayMakesNoObjects) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(simpleMachine(catalogue, 3, 6));
  ASSERT_EQ(rig.slot.pools().pool.size(), 6u);
  // 6 symbols x 3 reels x 5 rows make 90 objects, enough even if one symbol filled every cell. The
  // reels hold 15 of them, which leaves 75 in the pool.
  EXPECT_EQ(symbolObjects(rig), 90u);
  EXPECT_EQ(pooled(rig.slot), 75u);
  expectParkedInPool(rig.slot);
  for (int spin = 0; spin < 5; ++spin) {
    rig.slot.spin(true);
    ASSERT_TRUE(rig.runToRest());
  }
  rig.stage.frame(rig::kDt);
  // The totals must match those before the spins: a higher count would mean objects made during
  // play, a lower one objects lost.
  EXPECT_EQ(symbolObjects(rig), 90u);
  EXPECT_EQ(pooled(rig.slot), 75u);
  expectParkedInPool(rig.slot);
}

TEST(SlotPools, SymbolGoesBackAnnouncedWhileStillOnItsReel) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(simpleMachine(catalogue, 3, 4));
  int returns = 0, activeOnAReel = 0;
  auto back = platform::connect(rig.slot.signals().OnSymbolReturningToPool, [&](platform::GameObject* s) {
    ++returns;
    // The condition adds 1 when true, so the sum equals returns if every symbol was announced
    // while active and still a child of a reel. Deactivating or moving a symbol before the signal
    // would make it fall short.
    activeOnAReel += s->activeSelf() && s->parent() != nullptr && s->parent()->getComponent<SlotReel>() != nullptr;
  });
  rig.slot.spin(true);
  ASSERT_TRUE(rig.runToRest());
  // One return per step and one as each reel comes to rest: 15 + 30 + 45 steps, 3 rests.
  EXPECT_EQ(returns, 93);
  EXPECT_EQ(activeOnAReel, returns);
}

TEST(SlotPools, MissingTemplateStopsTheBuildAndPlayGoesOn) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 3, 4);
  m.slot.symbolPrefabs[2] = nullptr;
  // Set up before the rig, because the error is logged while the rig builds the machine.
  platform::log::Capture log;
  Rig rig(m);
  EXPECT_TRUE(log.contains(SlotErrors::MISSING_SYMBOL));
  // There is still one list per symbol. Symbols 0 and 1 get their 15 copies (3 reels x 5 rows)
  // before the build stops at 2; symbol 3 stays empty although it has a template.
  ASSERT_EQ(rig.slot.pools().pool.size(), 4u);
  int onReels[4] = {0, 0, 0, 0};
  for (const auto& [key, reel] : rig.slot.reels()) {
    for (const platform::GameObject* s : reel->symbols) ++onReels[rig::symbolOf(s)];
  }
  // Some copies already stand on the reels, so pooled and standing ones are added up.
  EXPECT_EQ(rig.slot.pools().pool[0].size() + static_cast<std::size_t>(onReels[0]), 15u);
  EXPECT_EQ(rig.slot.pools().pool[1].size() + static_cast<std::size_t>(onReels[1]), 15u);
  EXPECT_TRUE(rig.slot.pools().pool[2].empty());
  EXPECT_TRUE(rig.slot.pools().pool[3].empty());
  rig.slot.spin(true);
  ASSERT_TRUE(rig.runToRest());
  EXPECT_EQ(rig.reel(0).symbols.size(), 5u);
}

TEST(SlotPools, DisableReleasesThePoolsAndEnableCarriesOnWithFreshCopies) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(simpleMachine(catalogue, 3, 4));
  rig.machine.setActive(false);
  rig.stage.frame(rig::kDt);
  EXPECT_EQ(symbolObjects(rig), 15u) << "only the symbols standing on the reels are left";
  EXPECT_EQ(rig.slot.pools().poolContainer, nullptr);
  EXPECT_EQ(rig.machine.findChild("_SymbolPool"), nullptr);
  EXPECT_EQ(pooled(rig.slot), 0u);

  rig.machine.setActive(true);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(rig.reel(k).symbols.size(), 5u) << "the columns are kept";
  rig.slot.spin(true);
  ASSERT_TRUE(rig.runToRest());
  for (int k = 0; k < 3; ++k) EXPECT_EQ(rig.reel(k).symbols.size(), 5u);
  ASSERT_NE(rig.slot.pools().poolContainer, nullptr);
  expectParkedInPool(rig.slot);
  // Every symbol that left a reel was filed again: none is lost or left lying around.
  rig.stage.frame(rig::kDt);
  EXPECT_GT(pooled(rig.slot), 0u);
  // The total is compared with what the pool holds now, not with the 60 (4 symbols x 15 cells) of
  // a full build.
  EXPECT_EQ(symbolObjects(rig), 15u + pooled(rig.slot));
}

// Symbols 0 .. 3 with winbox templates A, A, B, A and pay tables of 3, 5 and 5 entries.
MachineDefinition boxedMachine(TemplateCatalogue& catalogue) {
  MachineDefinition m = simpleMachine(catalogue, 3, 4);
  const platform::Prefab* a = catalogue.find("boxA");
  const platform::Prefab* b = catalogue.find("boxB");
  // Symbol 3 uses A again after B, which tells sharing between neighbours from sharing by
  // template.
  m.slot.winboxPrefabs = {a, a, b, a};
  for (int n : {3, 5, 5}) m.slot.setPays.push_back(SetPays{std::vector<int>(static_cast<std::size_t>(n), 0), {}, {}, {}});
  return m;
}

TEST(SlotPools, NeighboursWithOneWinboxTemplateShareOneList) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(boxedMachine(catalogue));
  // Addresses are compared, as two separate lists could hold equal contents.
  EXPECT_EQ(&rig.slot.pools().winboxList(0), &rig.slot.pools().winboxList(1));
  EXPECT_NE(&rig.slot.pools().winboxList(2), &rig.slot.pools().winboxList(0));
  EXPECT_NE(&rig.slot.pools().winboxList(3), &rig.slot.pools().winboxList(0)) << "not a neighbour";
  for (int i : {0, 2, 3}) EXPECT_EQ(rig.slot.pools().winboxList(i).size(), 5u) << "symbol " << i;
  ASSERT_NE(rig.slot.pools().poolWinboxContainer, nullptr);
  EXPECT_EQ(rig.slot.pools().poolWinboxContainer->name, "_SymbolWinboxPool");
  // Three lists of 5 make 15; a list of its own for symbol 1 would make it 20.
  EXPECT_EQ(rig.slot.pools().poolWinboxContainer->childCount(), 15u);
  for (const platform::GameObject* box : rig.slot.pools().winboxList(0)) {
    EXPECT_EQ(box->name, "boxA");
    EXPECT_FALSE(box->activeSelf());
  }
}

TEST(SlotPools, ReturnedWinboxIsFiledBySymbolItStandsOnOrParked) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(boxedMachine(catalogue));
  platform::GameObject* box = rig.slot.pools().getWinboxFromPool(1);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->activeSelf());
  EXPECT_EQ(box->parent(), nullptr);
  // The box asked for symbol 1 came out of the list it shares with symbol 0, hence 5 - 1 = 4.
  EXPECT_EQ(rig.slot.pools().winboxList(0).size(), 4u);

  // On a symbol 3, it joins symbol 3's list whatever index the caller names.
  platform::GameObject* symbol3 = rig.slot.pools().getSymbolFromPool(3);
  box->setParent(symbol3);
  rig.slot.pools().returnWinboxToPool(box, 1);
  // The symbol the box stands on decides: list 3 grows from 5 to 6, and the list it came from
  // stays one short.
  EXPECT_EQ(rig.slot.pools().winboxList(3).size(), 6u);
  EXPECT_EQ(rig.slot.pools().winboxList(0).size(), 4u);

  // On nothing, it is parked out of sight and never handed out again.
  platform::GameObject* loose = rig.slot.pools().getWinboxFromPool(2);
  rig.slot.pools().returnWinboxToPool(loose, 2);
  // A parked box joins no list, so list 2 stays at 4 after the return.
  EXPECT_EQ(rig.slot.pools().winboxList(2).size(), 4u);
  for (platform::GameObject* parked : {box, loose}) {
    EXPECT_FALSE(parked->activeSelf());
    EXPECT_EQ(parked->parent(), rig.slot.pools().poolWinboxContainer);
    EXPECT_EQ(parked->transform().position(), glm::vec3(1000.0f, 1000.0f, 0.0f));
  }
}

TEST(SlotPools, WinboxComesAtItsTemplatesScaleOnEveryUse) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const platform::Prefab& half = catalogue.add(
      platform::Prefab("halfBox", [](platform::GameObject& root) { root.transform().localScale = glm::vec3(0.5f); }));
  MachineDefinition m = boxedMachine(catalogue);
  m.slot.winboxPrefabs = {&half};
  Rig rig(m);
  // With the machine at 2, a use takes a box from 0.5 to 1, so a scale carried over into a later
  // use would show.
  rig.machine.transform().localScale = glm::vec3(2.0f);
  platform::GameObject* symbol = rig.slot.pools().getSymbolFromPool(0);
  for (int use = 0; use < 3; ++use) {
    platform::GameObject* box = rig.slot.pools().getWinboxFromPool(0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().localScale, glm::vec3(0.5f)) << "use " << use;
    // As the win display uses it: scaled like the machine and attached to a symbol.
    box->transform().localScale *= rig.slot.machineScale();
    box->setParent(symbol);
    rig.slot.pools().returnWinboxToPool(box, 0);
  }
}

}  // namespace
}  // namespace slots
