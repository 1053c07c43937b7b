#pragma once
// Small machine configurations for the simulator tests, built in code so each test shows the
// few fields it depends on.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/machinefile/MachineFile.h"
#include "engine/machine/SlotConfig.h"

namespace slots::simtest {

// Each reel shows one symbol only, in every row: reel k shows columns[k]. Every symbol takes
// its weights per reel, 1 where it is the reel's symbol and 0 elsewhere, so the grid is the same
// for every draw.
inline SlotConfig fixedColumns(const std::vector<int>& columns, int symbols, int reelHeight = 3) {
  SlotConfig c;
  c.activeRNG = pRNGs::RngMersenneTwister;
  c.numberOfReels = static_cast<int>(columns.size());
  c.reelHeight = reelHeight;
  c.reelIndent = 1;
  for (int s = 0; s < symbols; ++s) {
    c.symbolFrequencies.push_back(1);
    SlotSymbolInfo info;
    info.perReelFrequency = true;
    c.symbolInfo.push_back(info);
    PerReelWeights f;
    for (int symbol : columns) f.freq.push_back(symbol == s ? 1 : 0);
    c.reelFrequencies.push_back(f);
  }
  c.betsPerLine = {{1, true}};
  return c;
}

inline void addSet(SlotConfig& c, const std::string& name, std::vector<int> symbols, std::vector<int> pays,
                   SetsType type = SetsType::normal, bool allowWilds = true) {
  SymbolSet set;
  set.typeofSet = type;
  set.symbols = std::move(symbols);
  set.allowWilds = allowWilds;
  c.symbolSets.push_back(set);
  SetPays table;
  table.pays = std::move(pays);
  c.setPays.push_back(table);
  c.symbolSetNames.push_back(name);
}

inline void addLine(SlotConfig& c, std::vector<int> positions) { c.lines.push_back(Payline{std::move(positions)}); }

// A placeholder template for every symbol: the game's rules want one each, as the reels skip a
// symbol without one.
inline void withTemplates(SlotConfig& c) {
  static TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  c.symbolPrefabs.clear();
  for (std::size_t s = 0; s < c.symbolFrequencies.size(); ++s) c.symbolPrefabs.push_back(catalogue.find("s" + std::to_string(s)));
}

// A machine file from tests/data/machines, loaded with placeholder templates; the catalogue
// must outlive the machine.
inline MachineDefinition machineFile(const std::string& name, TemplateCatalogue& catalogue) {
  auto loaded = loadMachineFile(std::string(VELMORA_TEST_DATA) + "/machines/" + name, catalogue);
  if (!loaded) throw std::runtime_error("cannot load test machine " + name);
  return *loaded.machine;
}

}  // namespace slots::simtest
