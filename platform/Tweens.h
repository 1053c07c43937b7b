#pragma once
// Value tweening: keyed float tweens, relative world-y moves of a transform and integer tweens
// of a field. Beginning a keyed tween while a tween with the same key (in the same key scope)
// runs stops that tween where it stands, without its completion. A tween's completion runs
// after its last step. A tween begun inside a completion that ends during an advance starts
// with the time that advance had left past the finished tween's end, and moves on in the same
// advance: a chain of steps lasts the sum of its durations at any frame rate.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ease.h"

namespace platform {

class GameObject;
class Transform;

struct TweenId {
  std::uint32_t index = UINT32_MAX;
  std::uint32_t generation = 0;
  bool valid() const { return index != UINT32_MAX; }
};

// A float tween; defaults in brackets.
struct ValueTweenDef {
  std::string key;                     // [""] unkeyed
  const void* keyScope = nullptr;      // [shared] keys are unique within one scope
  float from = 0.0f;                   // [0]
  float to = 1.0f;                     // [1]
  float seconds = 1.0f;                // [1] duration; 0 or less completes on the next advance
  Ease ease = Ease::Linear;            // [linear]
  std::function<void(float)> onStep;   // called with the eased value every frame, last with `to`
  std::function<void()> onComplete;
  const GameObject* owner = nullptr;   // [none] the tween is cancelled when this object goes
};

class Tweens {
 public:
  TweenId begin(ValueTweenDef def);
  // Shorthand for a keyed tween in the shared scope.
  TweenId value(std::string key, float from, float to, float seconds, Ease ease,
                std::function<void(float)> onStep, std::function<void()> onComplete,
                const GameObject* owner = nullptr);
  // Moves the transform's world y by dy from where it stands when the tween begins.
  TweenId moveYBy(Transform& target, float dy, float seconds, Ease ease,
                  std::function<void()> onComplete);
  // Tweens an integer from get() at the start to `to`, writing rounded values through set.
  TweenId intValue(std::function<int()> get, std::function<void(int)> set, int to, float seconds,
                   Ease ease, std::function<void()> onComplete, const GameObject* owner = nullptr);

  bool isActive(TweenId id) const;
  // Jumps an active tween to its end: last step, then its completion, exactly once.
  void complete(TweenId id);
  // Stops an active tween without its completion.
  void cancel(TweenId id);
  void stopKey(std::string_view key, const void* keyScope = nullptr);
  bool isKeyRunning(std::string_view key, const void* keyScope = nullptr) const;
  void cancelOwnedBy(const GameObject& owner);
  void clear();

  void advance(float dt);
  std::size_t activeCount() const;
  // Inside a completion run by advance: how long ago, within the frame, the finished tween
  // ended (what the next step of a chain starts with); 0 anywhere else.
  float lateness() const { return carry_; }

 private:
  enum class Kind : std::uint8_t { Value, MoveY, Int };
  struct Tween {
    std::uint32_t generation = 0;
    bool alive = false;
    Kind kind = Kind::Value;
    std::string key;
    const void* keyScope = nullptr;
    float from = 0.0f, to = 0.0f, seconds = 0.0f, elapsed = 0.0f;
    bool carried = false;  // begun by a completion during an advance, with its lateness
    Ease ease = Ease::Linear;
    std::function<void(float)> onStep;
    std::function<void()> onComplete;
    const GameObject* owner = nullptr;
    Transform* target = nullptr;
    std::function<void(int)> setInt;
  };

  TweenId add(Tween&& t);
  Tween* find(TweenId id);
  const Tween* find(TweenId id) const;
  void applyStep(Tween& t, float eased);
  void finish(std::uint32_t index);
  // Brings the tween to `elapsed`: its step, or its end and completion.
  void step(std::uint32_t index);

  std::deque<Tween> slots_;  // a deque: callbacks run in place while new tweens are added
  std::vector<std::uint32_t> order_;  // live slots in the order they began
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> retired_;  // dead slots waiting to leave order_
  float carry_ = 0.0f;          // the lateness of the completion running
  bool inCompletion_ = false;   // a completion run by advance is running
};

}  // namespace platform
