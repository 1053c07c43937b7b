/*
 * Turns the running stage into one JSON object and, on request, writes it to a file. Scene, time
 * and prefs are present in each capture; labels, buttons, toggles and machine are added only when
 * there is a scene. The keyed lists go through the same query lookups as the script commands, so a
 * dump describes the object a script would find.
 */
#include "app/run/StateDump.h"

#include <fstream>

#include "app/run/SceneQuery.h"
#include "engine/credits/SlotCredits.h"
#include "engine/display/CreditCountUp.h"
#include "engine/machine/Slot.h"
#include "game/controller/GameController.h"

namespace velmora {
namespace {

using nlohmann::json;

// A name shared by several objects is listed once, as the one scripts would find.
template <class T, class Key, class Entry>
json byName(const platform::Scene& scene, Key key, Entry entry, T* (*find)(const platform::Scene&, std::string_view)) {
  json out = json::object();
  for (T* c : scene.findComponents<T>(true)) {
    // Objects about to be destroyed can still turn up in the search and must not add a key.
    if (c->gameObject().pendingDestroy()) continue;
    const std::string k = key(*c);
    // The entry comes from find, not from c: of two labels with one name, the dump shows the one
    // find picks. The result is dereferenced, so find must succeed for a key taken from the scene.
    if (!out.contains(k)) out[k] = entry(*find(scene, k));
  }
  return out;
}

json machine(const platform::Scene& scene) {
  const slots::Slot* slot = scene.findComponent<slots::Slot>();
  // Becomes JSON null: a scene without a machine, as opposed to no scene, where the key is
  // missing.
  if (!slot) return nullptr;
  json m;
  m["name"] = slot->gameObject().name;
  m["state"] = std::string(slots::enumName(slot->state()));
  if (const slots::SlotCredits* c = slot->refs().credits) {
    const int counting = slot->refs().countUp ? slot->refs().countUp->queue() : 0;
    // The total already includes the win being counted: a total of 1200 with 200 queued gives
    // credits 1000 and queue 200.
    m["credits"] = c->totalCredits() - counting;
    m["queue"] = counting;
    m["betPerLine"] = c->betPerLine;
    m["linesPlayed"] = c->linesPlayed;
    m["lastWin"] = c->lastWin;
  }
  // The game's own count of free spins beside the machine's fields.
  if (const auto* controller = scene.findComponent<GameController>(true)) m["FreeSpins"] = controller->flow().FreeSpins;
  return m;
}

json prefs(const platform::PreferenceStore& store) {
  json out = json::object();
  for (const auto& entry : store.entries()) {
    // Visiting the variant keeps the type, so integers become JSON numbers and texts become
    // strings.
    std::visit([&out, &key = entry.first](const auto& v) { out[key] = v; }, entry.second);
  }
  return out;
}

}  // namespace

json StateDump::capture(platform::Stage& stage) {
  json out;
  out["scene"] = stage.hasScene() ? stage.scene().name() : "";
  out["time"] = stage.time();
  if (stage.hasScene()) {
    const platform::Scene& scene = stage.scene();
    out["labels"] = byName<platform::TextLabel>(
        scene, [](const platform::TextLabel& l) { return l.gameObject().name; },
        [](const platform::TextLabel& l) { return json{{"text", l.text}, {"active", query::isLive(l)}}; },
        &query::label);
    out["buttons"] = byName<platform::Button>(
        scene, [](const platform::Button& b) { return b.binding(); },
        [](const platform::Button& b) {
          return json{{"active", query::isLive(b)}, {"interactable", b.interactable}};
        },
        &query::button);
    out["toggles"] = byName<platform::Toggle>(
        scene, [](const platform::Toggle& t) { return t.handler; },
        [](const platform::Toggle& t) { return json{{"isOn", t.isOn()}}; }, &query::toggle);
    out["machine"] = machine(scene);
  }
  out["prefs"] = stage.services().prefs ? prefs(*stage.services().prefs) : json::object();
  return out;
}

bool StateDump::write(platform::Stage& stage, const std::filesystem::path& path, std::string* error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << capture(stage).dump(2) << '\n';
  // Closing flushes the buffer, so the check below also catches a write that fails only at that
  // point, such as on a full disk.
  file.close();
  if (!file) {
    if (error) *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace velmora
