/*
 * Packs its arguments into a ValueTweenDef and starts it on the current stage. The same object
 * serves as key scope and as owner. The returned id lets a caller finish the tween early, as
 * GameLabels does.
 */
#include "game/controller/ScopedTween.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Stage.h"

namespace velmora {

platform::TweenId scopedTween(platform::GameObject& owner, std::string key, float from, float to,
                              float seconds, std::function<void(float)> onStep,
                              std::function<void()> onComplete) {
  platform::ValueTweenDef def;
  def.key = std::move(key);
  def.keyScope = &owner;
  def.from = from;
  def.to = to;
  def.seconds = seconds;
  def.ease = platform::Ease::Linear;
  // May be empty: WinLook passes nullptr here and uses the tween purely as a timer.
  def.onStep = std::move(onStep);
  def.onComplete = std::move(onComplete);
  def.owner = &owner;
  return platform::Stage::current().tweens().begin(std::move(def));
}

}  // namespace velmora
