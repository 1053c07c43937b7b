// Fuzzes the machine file loader with any text. Whatever the text, loading and checking it
// never crashes, the result's status agrees with what it holds, and every message names its
// source. A text that loads and that the checker calls sound is then built on a headless stage
// and spun once: a machine the checker lets through must never bring the engine down, and its
// spin must come to an end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string_view>

#include "engine/machinefile/MachineBuilder.h"
#include "engine/machinefile/MachineFile.h"
#include "engine/machinefile/MachineValidation.h"
#include "engine/random/RNGManager.h"
#include "engine/machine/Slot.h"
#include "engine/reels/SlotReel.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace {

constexpr std::string_view kSource = "fuzz";

// Bounds of the machines this harness plays, to keep each input quick; they say nothing about
// what the engine accepts.
constexpr int kMaxReels = 6;
constexpr int kMaxRows = 10;
constexpr std::size_t kMaxSymbols = 16;
constexpr std::size_t kMaxLines = 32;
// Frames of 1/30 s: every reel step takes at least one, and the bounds above keep a spin, with
// anticipation, well within this many.
constexpr float kDt = 1.0f / 30.0f;
constexpr int kMaxFrames = 6000;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "machine_file fuzz: %s\n", what);
  std::abort();
}

bool smallEnough(const slots::MachineDefinition& m) {
  const slots::SlotConfig& s = m.slot;
  return s.numberOfReels <= kMaxReels && s.reelHeight <= kMaxRows && s.symbolPrefabs.size() <= kMaxSymbols &&
         s.symbolFrequencies.size() <= kMaxSymbols && s.lines.size() <= kMaxLines && s.spinTime <= 5.0f &&
         s.spinTimeIncPerReel <= 2.0f && s.spinningSpeed >= 0.01f && s.spinningSpeed <= 0.2f && s.easeOutTime <= 2.0f;
}

// Builds the machine, spins it once and lets the spin play out.
void play(const slots::MachineDefinition& machine) {
  platform::Stage stage;
  platform::Scene& scene = stage.openEmptyScene("Fuzz");
  slots::MachineDefinition definition = machine;
  definition.credits.persistant = false;
  definition.credits.credits = 1000;
  platform::GameObject& object = slots::buildMachine(scene, definition);
  auto* slot = object.getComponent<slots::Slot>();
  stage.frame(kDt);
  slot->spin(false);
  auto spinning = [slot] { return slot->state() == slots::SlotState::spinning || slot->state() == slots::SlotState::snapping; };
  for (int frame = 0; frame < kMaxFrames && spinning(); ++frame) stage.frame(kDt);
  if (spinning()) fail("the spin of a machine the checker calls sound never ended");
  for (const auto& [key, reel] : slot->reels()) {
    if (static_cast<int>(reel->symbols.size()) != slot->definition().reelHeight) fail("a reel lost or gained symbols");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  const slots::MachineLoadResult r = slots::loadMachineFromString(text, catalogue, kSource);

  using Status = slots::MachineLoadResult::Status;
  switch (r.status) {
    case Status::Loaded:
      if (!r.machine || !r.errors.empty() || r.partial) fail("a loaded machine with errors or without a machine");
      break;
    case Status::Invalid:
      if (r.machine || !r.partial || r.errors.empty()) fail("an invalid file without its errors and partial read");
      break;
    case Status::Unreadable:
      if (r.machine || r.partial || r.errors.size() != 1) fail("an unreadable file without exactly one error");
      break;
  }
  for (const auto& e : r.errors) {
    if (!std::string_view(e).starts_with(kSource)) fail("an error that does not name its source");
  }

  const slots::MachineDefinition* machine = r.machine ? &*r.machine : r.partial ? &*r.partial : nullptr;
  if (machine == nullptr) return 0;
  const auto problems = slots::validateMachine(*machine);
  if (r.machine && problems.empty() && smallEnough(*machine)) {
    slots::RNGManager::seedShared(static_cast<std::uint32_t>(size));
    platform::engineRandom().seed(static_cast<std::uint32_t>(size));
    play(*machine);
  }
  return 0;
}
