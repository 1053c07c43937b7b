#pragma once
// Upper-casing of UTF-8 text, letter by letter ("Café" -> "CAFÉ", "ω" -> "Ω"). Bytes that are
// not well-formed UTF-8 are kept as they are; letters without a single upper-case form ("ß")
// stay as they are.
#include <string>
#include <string_view>

namespace platform {

std::string upperCased(std::string_view utf8);

}  // namespace platform
