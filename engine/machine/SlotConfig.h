#pragma once
// The configuration of a machine controller: what a machine file or a scene sets on `Slot`.
// Symbol-indexed lists are parallel (symbolPrefabs, symbolBgPrefabs, symbolInfo, winboxPrefabs,
// symbolFrequencies, reelFrequencies); set-indexed ones too (symbolSets, setPays,
// symbolSetNames). Templates are borrowed: their owner (a TemplateCatalogue) outlives the
// machine. A null template is an empty entry.
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/BetOption.h"
#include "engine/machine/PerReelWeights.h"
#include "engine/machine/Payline.h"
#include "engine/machine/SetPays.h"
#include "engine/machine/SaveEditor.h"
#include "engine/machine/SymbolSet.h"
#include "engine/machine/SlotEnums.h"
#include "engine/machine/SlotSymbolInfo.h"
#include "platform/Ease.h"

namespace platform {
struct Prefab;
class Transform;
}  // namespace platform

namespace slots {

struct SlotConfig {
  bool debugMode = true;
  pRNGs activeRNG = pRNGs::RngNative;
  int reelHeight = 5;          // rows per reel, hidden indent rows included
  int reelIndent = 1;          // hidden rows at the top and at the bottom
  int numberOfReels = 3;
  float horizontalReelPaddingPercent = 0.0f;
  float verticalSymbolPaddingPercent = 0.0f;
  float spinTime = 1.0f;
  float spinTimeIncPerReel = 0.5f;
  float spinTimeScatterAnticipation = 0.5f;  // carried; anticipation counts symbol steps instead
  float spinningSpeed = 0.033f;              // seconds per symbol step
  float easeOutTime = 0.5f;
  platform::Ease reelEase = platform::Ease::OutElastic;
  platform::Transform* reelCenter = nullptr;  // none: the machine's own transform
  bool usePool = true;
  std::vector<const platform::Prefab*> symbolBgPrefabs;
  std::vector<const platform::Prefab*> symbolPrefabs;
  std::vector<SlotSymbolInfo> symbolInfo;
  int displayLineBoxes = 0;  // 0: all reels
  const platform::Prefab* lineboxPrefab = nullptr;
  std::vector<const platform::Prefab*> winboxPrefabs;
  std::vector<PerReelWeights> reelFrequencies;
  std::vector<int> symbolFrequencies;
  std::vector<std::string> symbolSetNames;
  SaveEditor edsave;
  std::vector<BetOption> betsPerLine;
  std::vector<SymbolSet> symbolSets;
  std::vector<SetPays> setPays;
  std::vector<Payline> lines;
  int percision = 0;  // the frequency editor's precision; not read at run time

  // Progress is written only with debugMode set; errors (of the machine and of its
  // configuration) always, so that a shipped machine still tells what went wrong.
  void log(std::string_view text) const;
  void logError(std::string_view text) const;
  void logConfigError(std::string_view text) const;
};

}  // namespace slots
