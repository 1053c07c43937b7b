/*
 * Assembles the game screen and wires its parts to one GameController. The machine file is looked
 * up first; without a usable definition only a message and a button back to the title are built.
 * Otherwise the machine object comes first, since the controller, the HUD and the windows take
 * components or data from it, and the controller's parts are then filled in step by step as each
 * piece is built. Several steps read parts set by earlier ones, so the order of the calls matters.
 */
#include "app/scenes/GameScene.h"

#include <memory>
#include <string>

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/AdBonusPanel.h"
#include "app/scenes/AdViewerObject.h"
#include "app/scenes/BigWinWindowLayout.h"
#include "app/scenes/GameArt.h"
#include "app/scenes/GameCabinet.h"
#include "app/scenes/GameControls.h"
#include "app/scenes/GameEffects.h"
#include "app/scenes/GameHud.h"
#include "app/scenes/GameLayout.h"
#include "app/scenes/GameMachine.h"
#include "app/scenes/HelpWindowLayout.h"
#include "app/scenes/HistoryWindowLayout.h"
#include "app/scenes/MiniGameLayout.h"
#include "app/scenes/SaveNoticeLayout.h"
#include "engine/machinefile/MachineBuilder.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "game/effects/BackgroundSound.h"
#include "game/controller/GameController.h"
#include "game/controller/GameFeatures.h"
#include "game/progress/GameRecall.h"
#include "game/screens/SceneNames.h"
#include "game/hud/HudReadouts.h"
#include "game/hud/TurboMode.h"
#include "platform/AudioSource.h"
#include "platform/Placement.h"
#include "platform/Stage.h"

namespace velmora {
namespace {

// Only the number on show; how many of them the player picks is MiniGame::kPicks, which the help
// window quotes.
constexpr int kBatters = 8;

// The controller gets a bare pointer to the source. Both hang under the same root, so the source's
// object must not be removed on its own while the controller is in use.
void buildBackgroundSound(platform::GameObject& root, GameController& controller) {
  platform::GameObject& object = root.scene().createObject("BackgroundSound", &root);
  auto& source = object.addComponent<platform::AudioSource>();
  source.clip = art::clip("crowd.wav");
  source.loop = true;
  source.playOnAwake = true;
  object.addComponent<BackgroundSound>();
  controller.parts.sounds.BackgroundSound = &source;
}

// Has to run before the mini game is wired in buildGameScene, which takes its voices from the list
// stored here.
void setSounds(GameController& c) {
  c.parts.sounds.ButtonSound = art::clip("click.wav");
  c.parts.sounds.ReelsSpinMusic = art::clip("spin_loop.wav");
  c.parts.sounds.ReelsStopSound = art::clip("reel_stop.wav");
  c.parts.sounds.MultiLineWinSound = art::clip("line_win.wav");
  c.parts.sounds.SOUND_MoveUp = art::clip("anticipation.wav");
  c.parts.sounds.BigWinSounds = {art::clip("fanfare_big.wav"), art::clip("fanfare_huge.wav"), art::clip("fanfare_epic.wav")};
  c.parts.sounds.Voices = {art::clip("voice_1.wav"), art::clip("voice_2.wav"), art::clip("voice_3.wav"),
              art::clip("voice_4.wav"), art::clip("voice_5.wav")};
}

// What the player sees when the machine file cannot be used: the reasons and the way back.
void buildMachineProblem(platform::GameObject& root, const GameMachine& machine) {
  // Each problem starts on a line of its own under the opening sentence, so two one-line errors
  // make three lines.
  std::string text = "The machine could not be loaded:";
  for (const std::string& error : machine.errors()) text += "\n" + error;
  ui::label(root, "MachineProblem", text, {0.0f, 1.0f}, {0.3f, {15.0f, 5.0f}, art::kCream}, "UI");
  // The handler captures nothing and asks for the current stage when clicked, so it holds no
  // reference into the scene that it replaces.
  ui::button(root, "ButtonQuit", "CLICK_Quit", "Back", {0.0f, -3.0f}, art::ui("button_red.svg", {3.2f, 1.0f}, art::kRed),
             [] { platform::Stage::current().loadScene(std::string(kTitleScene)); }, "UI");
}

}  // namespace

void buildGameScene(platform::Scene& scene, const Settings& settings, const UiTemplates& templates) {
  scene.view.background = art::kNavy;
  scene.view.portrait = layout::kPortraitView;
  ensureAdViewer(scene, settings);
  // The scene has loaded: the title screen showed the busy indicator for the wait.
  if (auto& busy = scene.stage().services().busy) busy->hide();

  // Root and backdrop are made before the machine file is looked at, so the problem screen has
  // them too.
  platform::GameObject& root = scene.createObject("Game");
  ui::image(root, "Background", art::machine("background.svg", {16.0f, 9.0f}), {0.0f, 0.0f}, "Background");


  // An empty setting means the run named no file. The result is cached by path, so coming back to
  // this screen does not read the file again.
  const GameMachine& loaded = GameMachine::load(
      settings.machineFile.empty() ? GameMachine::defaultFile(scene.stage().services().app.assetsDir) : settings.machineFile);
  const slots::MachineDefinition* definition = loaded.definition();
  // On this path the scene ends up with no controller, HUD or windows, so nothing may rely on
  // finding them in every game scene.
  if (!definition) {
    buildMachineProblem(root, loaded);
    return;
  }

  // The definition belongs to the GameMachine cached for the run, so references to it handed out
  // from here on stay valid after this function returns.
  platform::GameObject& machine = slots::buildMachine(scene, *definition);
  machine.transform().localPosition = glm::vec3(layout::kMachine, 0.0f);
  buildCabinet(root, *definition);

  // The controller's object carries the spin-loop source first, then the effects source.
  root.addComponent<platform::AudioSource>();
  // Same type as the source added just before it, so only the order of adding tells the two apart.
  root.addComponent<platform::AudioSource>();
  auto& controller = root.addComponent<GameController>();
  controller.parts.SlotGame = machine.getComponent<slots::Slot>();
  controller.parts.Credits = machine.getComponent<slots::SlotCredits>();
  controller.parts.windows.MBPrefab = templates.messageBox;
  controller.parts.windows.OptionsScreen = templates.optionsWindow;
  controller.parts.Confetti = std::make_shared<const platform::Prefab>(confettiTemplate());
  setSounds(controller);

  // The HUD's credits count up with the tickets readout, not ahead of it.
  HudReadouts& hud = *buildHud(scene, machine, definition->features).getComponent<HudReadouts>();
  // The callback keeps a reference to the readouts, so the HUD has to last as long as the
  // controller can call it.
  controller.labels().OnTicketsShown = [&hud](std::int64_t shown) { hud.showCredits(shown); };
  // Taken only now because buildHud is what puts the game's features on the machine object.
  controller.parts.Features = machine.getComponent<GameFeatures>();
  auto& turbo = root.addComponent<TurboMode>();
  turbo.SlotGame = controller.parts.SlotGame;
  buildGameControls(root, controller, turbo);
  // Under the top row of buttons in portrait.
  buildSaveNotice(root, {0.0f, layout::kPortraitTopRow - 0.7f});
  buildBackgroundSound(root, controller);
  // Uses the credits pointer stored in the controller's parts above, so that assignment has to
  // stay ahead of this call.
  controller.parts.windows.HelpWindow = &buildHelpWindow(root, *definition, controller.parts.Credits);
  controller.parts.windows.HistoryWindow = &buildHistoryWindow(root, *definition);
  // After the controller on its object: the recall settles a cut-off game once the controller
  // has started.
  auto& recall = root.addComponent<GameRecall>();
  // The link runs both ways: the recall gets the controller here, and the controller gets the
  // recall on the next line.
  recall.Controller = &controller;
  controller.parts.Recall = &recall;
  buildBigWinWindow(root, controller);
  MiniGame& minigame = buildMiniGame(root, kBatters);
  minigame.Voices = controller.parts.sounds.Voices;
  controller.parts.windows.Minigame = &minigame;
  controller.parts.windows.AdBonus = &buildAdBonusPanel(scene, &root);
  // Last, so that every box opens over the rest of the screen.
  controller.parts.windows.Holder = &scene.createObject("Holder", &root);
  // In the middle of the screen, whichever way it stands.
  platform::placeInPortrait(*controller.parts.windows.Holder, platform::Pose(layout::kPortraitView.center));
}

}  // namespace velmora
