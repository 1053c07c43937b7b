/*
 * Compile-time message texts held as views of string literals, which last for the whole program,
 * so a view can be kept or passed on without copying.
 */
#pragma once
#include <string_view>

namespace slots {

// The fixed texts of configuration errors, written through the machine's configuration-error log.
struct SlotErrors {
  // SlotPools::makeSymbolCopy reports this both for a null template and for an index outside
  // symbolPrefabs, so it can also point to a bad index.
  static constexpr std::string_view MISSING_SYMBOL =
      "ERROR: A symbol has no scene object assigned. Every symbol in Symbol Setup needs one.";
  static constexpr std::string_view NO_SYMBOLS =
      "ERROR: You must specify at least one reel symbol in Symbol Setup.";
  static constexpr std::string_view MISSING_RENDERER =
      "ERROR: A symbol template has neither a sprite renderer nor a mesh, so it cannot be measured.";
  static constexpr std::string_view NO_LINES =
      "ERROR: You must define at least 1 payline in Payline Setup";
  static constexpr std::string_view NO_SYMBOLSETS =
      "ERROR: To award pays, you must have at least one symbol set (create in Symbol Sets Setup).";
  static constexpr std::string_view CLAMP_SCATTER =
      "ERROR: You must clamp scatter symbols.  See notification area for more info.";
};

}  // namespace slots
