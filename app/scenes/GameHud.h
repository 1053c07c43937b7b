#pragma once
// The themed machine's HUD in the game scene.
//
// buildHud puts the game's features (the jackpots' pricing, the awards) and the win animations on
// the machine's object and builds the readout strip "SunportHUD" (HudReadouts, the JackpotMeters
// the machine file defines, and the Leveling meter "xpMeter") across the top of the
// view: its root stands at (0, 4.0) and it covers y 3.1 .. 4.5 of the 16 × 9 view, full width,
// in the "UI" layer. In portrait its parts stand over the cabinet, the level on the top row. Move
// the root to move the strip. Labels are named after their fields
// ("bet", "lines", "won", "credits", "winReadout", "scatter5".."scatter7", "level").
//
// The button-state components go on buttons the game scene builds (an object with an Image and
// a Button); the attach helpers add them following the given machine. Each sets its button's
// interactivity every frame from the machine state alone, so it would undo any other lock on
// the same button (GameController's locks during bonus games and ad offers, for one): put them
// on buttons nothing else locks.
#include "engine/outcome/FeatureRules.h"
#include "game/hud/BetButton.h"
#include "game/hud/MaxBetButton.h"
#include "game/hud/SpinButton.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace velmora {

// Returns the HUD root.
platform::GameObject& buildHud(platform::Scene& scene, platform::GameObject& machine,
                               const slots::FeatureRules& features);

// The spin art of assets/art/game (spin, spin_disabled, spin_stop) at the button image's size.
SpinButton& attachSpinButtonState(platform::GameObject& button, const platform::GameObject& machine);
// There is no separate disabled art for the bet buttons: both states show the button's own
// image, and the Button's disabled tint greys it out.
BetButton& attachBetButtonState(platform::GameObject& button, const platform::GameObject& machine);
MaxBetButton& attachMaxBetButtonState(platform::GameObject& button, const platform::GameObject& machine);

}  // namespace velmora
