/*
 * Advances the scene frame by frame and swaps scenes. Components and colliders are gathered afresh
 * from the scene's roots each frame, while tweens, delayed calls and remembered contacts last
 * between frames. Scene changes go through replaceScene, which moves persistent roots into the new
 * scene before its builder runs. The lasting lists hold raw pointers, so forgetObject must strike
 * an object from them before it is freed.
 */
#include "platform/Stage.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/Collider2D.h"
#include "platform/Placement.h"
#include "platform/services/Log.h"

namespace platform {
namespace {
// Each stage keeps the one current before it and restores it when destroyed, so stages go in
// reverse order of making.
Stage* gCurrent = nullptr;

// Takes a parent's components before its children's, which sets the start and update order. An
// inactive or doomed object cuts off its whole subtree.
void collectLive(GameObject& o, std::vector<Component*>& out) {
  if (!o.activeSelf() || o.pendingDestroy()) return;
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    Component& c = o.component(i);
    if (c.isActiveAndEnabled()) out.push_back(&c);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) collectLive(o.child(i), out);
}

// Compares centre distances with summed half sizes, ignoring rotation; abs lets mirrored
// (negative) scales work. Two boxes 1 wide at scale 1 give hx = 1: centres 0.9 apart overlap,
// centres 1 apart only touch and do not.
bool overlaps(const Collider2D& a, const Collider2D& b) {
  const glm::vec3 pa = a.transform().position();
  const glm::vec3 pb = b.transform().position();
  const glm::vec3 sa = a.transform().lossyScale();
  const glm::vec3 sb = b.transform().lossyScale();
  const float hx = (std::abs(a.size.x * sa.x) + std::abs(b.size.x * sb.x)) * 0.5f;
  const float hy = (std::abs(a.size.y * sa.y) + std::abs(b.size.y * sb.y)) * 0.5f;
  return std::abs(pa.x - pb.x) < hx && std::abs(pa.y - pb.y) < hy;
}
}  // namespace

Stage::Stage(Services services) : services_(std::move(services)), previous_(gCurrent) {
  gCurrent = this;
}

Stage::~Stage() {
  // Goes first because destroyed objects come back through forgetObject; left to member order, the
  // scene would outlive delayed_ and touching_.
  scene_.reset();
  if (gCurrent == this) gCurrent = previous_;
}

Stage& Stage::current() {
  assert(gCurrent && "no Stage exists: make one before using scene objects");
  return *gCurrent;
}

Stage* Stage::currentOrNull() { return gCurrent; }

void Stage::registerScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool Stage::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool Stage::loadScene(std::string name) {
  if (!hasScene(name)) {
    log::error("Scene '" + name + "' is not registered");
    return false;
  }
  pendingLoad_ = std::move(name);
  return true;
}

bool Stage::loadSceneNow(std::string_view name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log::error("Scene '" + std::string(name) + "' is not registered");
    return false;
  }
  replaceScene(it->first, &it->second);
  return true;
}

Scene& Stage::openEmptyScene(std::string name) {
  replaceScene(std::move(name), nullptr);
  return *scene_;
}

void Stage::replaceScene(std::string name, const SceneBuilder* builder) {
  std::vector<std::unique_ptr<GameObject>> kept;
  if (scene_) {
    for (GameObject* p : scene_->persistent_) kept.push_back(scene_->takeRoot(*p));
    scene_->persistent_.clear();
    scene_->pendingDestroys_.clear();
    scene_.reset();  // destroys the rest with their hooks
  }
  // These pointers lead to the old scene's colliders. Kept objects that still overlap get a new
  // enter call.
  touching_.clear();
  scene_ = std::make_unique<Scene>(*this, name);
  for (auto& k : kept) {
    GameObject* raw = k.get();
    raw->setSceneRecursive(*scene_);
    scene_->roots_.push_back(std::move(k));
    scene_->persistent_.push_back(raw);
  }
  if (builder) scene_->build(*builder);
  // The builder may have set the scene's view after making some of its placements.
  layOutPlacements(*scene_);
  sceneLoaded.raise(name);
}

void Stage::setOutputSize(glm::ivec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0 || pixels == outputSize_) return;
  const Orientation was = orientation();
  outputSize_ = pixels;
  if (scene_) layOutPlacements(*scene_);
  if (orientation() != was) orientationChanged.raise(orientation());
}

void Stage::frame(float dt) {
  time_ += dt;
  ++frameCount_;
  if (scene_) {
    runComponents(dt);
    runTriggers();
  }
  tweens_.advance(dt);
  runDelayedCalls();
  if (scene_) scene_->processDestroys(time_, false);
  if (pendingLoad_) {
    std::string name = std::move(*pendingLoad_);
    // Emptied before loading, so a loadScene call from the builder or a sceneLoaded handler waits
    // for the next frame.
    pendingLoad_.reset();
    loadSceneNow(name);
  }
  if (services_.clock) services_.clock->onFrame(dt);
  if (services_.ads) services_.ads->onFrame();
}

void Stage::run(int frames, float dt) {
  for (int i = 0; i < frames; ++i) frame(dt);
}

void Stage::runFor(double seconds, float dt) {
  // The margin keeps rounding in the summed time from costing an extra frame. dt must be above
  // zero.
  const double end = time_ + seconds - 1e-9;
  while (time_ < end) frame(dt);
}

// Every start in the snapshot comes before the first update. Each component is checked again right
// before its call, since an earlier one may have disabled or destroyed it.
void Stage::runComponents(float dt) {
  live_.clear();
  for (std::size_t i = 0; i < scene_->rootCount(); ++i) collectLive(scene_->root(i), live_);
  for (std::size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (!c->started_ && c->isActiveAndEnabled() && !c->destroyed_) {
      c->started_ = true;
      c->start();
    }
  }
  for (std::size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c->started_ && c->isActiveAndEnabled() && !c->destroyed_) c->update(dt);
  }
  live_.clear();
}

void Stage::runTriggers() {
  colliders_.clear();
  for (std::size_t i = 0; i < scene_->rootCount(); ++i) {
    scene_->root(i).collectComponentsInChildren(colliders_);
  }
  // Even with fewer than two colliders, old contacts must reach the swap below to be dropped.
  if (colliders_.size() < 2 && touching_.empty()) return;
  touchingNow_.clear();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
      Collider2D* a = colliders_[i];
      Collider2D* b = colliders_[j];
      if (!a->enabled() || !b->enabled() || !(a->isTrigger || b->isTrigger)) continue;
      if (&a->gameObject() == &b->gameObject() || !overlaps(*a, *b)) continue;
      touchingNow_.emplace_back(a, b);
      if (std::find(touching_.begin(), touching_.end(), touchingNow_.back()) != touching_.end()) continue;
      GameObject& oa = a->gameObject();
      GameObject& ob = b->gameObject();
      for (std::size_t k = 0; k < oa.componentCount(); ++k) {
        if (oa.component(k).isActiveAndEnabled()) oa.component(k).onTriggerEnter2D(ob);
      }
      for (std::size_t k = 0; k < ob.componentCount(); ++k) {
        if (ob.component(k).isActiveAndEnabled()) ob.component(k).onTriggerEnter2D(oa);
      }
    }
  }
  std::swap(touching_, touchingNow_);
}

// At time 10, with a tween that ended 0.02 s ago, a 0.5 s delay falls due at 10.48. Negative
// delays count as zero.
void Stage::invoke(const GameObject* owner, float seconds, std::function<void()> fn) {
  // Asked from a tween's completion, the delay counts from when that tween ended.
  delayed_.push_back({owner, time_ - tweens_.lateness() + std::max(0.0f, seconds), std::move(fn)});
}

void Stage::runDelayedCalls() {
  // Calls made by a due call wait for a later frame.
  const std::size_t count = delayed_.size();
  dueCalls_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (delayed_[i].at <= time_ + 1e-9) {
      dueCalls_.push_back(std::move(delayed_[i]));
    } else {
      if (kept != i) delayed_[kept] = std::move(delayed_[i]);
      ++kept;
    }
  }
  if (dueCalls_.empty()) return;
  // With five calls, two of them due, kept is 3 and slots 3 and 4 go. This precedes the calls,
  // which may change delayed_ themselves.
  delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(kept),
                 delayed_.begin() + static_cast<std::ptrdiff_t>(count));
  // forgetObject clears the calls of an object that an earlier call destroyed.
  for (std::size_t i = 0; i < dueCalls_.size(); ++i) {
    // Moved out so that a call destroying its own owner is not itself destroyed while running,
    // when forgetObject clears the stored fn.
    std::function<void()> fn = std::move(dueCalls_[i].fn);
    if (fn) fn();
  }
  dueCalls_.clear();
}

void Stage::forgetObject(const GameObject& object) {
  tweens_.cancelOwnedBy(object);
  std::erase_if(delayed_, [&](const DelayedCall& d) { return d.owner == &object; });
  // Cleared in place, not erased, because runDelayedCalls may be looping over this list.
  for (DelayedCall& d : dueCalls_) {
    if (d.owner == &object) d.fn = nullptr;
  }
  // Reads through the colliders, so they must still exist. A stale pair could match new colliders
  // at the same addresses and hide their enter call.
  std::erase_if(touching_, [&](const auto& p) {
    return &p.first->gameObject() == &object || &p.second->gameObject() == &object;
  });
}

// The fallback is a fixed place, so a changed sortingLayers must keep "Default" second.
int Stage::sortingLayerIndex(std::string_view layer) const {
  for (std::size_t i = 0; i < sortingLayers.size(); ++i) {
    if (sortingLayers[i] == layer) return static_cast<int>(i);
  }
  return 1;  // unknown layers draw with "Default"
}

}  // namespace platform
