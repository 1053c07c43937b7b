#include "platform/sdl/TextWrap.h"

namespace platform::sdl {
namespace {

void wrapParagraph(const std::string& paragraph, float maxWidth,
                   const std::function<float(const std::string&)>& measure, std::vector<std::string>& out) {
  std::string line;
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
    const std::string word = paragraph.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;  // a run of spaces breaks like one
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && measure(longer) > maxWidth) {
      out.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  out.push_back(line);
}

}  // namespace

std::vector<std::string> wrapLines(const std::string& text, float maxWidth, bool wrap,
                                   const std::function<float(const std::string&)>& measure) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string paragraph = text.substr(start, end - start);
    start = end + 1;
    if (wrap && maxWidth > 0.0f && measure(paragraph) > maxWidth) {
      wrapParagraph(paragraph, maxWidth, measure, out);
    } else {
      out.push_back(paragraph);
    }
  }
  return out;
}

}  // namespace platform::sdl
