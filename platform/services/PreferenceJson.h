#pragma once
// Preferences as one JSON object ({"key": 12, "name": "text"}): how the browser build keeps them
// in the page's storage, which holds only text.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/PreferenceTable.h"

namespace platform {

std::string preferencesToJson(const PreferenceTable::Map& values);

// The values of a JSON object of 32-bit integers and strings; nullopt with the reason in *error
// when the text is not such an object (nothing is taken from it then).
std::optional<PreferenceTable::Map> preferencesFromJson(std::string_view text, std::string* error);

}  // namespace platform
