/*
 * Turns the settings file into a Settings value, all or nothing. load reads the whole text, parse
 * checks the field names and fills a fresh value that starts from the defaults, and read checks
 * each type. What any of them throws over the contents ends in load as a logged error and plain
 * defaults, so a half-filled value never gets out.
 */
#include "game/settings/Settings.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"

namespace velmora {
namespace {

using nlohmann::json;

// Reads one field when present; throws with the field's name when it has the wrong type.
template <class T>
void read(const json& j, const char* field, T& out) {
  auto it = j.find(field);
  // The default stays. A field set to null is present, though, and fails the type check.
  if (it == j.end()) return;
  // The type is checked first because get converts between number types without complaint: 2026.5
  // would become 2026.
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) throw std::invalid_argument(std::string("\"") + field + "\" must be true or false");
  } else if constexpr (std::is_same_v<T, int>) {
    if (!it->is_number_integer()) throw std::invalid_argument(std::string("\"") + field + "\" must be an integer");
  } else {
    if (!it->is_string()) throw std::invalid_argument(std::string("\"") + field + "\" must be a string");
  }
  out = it->get<T>();
}

Settings parse(const json& j) {
  if (!j.is_object()) throw std::invalid_argument("the file must hold one JSON object");
  // Must match the reads below: a field read there but not listed here would be refused as
  // unknown. machineFile is not listed, so naming it in the file brings the defaults.
  static const char* const kFields[] = {"publisherName", "webAddress", "storeLink", "adGameId",
                                        "adsReadyAtStart", "version", "copyrightFirstYear"};
  for (const auto& [key, value] : j.items()) {
    if (std::find(std::begin(kFields), std::end(kFields), key) == std::end(kFields)) {
      throw std::invalid_argument("unknown field \"" + key + "\"");
    }
  }
  Settings s;
  read(j, "publisherName", s.publisherName);
  read(j, "webAddress", s.webAddress);
  read(j, "storeLink", s.storeLink);
  read(j, "adGameId", s.adGameId);
  read(j, "adsReadyAtStart", s.adsReadyAtStart);
  read(j, "version", s.version);
  read(j, "copyrightFirstYear", s.copyrightFirstYear);
  return s;
}

}  // namespace

Settings Settings::load(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    platform::log::error("Settings file " + path.string() + " cannot be read; using the defaults");
    return Settings{};
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    // An empty file ends in the catch too, since empty text is not valid JSON.
    return parse(json::parse(text.str()));
  } catch (const std::exception& e) {
    platform::log::error("Settings file " + path.string() + " is malformed (" + e.what() +
                         "); using the defaults");
    return Settings{};
  }
}

std::filesystem::path Settings::defaultPath(const std::filesystem::path& assetsDir) {
  return assetsDir / "settings.json";
}

}  // namespace velmora
