#pragma once
#include <string>

namespace slots {

// State of the configuration tooling (open panels, the last simulated return). The machine
// carries it and never reads it.
struct SaveEditor {
  bool autoCompute = false;
  float returnPercent = 0.0f;
  int returnTotalWon = 0;
  int returnTotalBet = 0;
  std::string returnData;
  int returnPercentItterations = 10000;
  bool showBasicSettingsPanel = false;
  bool showSymbolSetupPanel = false;
  bool symbolDeclarations = false;
  bool showOccurences = false;
  bool showSymbolSetsPanel = false;
  bool showLinesSetupPanel = false;
  bool showReturnPanel = false;
  bool showNotificationsPanel = true;
};

}  // namespace slots
