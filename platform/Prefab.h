#pragma once
// A named builder of an object tree. "Copying a template" means building a fresh tree; two
// template references are the same template when they point at the same Prefab.
#include <functional>
#include <string>
#include <utility>

namespace platform {

class GameObject;

struct Prefab {
  std::string name;
  // Fills the new root object (named after the prefab): components, children, field values.
  // Hooks of the new tree run only after the builder returns.
  std::function<void(GameObject& root)> build;
  // Whether the copy starts active.
  bool active = true;

  Prefab() = default;
  Prefab(std::string n, std::function<void(GameObject&)> b, bool startActive = true)
      : name(std::move(n)), build(std::move(b)), active(startActive) {}
};

}  // namespace platform
