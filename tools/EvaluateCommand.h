#pragma once
// slotsim evaluate MACHINE.json --grid GRID [--bet-index I] [--lines N]: scores GRID with the
// running game's evaluator and the machine file's rules (no stage, no reels: the hidden rows hold
// nothing) and prints the outcome as one JSON object:
//
//   {"betPerLine": 1, "linesPlayed": 5,
//    "wins": [{"lineNumber": 0, "paid": 5, "matches": 3, "setType": "normal", "setIndex": 0,
//              "setName": "Ball", "readout": "3 BALL ON LINE 1 PAYS 5",
//              "symbols": [[0, 1], [1, 1], [2, 1]]}],
//    "totalWon": 5, "totalWonAdjusted": 5,
//    "linked": [{"reel": 2, "linkName": "Tall"}],
//    "errors": ["ERROR: ..."]}
//
// GRID is a JSON array with one array per reel holding the symbol indices of its visible rows
// from the top; a win's symbols are [reel, visible row] pairs on the same terms. Errors are the
// configuration faults the evaluator met.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace slotsim {

enum EvaluateResult : int { Evaluated = 0, EvaluateUnusable = 2 };

struct EvaluateRequest {
  std::filesystem::path machine;
  std::string grid;                // JSON text
  std::optional<int> betIndex;     // index into betsPerLine; else the machine's default bet
  std::optional<int> lines;        // lines played, 1 .. paylines; else the machine's own setting
};

void addEvaluateCommand(CLI::App& app);

// Writes the report to out, or says on err why the machine or the grid cannot be used.
EvaluateResult evaluateGrid(const EvaluateRequest& request, std::ostream& out, std::ostream& err);

}  // namespace slotsim
