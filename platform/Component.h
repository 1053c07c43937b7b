#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle, in the order the hooks run:
//   awake       once, when the component is added to an object that is active in the hierarchy,
//               or else when its object first becomes active (and after a builder has finished
//               filling an object tree, so builders may set fields before awake sees them);
//   onEnable    right after awake, and whenever the component or its object becomes active again;
//   start       once, before the component's first update (at the start of the next frame);
//   update      once a frame while enabled and active;
//   onDisable   when the component or its object stops being active, and before onDestroy;
//   onDestroy   once, when its object is destroyed (only for components that were awoken).
//   onTriggerEnter2D when a 2D trigger collider of its object begins to overlap another.
#include <functional>
#include <string>

namespace platform {

class GameObject;
class Transform;
class Stage;
class Scene;
struct Services;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  static Stage& stage();
  static Services& services();

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Calls fn after the given seconds of frame time, unless this object is destroyed first.
  void invoke(float seconds, std::function<void()> fn);

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update(float /*dt*/) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter2D(GameObject& /*other*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Stage;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;      // onEnable ran and onDisable has not run since
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace platform
