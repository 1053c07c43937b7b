#pragma once
// A scene object: a name, a tag, an active flag, a transform, owned children and owned
// components. Objects are made and destroyed through their Scene.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace platform {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool pendingDestroy() const { return pendingDestroy_; }

  GameObject* parent() const { return parent_; }
  // Moves this object under parent (nullptr: to the scene's roots), appended as the last child.
  // With worldPositionStays the world position, scale and rotation are kept.
  void setParent(GameObject* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  GameObject& child(std::size_t i) const { return *children_[i]; }
  GameObject* findChild(std::string_view childName) const;       // direct children only
  GameObject* findDescendant(std::string_view descendantName) const;
  bool isAncestorOf(const GameObject& other) const;

  template <class T, class... A>
  T& addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }

  // Searches this object and then its descendants, depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& ch : children_) {
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  void collectComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& ch : children_) ch->collectComponentsInChildren(out, includeInactive);
  }

  std::size_t componentCount() const { return components_.size(); }
  Component& component(std::size_t i) const { return *components_[i]; }

 private:
  friend class Scene;
  friend class Stage;
  void attach(std::unique_ptr<Component> c);
  // Runs awake and onEnable where they are due, down the hierarchy (parents first).
  void activateTree();
  // Runs onDisable for live components down the hierarchy.
  void deactivateTree();
  std::unique_ptr<GameObject> detach();
  void setSceneRecursive(Scene& scene);

  Scene* scene_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
