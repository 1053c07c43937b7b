/*
 * Converts the key map and the side tables to one JSON text and back. Writing goes straight
 * through both maps, while reading checks the shape and type of each entry before it is stored.
 * The first entry that does not fit ends the read with a reason, so a caller gets a whole document
 * or none.
 */
#include "platform/services/PreferenceJson.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace platform {

std::string preferencesToJson(const PreferenceTable::Map& keys, const PreferenceRows::Tables& rows) {
  nlohmann::json out = {{"keys", nlohmann::json::object()}, {"rows", nlohmann::json::object()}};
  for (const auto& [key, value] : keys) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      out["keys"][key] = *i;
    } else {
      // The variant has just two types, so what is not an integer must be a string.
      out["keys"][key] = std::get<std::string>(value);
    }
  }
  for (const auto& [table, byId] : rows) {
    // Created before its rows are added, so a table without rows is still written and read back.
    nlohmann::json& t = out["rows"][table] = nlohmann::json::object();
    for (const auto& [id, text] : byId) t[std::to_string(id)] = text;
  }
  return out.dump();
}

std::optional<PreferenceDocument> preferencesFromJson(std::string_view text, std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<PreferenceDocument> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
  const nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
  if (in.is_discarded()) return fail("not JSON");
  if (!in.is_object() || !in.contains("keys") || !in["keys"].is_object()) return fail("not an object with \"keys\"");
  PreferenceDocument doc;
  for (const auto& [key, value] : in["keys"].items()) {
    // A number with a fraction, even 1.0, is refused, and so is 2147483648, one past the 32-bit
    // maximum.
    if (value.is_string()) {
      doc.keys.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
               value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
      doc.keys.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
    } else {
      return fail("the value of \"" + key + "\" is neither text nor a 32-bit integer");
    }
  }
  if (!in.contains("rows")) return doc;
  if (!in["rows"].is_object()) return fail("\"rows\" is not an object");
  for (const auto& [table, byId] : in["rows"].items()) {
    if (!PreferenceRows::isTableName(table) || !byId.is_object()) return fail("the table \"" + table + "\" is not one");
    PreferenceRows::Rows& rows = doc.rows[table];
    for (const auto& [idText, rowText] : byId.items()) {
      std::int64_t id = 0;
      const auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
      // from_chars stops at the first character it cannot use: "7x" yields 7 with end at the x, so
      // comparing end with the text's end refuses it.
      if (ec != std::errc() || end != idText.data() + idText.size() || !rowText.is_string()) {
        return fail("the row \"" + idText + "\" of \"" + table + "\" is not an id with a text");
      }
      rows.emplace(id, rowText.get<std::string>());
    }
  }
  return doc;
}

}  // namespace platform
