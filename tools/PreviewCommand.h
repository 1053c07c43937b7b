#pragma once
// slotsim preview MACHINE.json: the machine on screen, for a designer to watch it play. A window
// with the machine's reels (their symbols drawn from assets/art/symbols/<name>.svg where that
// picture exists, else as plain placeholders), its paylines shown for a moment at the start,
// the win display, the credits, the last win, the lines played and a spin button (Space spins,
// and snaps a running spin). The credits are the file's own: nothing stored is read or written.
//
//   --screenshot FILE.png   render offscreen after --frames frames (default 1) and exit
//   --frames N              frames to run (a window closes after them)
//   --width W --height H    window or picture size in pixels (default 1280 x 720)
//   --grid GRID             the first spin's visible symbols, as for slotsim evaluate
//   --spin-at SECONDS       spin once by itself this long after the start
//   --seed N                seed the reels' random draws, for a repeatable preview
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace slotsim {

struct PreviewOptions {
  std::string machine;
  std::optional<std::string> screenshot;
  std::optional<int> frames;
  int width = 1280;
  int height = 720;
  std::optional<std::string> grid;
  std::optional<double> spinAt;
  std::optional<std::uint32_t> seed;
};

// Exit status of a preview.
enum PreviewResult : int { PreviewDone = 0, PreviewFailed = 1, PreviewUnusable = 2 };

void addPreviewCommand(CLI::App& app);

// Runs the preview; says on err why the machine or the grid cannot be used (PreviewUnusable), or
// why no window could open or the picture could not be written (PreviewFailed).
PreviewResult previewMachine(const PreviewOptions& options, std::ostream& err);

}  // namespace slotsim
