#pragma once
// How deeply a JSON text nests its lists and objects, found by a scan of the text before any
// parser sees it. The printers (and the checks that quote what they found) recurse once per
// level, so a short text of a hundred thousand brackets overflows the stack: callers that
// expect a shallow value refuse a deeper one first. Brackets inside strings do not count.
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace slots {

inline std::size_t jsonNestingDepth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace slots
