#include "platform/services/PreferenceJson.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace platform {

std::string preferencesToJson(const PreferenceTable::Map& values) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      out[key] = *i;
    } else {
      out[key] = std::get<std::string>(value);
    }
  }
  return out.dump();
}

std::optional<PreferenceTable::Map> preferencesFromJson(std::string_view text, std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<PreferenceTable::Map> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  const nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
  if (in.is_discarded()) return fail("not JSON");
  if (!in.is_object()) return fail("not a JSON object");
  PreferenceTable::Map values;
  for (const auto& [key, value] : in.items()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
               value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
      values.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
    } else {
      return fail("the value of \"" + key + "\" is neither text nor a 32-bit integer");
    }
  }
  return values;
}

}  // namespace platform
