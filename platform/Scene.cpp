/*
 * Owns a scene's object trees and carries them from creation through activation to destruction,
 * and works out how much of the world an output shows. While constructing_ is above zero,
 * activation waits for the outermost builder. Destruction is queued with a due time, and
 * processDestroys later runs the hooks and frees the trees. Raw pointers to an object sit in the
 * queues and in persistent_, so they are cleared before its memory goes.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <functional>

#include "platform/Stage.h"

namespace platform {

ViewArea SceneView::designArea(glm::ivec2 output) const {
  if (portrait && orientationOf(output) == Orientation::Portrait) return *portrait;
  return {center, size};
}

// With a 9 by 16 portrait area, a 1080 by 2400 output has aspect 0.45; 0.45 * 16 = 7.2 does not
// exceed 9, so the height grows to 9 / 0.45 = 20. At 1500 by 2000 the width grows to 12 instead.
ViewArea SceneView::shownArea(glm::ivec2 output) const {
  ViewArea area = designArea(output);
  if (!portrait || orientationOf(output) != Orientation::Portrait) return area;
  // At least 1 each way, since a zero width would make the aspect 0 and the division by it below
  // infinite.
  const glm::vec2 out(std::max(output.x, 1), std::max(output.y, 1));
  const float aspect = out.x / out.y;
  if (aspect * area.size.y > area.size.x) {
    area.size.x = area.size.y * aspect;  // wider than the design: grows sideways
  } else {
    area.size.y = area.size.x / aspect;
  }
  return area;
}

// Half the extra height, as the area grows about its centre: 20 shown against 16 designed gives 2.
// It is 0 when the area grows sideways or not at all.
float SceneView::verticalGrowth(glm::ivec2 output) const {
  return (shownArea(output).size.y - designArea(output).size.y) * 0.5f;
}

Scene::Scene(Stage& stage, std::string name) : stage_(&stage), name_(std::move(name)) {}

Scene::~Scene() {
  // Leaving a scene: every disable hook first, then every destroy hook, and only then free the
  // objects, so a component may still touch objects of other roots from its hooks.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i]->activeInHierarchy()) roots_[i]->deactivateTree();
  }
  // The hooks reach stage_, so the stage must outlive its scenes. Indexing keeps the loop valid if
  // a hook adds a root.
  for (std::size_t i = 0; i < roots_.size(); ++i) runDestroyHooks(*roots_[i]);
  pendingDestroys_.clear();
  roots_.clear();
}

GameObject& Scene::createObject(std::string objectName, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(objectName));
  GameObject& ref = *obj;
  if (parent) {
    // The parent's scene wins, even when createObject is called on another scene.
    ref.scene_ = parent->scene_;
    ref.parent_ = parent;
    parent->children_.push_back(std::move(obj));
  } else {
    roots_.push_back(std::move(obj));
  }
  return ref;
}

GameObject& Scene::instantiate(const Prefab& prefab, GameObject* parent) {
  ++constructing_;
  GameObject& root = createObject(prefab.name, parent);
  if (prefab.build) prefab.build(root);
  // Set directly and after the builder, so no hook fires here and the prefab's flag overrides what
  // the builder left on the root.
  root.activeSelf_ = prefab.active;
  // A prefab instantiated inside another's builder only lowers the count from 2 to 1; its hooks
  // wait for the outer call to activate the tree.
  if (--constructing_ == 0 && root.activeInHierarchy()) root.activateTree();
  return root;
}

void Scene::destroy(GameObject& object, float delaySeconds) {
  if (object.pendingDestroy_) return;
  // Only an immediate request sets the flag, so an object with a delayed one can still be
  // destroyed sooner. Both entries may then be queued, and forgetPending removes the leftover.
  if (delaySeconds <= 0.0f) object.pendingDestroy_ = true;
  pendingDestroys_.push_back({&object, stage_->time() + std::max(0.0f, delaySeconds)});
}

void Scene::processDestroys(double now, bool all) {
  // Destroying runs hooks that may queue more destruction; take the due entries first.
  dueNow_.clear();
  for (auto it = pendingDestroys_.begin(); it != pendingDestroys_.end();) {
    if (all || it->at <= now) {
      dueNow_.push_back(it->object);
      it = pendingDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  // forgetPending nulls the entries of objects that went with an earlier subtree.
  for (std::size_t i = 0; i < dueNow_.size(); ++i) {
    if (GameObject* obj = dueNow_[i]) destroyNow(*obj);
  }
  dueNow_.clear();
}

// Disable hooks come before destroy hooks, and the object stays in the tree for both. It is freed
// when gone leaves scope.
void Scene::destroyNow(GameObject& object) {
  if (object.activeInHierarchy()) object.deactivateTree();
  runDestroyHooks(object);
  std::unique_ptr<GameObject> gone = object.detach();
}

void Scene::runDestroyHooks(GameObject& o) {
  // Set before the hooks, so a destroy call on this object from within them returns at once and
  // lookups pass it over.
  o.pendingDestroy_ = true;
  for (auto& c : o.components_) {
    if (c->awoken_ && !c->destroyed_) {
      // Marked before the call so that onDestroy cannot run twice. Components that never awoke get
      // no onDestroy.
      c->destroyed_ = true;
      c->onDestroy();
    }
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) runDestroyHooks(*o.children_[i]);
  stage_->forgetObject(o);
  forgetPending(o);
  std::erase(persistent_, &o);
}

void Scene::forgetPending(const GameObject& object) {
  std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) { return p.object == &object; });
  for (GameObject*& d : dueNow_) {
    // Nulled and not erased, because processDestroys may be stepping through dueNow_ by index.
    if (d == &object) d = nullptr;
  }
}

void Scene::activateRoots() {
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i]->activeSelf_) roots_[i]->activateTree();
  }
}

namespace {
// Depth first over the roots; inactive subtrees are skipped unless includeInactive.
template <class Pred>
GameObject* findFirst(const std::vector<std::unique_ptr<GameObject>>& roots, bool includeInactive,
                      const Pred& matches) {
  std::function<GameObject*(GameObject&)> visit = [&](GameObject& o) -> GameObject* {
    if (!includeInactive && !o.activeSelf()) return nullptr;
    // An object awaiting destruction is not returned, but its children are still searched.
    if (!o.pendingDestroy() && matches(o)) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      if (GameObject* f = visit(o.child(i))) return f;
    }
    return nullptr;
  };
  for (const auto& r : roots) {
    if (GameObject* f = visit(*r)) return f;
  }
  return nullptr;
}
}  // namespace

GameObject* Scene::find(std::string_view objectName, bool includeInactive) const {
  return findFirst(roots_, includeInactive, [&](const GameObject& o) { return o.name == objectName; });
}

GameObject* Scene::findWithTag(std::string_view tag, bool includeInactive) const {
  return findFirst(roots_, includeInactive, [&](const GameObject& o) { return o.tag == tag; });
}

void Scene::dontDestroyOnLoad(GameObject& object) {
  // Climbs to the root, so passing a nested object keeps its whole tree.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (std::find(persistent_.begin(), persistent_.end(), root) == persistent_.end()) {
    persistent_.push_back(root);
  }
}

std::unique_ptr<GameObject> Scene::takeRoot(GameObject& object) { return object.detach(); }

}  // namespace platform
