#pragma once
// The ad bonus pick panel of the game screen: the locker-room wall (14 × 9 world units, centred
// on the view in the "Windows" layer), a title, three locker doors as the covers (buttons bound
// to CLICK_Button 0, 1, 2) with the prize labels PrizeText0..2 behind them, the smoke puff and
// the door sound. It starts hidden; AdBonusGame::Begin shows it.
#include "game/bonus/AdBonusGame.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace velmora {

AdBonusGame& buildAdBonusPanel(platform::Scene& scene, platform::GameObject* parent);

}  // namespace velmora
