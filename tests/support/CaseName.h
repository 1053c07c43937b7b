#pragma once
// Readable names for the cases of a parameterised test. gtest allows only letters, digits and
// underscores in a name, and prints a struct parameter as its raw bytes unless told otherwise:
// caseName makes a name of a case's own text (numbered, as two texts may differ only in what
// a name cannot hold), and a PrintTo beside each case type prints that text instead.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::testing {

inline std::string caseName(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index);
  bool gap = true;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) != 0) {
      if (gap) name += '_';
      name += static_cast<char>(c);
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: the text label(param) of each case.
template <class Label>
auto namedBy(Label label) {
  return [label](const auto& info) { return caseName(info.index, label(info.param)); };
}

}  // namespace velmora::testing
