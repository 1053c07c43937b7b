/*
 * Keeps tweens in reusable slots and moves them by frame time. The begin calls fill a Tween for
 * add, which picks a slot and appends its index to order_. advance walks order_ and has step
 * either write an eased value through applyStep or end the tween through finish. Stopping only
 * clears alive and queues the index in retired_; the end of advance drops it from order_ and frees
 * the slot. step sets carry_ and inCompletion_ around finish, for add to copy into tweens begun
 * meanwhile.
 */
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/GameObject.h"

namespace platform {

TweenId Tweens::add(Tween&& t) {
  if (!t.key.empty()) stopKey(t.key, t.keyScope);
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Tween& slot = slots_[index];
  // The count outlives the overwrite below and rises at each reuse, so find rejects an id from the
  // slot's earlier tween: {3, 1} is dead once slot 3 holds generation 2.
  const std::uint32_t generation = slot.generation + 1;
  slot = std::move(t);
  slot.generation = generation;
  slot.alive = true;
  slot.elapsed = carry_;
  slot.carried = inCompletion_;
  order_.push_back(index);
  return {index, generation};
}

TweenId Tweens::begin(ValueTweenDef def) {
  Tween t;
  t.kind = Kind::Value;
  t.key = std::move(def.key);
  t.keyScope = def.keyScope;
  t.from = def.from;
  t.to = def.to;
  t.seconds = def.seconds;
  t.ease = def.ease;
  t.onStep = std::move(def.onStep);
  t.onComplete = std::move(def.onComplete);
  t.owner = def.owner;
  return add(std::move(t));
}

TweenId Tweens::value(std::string key, float from, float to, float seconds, Ease curve,
                      std::function<void(float)> onStep, std::function<void()> onComplete,
                      const GameObject* owner) {
  return begin({std::move(key), nullptr, from, to, seconds, curve, std::move(onStep),
                std::move(onComplete), owner});
}

TweenId Tweens::moveYBy(Transform& target, float dy, float seconds, Ease curve,
                        std::function<void()> onComplete) {
  Tween t;
  t.kind = Kind::MoveY;
  t.from = target.position().y;
  t.to = t.from + dy;
  t.seconds = seconds;
  t.ease = curve;
  t.onComplete = std::move(onComplete);
  t.owner = &target.gameObject();
  t.target = &target;
  return add(std::move(t));
}

TweenId Tweens::intValue(std::function<int()> get, std::function<void(int)> set, int to,
                         float seconds, Ease curve, std::function<void()> onComplete,
                         const GameObject* owner) {
  Tween t;
  t.kind = Kind::Int;
  t.from = static_cast<float>(get ? get() : 0);
  t.to = static_cast<float>(to);
  t.seconds = seconds;
  t.ease = curve;
  t.setInt = std::move(set);
  t.onComplete = std::move(onComplete);
  t.owner = owner;
  return add(std::move(t));
}

Tweens::Tween* Tweens::find(TweenId id) {
  if (!id.valid() || id.index >= slots_.size()) return nullptr;
  Tween& t = slots_[id.index];
  return (t.alive && t.generation == id.generation) ? &t : nullptr;
}

const Tweens::Tween* Tweens::find(TweenId id) const {
  return const_cast<Tweens*>(this)->find(id);
}

bool Tweens::isActive(TweenId id) const { return find(id) != nullptr; }

void Tweens::applyStep(Tween& t, float eased) {
  const float v = t.from + (t.to - t.from) * eased;
  switch (t.kind) {
    case Kind::Value:
      if (t.onStep) t.onStep(v);
      break;
    case Kind::MoveY: {
      glm::vec3 p = t.target->position();
      p.y = v;
      t.target->setPosition(p);
      break;
    }
    case Kind::Int:
      // lround takes halves away from zero: 0 to 10 at eased 0.25 gives 2.5, written as 3.
      if (t.setInt) t.setInt(static_cast<int>(std::lround(v)));
      break;
  }
}

void Tweens::finish(std::uint32_t index) {
  Tween& t = slots_[index];
  applyStep(t, 1.0f);
  if (!t.alive) return;  // the last step itself stopped it
  // Marked dead before the completion runs, so beginning the same key there does not stop it again
  // and put its index in retired_ twice.
  t.alive = false;
  retired_.push_back(index);
  // Move the completion out: it may begin tweens that reuse storage.
  std::function<void()> done = std::move(t.onComplete);
  t.onComplete = nullptr;
  if (done) done();
}

void Tweens::complete(TweenId id) {
  if (!find(id)) return;
  // Jumped to its end now: what its completion begins starts from nothing.
  const float carry = std::exchange(carry_, 0.0f);
  const bool inCompletion = std::exchange(inCompletion_, false);
  finish(id.index);
  // Restored because complete may be called from a completion that advance is running, which may
  // go on to begin tweens of its own.
  carry_ = carry;
  inCompletion_ = inCompletion;
}

void Tweens::cancel(TweenId id) {
  if (Tween* t = find(id)) {
    t->alive = false;
    retired_.push_back(id.index);
  }
}

// Entries are marked and not erased, because a callback may call this while advance is indexing
// order_. The alive test keeps an index from being retired, and later freed, twice.
void Tweens::stopKey(std::string_view key, const void* keyScope) {
  for (std::uint32_t i : order_) {
    Tween& t = slots_[i];
    if (t.alive && t.keyScope == keyScope && t.key == key) {
      t.alive = false;
      retired_.push_back(i);
    }
  }
}

bool Tweens::isKeyRunning(std::string_view key, const void* keyScope) const {
  for (std::uint32_t i : order_) {
    const Tween& t = slots_[i];
    if (t.alive && t.keyScope == keyScope && t.key == key) return true;
  }
  return false;
}

void Tweens::cancelOwnedBy(const GameObject& owner) {
  for (std::uint32_t i : order_) {
    Tween& t = slots_[i];
    if (t.alive && t.owner == &owner) {
      t.alive = false;
      retired_.push_back(i);
    }
  }
}

void Tweens::clear() {
  for (std::uint32_t i : order_) {
    if (slots_[i].alive) {
      slots_[i].alive = false;
      retired_.push_back(i);
    }
  }
}

// Below this a duration counts as none: such a tween waits for the next advance, so that a
// chain of them cannot hold one advance for ever.
constexpr float kShortest = 1e-6f;

void Tweens::step(std::uint32_t index) {
  Tween& t = slots_[index];
  if (t.seconds <= 0.0f || t.elapsed >= t.seconds) {
    // A 0.25 s tween at elapsed 0.30 leaves 0.05 s for tweens begun while finish runs, in the last
    // step as well as in the completion.
    carry_ = t.seconds > 0.0f ? t.elapsed - t.seconds : 0.0f;
    inCompletion_ = true;
    finish(index);
    inCompletion_ = false;
    carry_ = 0.0f;
  } else {
    applyStep(t, ease(t.ease, t.elapsed / t.seconds));
  }
}

void Tweens::advance(float dt) {
  // Entries before count were there when the pass began and take the full dt. Later ones hold
  // their starting time from add already, and those not begun inside finish wait for the next
  // advance.
  const std::size_t count = order_.size();
  // Tweens begun by completions in this pass are appended and run too, from their lateness.
  for (std::size_t n = 0; n < order_.size(); ++n) {
    const std::uint32_t i = order_[n];
    Tween& t = slots_[i];
    if (!t.alive) continue;
    if (n < count) {
      t.elapsed += dt;
    } else if (!t.carried || t.seconds < kShortest) {
      continue;
    }
    t.carried = false;
    step(i);
  }
  // Slots are freed only after the walk, so none is refilled while order_ still lists its old
  // index or its onStep is running.
  if (!retired_.empty()) {
    std::erase_if(order_, [this](std::uint32_t i) { return !slots_[i].alive; });
    for (std::uint32_t i : retired_) {
      Tween& t = slots_[i];
      t.onStep = nullptr;
      t.setInt = nullptr;
      t.key.clear();
      free_.push_back(i);
    }
    retired_.clear();
  }
}

// Tweens stopped since the last advance still sit in order_, so its size would count too many.
std::size_t Tweens::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(order_.begin(), order_.end(), [this](std::uint32_t i) { return slots_[i].alive; }));
}

}  // namespace platform
