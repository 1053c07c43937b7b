#pragma once
// Breaking a label's text into the lines it is drawn in: one per '\n', and with wrapping, each of
// of those that is wider than the box broken at spaces so that no line is (a run of spaces breaks
// like one). A word wider than the box stands on a line of its own: it is not cut.
#include <functional>
#include <string>
#include <vector>

namespace platform::sdl {

// measure: the drawn width of a piece of text, in the same units as maxWidth.
std::vector<std::string> wrapLines(const std::string& text, float maxWidth, bool wrap,
                                   const std::function<float(const std::string&)>& measure);

}  // namespace platform::sdl
