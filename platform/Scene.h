#pragma once
// A scene owns its root objects. Objects are created, copied from templates and destroyed here;
// destruction happens at the end of the frame. Lookups by name and tag see active objects only
// unless asked otherwise.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/GameObject.h"
#include "platform/Orientation.h"
#include "platform/Prefab.h"

namespace platform {

class Stage;

// A rectangle of the world in world units.
struct ViewArea {
  glm::vec2 center{0.0f, 0.0f};
  glm::vec2 size{16.0f, 9.0f};
};

// What part of the world the camera shows. The landscape design area (center, size) is kept whole
// and letterboxed on any output wider than tall. A scene laid out for portrait too gives its
// portrait design area: an output taller than wide then shows that area grown along one side to
// the output's shape, so nothing letterboxes; without one it letterboxes the landscape area.
struct SceneView {
  glm::vec2 center{0.0f, 0.0f};
  glm::vec2 size{16.0f, 9.0f};
  glm::vec4 background{0.05f, 0.07f, 0.12f, 1.0f};
  std::optional<ViewArea> portrait;

  // The design area an output of that shape is laid out for.
  ViewArea designArea(glm::ivec2 output) const;
  // The world area an output of that size shows.
  ViewArea shownArea(glm::ivec2 output) const;
  // How far the shown area reaches past the design area above it and below it (world units).
  float verticalGrowth(glm::ivec2 output) const;
};

class Scene {
 public:
  Scene(Stage& stage, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Stage& stage() const { return *stage_; }
  SceneView view;

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Builds a fresh copy of the template under parent (nullptr: a root).
  GameObject& instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  // Destroys the object and its subtree at the end of the frame, or after delay seconds.
  void destroy(GameObject& object, float delaySeconds = 0.0f);

  GameObject* find(std::string_view objectName, bool includeInactive = false) const;
  GameObject* findWithTag(std::string_view tag, bool includeInactive = false) const;

  template <class T>
  T* findComponent(bool includeInactive = false) const {
    for (const auto& r : roots_) {
      if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& r : roots_) r->collectComponentsInChildren(out, includeInactive);
    return out;
  }

  // Keeps a root object (and its subtree) when the next scene is loaded.
  void dontDestroyOnLoad(GameObject& object);

  std::size_t rootCount() const { return roots_.size(); }
  GameObject& root(std::size_t i) const { return *roots_[i]; }

  // Runs f with lifecycle hooks held back; they run for the whole scene when the outermost
  // build ends, so builders can set fields before awake and onEnable see them.
  template <class F>
  void build(F&& f) {
    ++constructing_;
    f(*this);
    if (--constructing_ == 0) activateRoots();
  }
  bool constructing() const { return constructing_ > 0; }

 private:
  friend class GameObject;
  friend class Stage;
  struct PendingDestroy {
    GameObject* object;
    double at;
  };
  void activateRoots();
  void processDestroys(double now, bool all);
  void destroyNow(GameObject& object);
  void runDestroyHooks(GameObject& object);
  void forgetPending(const GameObject& object);
  std::unique_ptr<GameObject> takeRoot(GameObject& object);

  Stage* stage_;
  std::string name_;
  int constructing_ = 0;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<GameObject*> dueNow_;
  std::vector<GameObject*> persistent_;
};

}  // namespace platform
