/*
 * Keeps the object tree and runs component hooks as objects become active or inactive. Each object
 * is owned by its parent's child list or by its scene's root list, and parent_ is only a pointer
 * back. setActive and setParent compare activity before and after the change, then walk the
 * subtree with activateTree or deactivateTree; attach does the same job for one new component.
 * While the scene is constructing, the changes are stored but no hooks run.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/Scene.h"
#include "platform/Stage.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

// Runs no hooks itself. Members go in reverse order of declaration, so components are freed before
// the children and the transform.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  // Must be read before the flag changes, since afterwards this object always counts as inactive
  // when switching off. Under an inactive parent it is false, and only the flag changes.
  const bool wasLive = activeInHierarchy();
  activeSelf_ = active;
  if (scene_->constructing()) return;
  if (active && activeInHierarchy()) {
    activateTree();
  } else if (!active && wasLive) {
    // Mark back on for the walk so children see themselves as leaving, then restore.
    activeSelf_ = true;
    // The walk returns at once on an object whose own flag is off, so no onDisable would run
    // without the restored flag.
    deactivateTree();
    activeSelf_ = false;
  }
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // awake may add components and so move the unique_ptrs in the vector, but the component itself
  // stays where it is.
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (!scene_->constructing() && activeInHierarchy()) {
    // Set before the call, so an activation walk started from inside awake does not run awake
    // again.
    raw->awoken_ = true;
    raw->awake();
    // Tested afresh because awake may have disabled the component, switched the object off, or
    // already caused onEnable.
    if (raw->enabled_ && !raw->live_ && activeInHierarchy()) {
      raw->live_ = true;
      raw->onEnable();
    }
  }
}

void GameObject::activateTree() {
  if (!activeSelf_ || pendingDestroy_) return;
  // Index loops: hooks may add components and children while we walk. New ones that were
  // created active have had their hooks already; the flags make a second visit harmless.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // A hook may have switched off this object or an ancestor; the remaining components then wait
    // for the next activation.
    if (!activeInHierarchy()) return;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->awake();
    }
    if (c->enabled_ && !c->live_ && activeInHierarchy()) {
      c->live_ = true;
      c->onEnable();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (!activeInHierarchy()) return;
    children_[i]->activateTree();
  }
}

void GameObject::deactivateTree() {
  if (!activeSelf_) return;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->live_) {
      // Cleared before the hook, so a nested walk cannot call onDisable twice. awoken_ stays set,
      // so reactivation runs onEnable but not awake.
      c->live_ = false;
      c->onDisable();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->deactivateTree();
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  assert((!newParent || !isAncestorOf(*newParent)) && "an object cannot be parented to its own descendant");
  // Where NDEBUG removes the assert, this still refuses a cycle, in which parent walks would never
  // end.
  if (newParent && (newParent == this || isAncestorOf(*newParent))) return;

  // World values and liveness depend on the old parent, so they are read before the move.
  const glm::vec3 worldPos = transform_.position();
  const glm::vec3 worldScale = transform_.lossyScale();
  const glm::vec3 worldEuler = transform_.eulerAngles();
  const bool wasLive = activeInHierarchy();

  // detach finds the owning list through parent_, so it must run before parent_ changes.
  std::unique_ptr<GameObject> self = detach();
  parent_ = newParent;
  if (newParent) {
    if (newParent->scene_ != scene_) setSceneRecursive(*newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    transform_.setPosition(worldPos);
    // World scale 6 under a parent of scale 2 becomes local scale 3. On an axis where the parent's
    // scale is 0 the world scale is stored undivided.
    const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
    transform_.localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                      parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                      parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    transform_.setEulerAngles(worldEuler);
  }

  if (scene_->constructing()) return;
  const bool isLive = activeInHierarchy();
  if (isLive && !wasLive) {
    activateTree();
  } else if (!isLive && wasLive) {
    deactivateTree();
  }
}

// Hands ownership to the caller, and dropping the result destroys the object. parent_ is left as
// it was for the caller to update.
std::unique_ptr<GameObject> GameObject::detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  assert(it != list.end() && "object missing from its parent's list");
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  return self;
}

void GameObject::setSceneRecursive(Scene& scene) {
  scene_ = &scene;
  for (auto& c : children_) c->setSceneRecursive(scene);
}

GameObject* GameObject::findChild(std::string_view childName) const {
  for (const auto& c : children_) {
    if (c->name == childName) return c.get();
  }
  return nullptr;
}

// Depth first: a match deep under the first child wins over a later direct child. Inactive objects
// are found too.
GameObject* GameObject::findDescendant(std::string_view descendantName) const {
  for (const auto& c : children_) {
    if (c->name == descendantName) return c.get();
    if (GameObject* d = c->findDescendant(descendantName)) return d;
  }
  return nullptr;
}

bool GameObject::isAncestorOf(const GameObject& other) const {
  for (const GameObject* o = other.parent_; o; o = o->parent_) {
    if (o == this) return true;
  }
  return false;
}

}  // namespace platform
