#pragma once
// Preferences as one JSON text, {"keys": {"Music": 1, "Name": "text"}, "rows": {"table": {"7":
// "text"}}}: how the browser build keeps the keys and the side tables in the page's storage,
// which holds only text.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/PreferenceRows.h"
#include "platform/services/PreferenceTable.h"

namespace platform {

struct PreferenceDocument {
  PreferenceTable::Map keys;
  PreferenceRows::Tables rows;
};

std::string preferencesToJson(const PreferenceTable::Map& keys, const PreferenceRows::Tables& rows);

// The keys (32-bit integers and strings) and rows (decimal 64-bit ids, texts) of such a text;
// nullopt with the reason in *error when it is not one (nothing is taken from it then).
std::optional<PreferenceDocument> preferencesFromJson(std::string_view text, std::string* error);

}  // namespace platform
