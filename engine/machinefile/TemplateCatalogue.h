#pragma once
// The templates a machine file can name, owned here by name. A catalogue in placeholder mode
// (tools and tests) also answers any unknown name with a plain template of its own: a root with
// a SlotSymbol and a flat-coloured unit sprite, the colour fixed by the name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Prefab.h"

namespace slots {

class TemplateCatalogue {
 public:
  enum class Mode { Strict, Placeholders };

  explicit TemplateCatalogue(Mode mode = Mode::Strict) : mode_(mode) {}
  TemplateCatalogue(const TemplateCatalogue&) = delete;
  TemplateCatalogue& operator=(const TemplateCatalogue&) = delete;

  // Takes ownership; the reference stays valid for the catalogue's life. Throws
  // std::invalid_argument when the name is already taken (the name must say one thing).
  const platform::Prefab& add(platform::Prefab prefab);

  // The template of that name; nullptr when there is none (in strict mode).
  const platform::Prefab* find(std::string_view name);

  Mode mode() const { return mode_; }

 private:
  Mode mode_;
  std::map<std::string, std::unique_ptr<platform::Prefab>, std::less<>> prefabs_;
};

}  // namespace slots
