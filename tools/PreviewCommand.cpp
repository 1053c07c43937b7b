/*
 * Runs the preview subcommand from parsed options to exit status. previewMachine loads the file,
 * checks the grid, seeds the random draws, has buildPreviewScene fill an empty scene, and hands
 * the stage to the windowed runner, which serves both the live window and the screenshot. Problems
 * with the machine or grid are found before the display is looked for, so they give
 * PreviewUnusable even where no window could open. addPreviewCommand binds the command line to a
 * shared options object and passes a failing status on as an exception.
 */
#include "tools/PreviewCommand.h"

#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "engine/machinefile/MachineFile.h"
#include "engine/random/RNGManager.h"
#include "platform/Stage.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/services/Random.h"
#include "tools/GridArgument.h"
#include "tools/PreviewScene.h"
#include "tools/PreviewTemplates.h"

namespace slotsim {
namespace {

// Screenshots step a fixed time a frame, so the same options give the same picture.
constexpr float kScreenshotStep = 1.0f / 60.0f;

}  // namespace

PreviewResult previewMachine(const PreviewOptions& options, std::ostream& err) {
  platform::Stage stage;
  const std::string& assetsDir = stage.services().app.assetsDir;
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  // The templates go in before the load, because loadMachineFile is given this catalogue to work
  // with.
  addPreviewTemplates(catalogue, assetsDir);
  slots::MachineLoadResult loaded = slots::loadMachineFile(options.machine, catalogue);
  if (!loaded) {
    for (const auto& e : loaded.errors) err << e << '\n';
    return PreviewUnusable;
  }
  slots::MachineDefinition& machine = *loaded.machine;
  const std::string where = options.machine + ": ";
  // Must come before parseGrid, which compares sizes as unsigned numbers and would turn a negative
  // row count into a huge one.
  if (const std::string problem = shapeProblem(machine.slot); !problem.empty()) {
    err << where << problem << '\n';
    return PreviewUnusable;
  }
  PreviewSettings settings;
  settings.spinAt = options.spinAt;
  if (options.grid) {
    auto grid = parseGrid(*options.grid, machine.slot);
    if (const auto* problem = std::get_if<std::string>(&grid)) {
      err << where << *problem << '\n';
      return PreviewUnusable;
    }
    settings.firstGrid = std::get<Grid>(std::move(grid));
  }
  // The file's balance and bet, on the stage's in-memory store: the game's stored credits for a
  // machine of the same name are neither shown nor changed.
  machine.credits.persistant = false;
  // There are two generators to seed, the platform's and the reels' shared one. Both are set
  // before the scene is built, so draws made while building or starting the machine already come
  // from the seeded sequences.
  if (options.seed) {
    platform::engineRandom().seed(*options.seed);
    slots::RNGManager::seedShared(*options.seed);
  }
  if (!options.screenshot && !platform::sdl::displayAvailable()) {
    err << "slotsim preview: no display is available here; --screenshot FILE.png renders the preview without one\n";
    return PreviewFailed;
  }

  platform::Scene& scene = stage.openEmptyScene("Preview");
  const PreviewBuild built = buildPreviewScene(scene, machine, settings);
  if (!built.director) {
    err << where << built.problem << '\n';
    return PreviewUnusable;
  }

  platform::sdl::WindowOptions window;
  window.title = "slotsim preview: " + machine.name;
  window.width = options.width;
  window.height = options.height;
  // The action name has to match the handler that buildHud gives the spin button, as that name is
  // what ties the Space key to the click.
  window.keys.table = {{"Space", {"CLICK_Spin"}}};
  if (options.screenshot) {
    window.screenshotPath = *options.screenshot;
    window.screenshotAfterFrames = options.frames.value_or(1);
    window.fixedDt = kScreenshotStep;
  }
  // A negative count means no limit and is left untouched by the check below. With --frames 3 the
  // calls return true, true and then false as the count falls to 0.
  int framesLeft = options.frames.value_or(-1);
  const auto perFrame = [&framesLeft] { return framesLeft < 0 || --framesLeft > 0; };
  if (platform::sdl::runWindowed(stage, window, perFrame) != 0) {
    err << "slotsim preview: " << (options.screenshot ? "the screenshot could not be written" : "the window failed")
        << " (the log above says why)\n";
    return PreviewFailed;
  }
  return PreviewDone;
}

void addPreviewCommand(CLI::App& app) {
  // Held by shared pointer because the options are bound to its fields and the callback reads them
  // during parsing, after this function has returned.
  auto options = std::make_shared<PreviewOptions>();
  CLI::App* preview = app.add_subcommand("preview", "Show a machine in a window (or a screenshot) to watch it play");
  preview->add_option("MACHINE", options->machine, "Machine file (JSON)")->required();
  preview->add_option("--screenshot", options->screenshot, "Render offscreen to this PNG file and exit");
  preview->add_option("--frames", options->frames, "Frames to run: before the screenshot (default 1), or until the window closes")
      ->check(CLI::PositiveNumber);
  auto* width = preview->add_option("--width", options->width, "Width in pixels")->check(CLI::Range(16, 8192))->capture_default_str();
  auto* height = preview->add_option("--height", options->height, "Height in pixels")->check(CLI::Range(16, 8192))->capture_default_str();
  // Each size needs the other, so giving --width alone is a command line error rather than a
  // picture with a half-default shape.
  width->needs(height);
  height->needs(width);
  preview->add_option("--grid", options->grid,
                      "The first spin's visible symbols: a JSON array of reels, each the symbol indices of its rows from the top");
  preview->add_option("--spin-at", options->spinAt, "Spin once by itself this many seconds after the start")
      ->check(CLI::NonNegativeNumber);
  preview->add_option("--seed", options->seed, "Seed the reels' random draws, for a repeatable preview");
  preview->footer("Space spins (and stops a spin), Escape closes the window.\n"
                  "Exit status: 0 done, 1 no window or no screenshot, 2 the machine file or the grid cannot be used.");
  preview->callback([options] {
    const PreviewResult r = previewMachine(*options, std::cerr);
    // CLI11 callbacks return nothing, so a failing status leaves as the exception's exit code.
    // PreviewDone simply returns.
    if (r != PreviewDone) throw CLI::RuntimeError(r);
  });
}

}  // namespace slotsim
