#pragma once

namespace slots {

// What a machine file or a scene sets on the machine's credits and betting.
struct SlotCreditsConfig {
  bool persistant = true;  // read the stored balance and bet back when created
  int betPerLineDefaultIndex = 0;
  int betPerLineIndex = 0;
  int credits = 0;
  int betPerLine = 1;
  int linesPlayed = 1;
};

}  // namespace slots
