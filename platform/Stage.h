#pragma once
// The frame loop. A Stage owns the current scene, the registered scene builders, the tween
// runner, delayed calls and the services, and advances one frame at a time:
//
//   1. start for every live component that has not started, then update for each (components
//      made during this pass first run next frame);
//   2. 2D trigger contacts that began this frame;
//   3. tweens;
//   4. delayed calls that are due;
//   5. destruction of objects whose time has come;
//   6. a requested scene load;
//   7. the device clock advances by the frame's time (virtual clock in headless runs), and the
//      ad service delivers results that arrived.
//
// Exactly one Stage is current at a time (the last one made); components reach it through it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Event.h"
#include "platform/Orientation.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"
#include "platform/services/Services.h"

namespace platform {

class Collider2D;

using SceneBuilder = std::function<void(Scene&)>;

class Stage {
 public:
  explicit Stage(Services services = Services::forTests());
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  static Stage& current();
  static Stage* currentOrNull();

  Services& services() { return services_; }
  Tweens& tweens() { return tweens_; }

  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(std::string_view name) const;
  // Loads the named scene at the end of the current frame; false for an unknown name.
  bool loadScene(std::string name);
  // Replaces the current scene at once (start-up, tests and tools).
  bool loadSceneNow(std::string_view name);
  // An empty scene of the given name, replacing the current one (tests and tools).
  Scene& openEmptyScene(std::string name);
  Scene& scene() { return *scene_; }
  bool hasScene() const { return scene_ != nullptr; }

  // The size in pixels of what the scenes are shown on: the window's drawable, the page's canvas,
  // a screenshot (1280 x 720 until told). A new size lays the scene's placements out for it at
  // once, and a new orientation is raised after that. Ignores sizes of no area.
  void setOutputSize(glm::ivec2 pixels);
  glm::ivec2 outputSize() const { return outputSize_; }
  Orientation orientation() const { return orientationOf(outputSize_); }
  Event<Orientation> orientationChanged;

  void frame(float dt);
  void run(int frames, float dt);
  // Steps frames of dt until at least `seconds` have passed.
  void runFor(double seconds, float dt);

  double time() const { return time_; }
  std::uint64_t frameCount() const { return frameCount_; }

  // Calls fn after `seconds` of frame time, unless the owner is destroyed first.
  void invoke(const GameObject* owner, float seconds, std::function<void()> fn);

  // Sorting layers in drawing order (back to front).
  std::vector<std::string> sortingLayers{"Background", "Default", "Reels", "Symbols", "Lines",
                                         "Wins", "Effects", "UI", "Windows", "Overlay"};
  int sortingLayerIndex(std::string_view layer) const;

  Event<const std::string&> sceneLoaded;

  // Called by a scene for every object it destroys.
  void forgetObject(const GameObject& object);

 private:
  struct DelayedCall {
    const GameObject* owner;
    double at;
    std::function<void()> fn;
  };
  void replaceScene(std::string name, const SceneBuilder* builder);
  void runComponents(float dt);
  void runTriggers();
  void runDelayedCalls();

  Services services_;
  Tweens tweens_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> pendingLoad_;
  std::vector<DelayedCall> delayed_;
  std::vector<DelayedCall> dueCalls_;
  std::vector<Component*> live_;  // reused every frame
  std::vector<Collider2D*> colliders_;
  std::vector<std::pair<const Collider2D*, const Collider2D*>> touching_;
  std::vector<std::pair<const Collider2D*, const Collider2D*>> touchingNow_;
  glm::ivec2 outputSize_{1280, 720};
  double time_ = 0.0;
  std::uint64_t frameCount_ = 0;
  Stage* previous_ = nullptr;
};

}  // namespace platform
