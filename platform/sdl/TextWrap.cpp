/*
 * Splits text into paragraphs at '\n' and, when wrapping, fills lines greedily with words for as
 * long as the caller's measure says they fit.
 */
#include "platform/sdl/TextWrap.h"

namespace platform::sdl {
namespace {

// The pieces of text between the separators (an empty one where two meet).
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // With <=, a trailing separator still yields its last empty piece: "a\n" gives "a" and "", and
  // empty text gives one empty piece.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

void wrapParagraph(const std::string& paragraph, float maxWidth,
                   const std::function<float(const std::string&)>& measure, std::vector<std::string>& out) {
  std::string line;
  for (const std::string& word : split(paragraph, ' ')) {
    if (word.empty()) continue;  // a run of spaces breaks like one
    const std::string longer = line.empty() ? word : line + " " + word;
    // If each character measures 1 and maxWidth is 5, "ab cd ef" puts out "ab cd", then starts
    // again with "ef".
    if (!line.empty() && measure(longer) > maxWidth) {
      out.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  // Puts out the unfinished last line, which is empty if the paragraph held only spaces.
  out.push_back(line);
}

}  // namespace

std::vector<std::string> wrapLines(const std::string& text, float maxWidth, bool wrap,
                                   const std::function<float(const std::string&)>& measure) {
  if (!wrap || maxWidth <= 0.0f) return split(text, '\n');
  std::vector<std::string> out;
  for (const std::string& paragraph : split(text, '\n')) {
    if (measure(paragraph) > maxWidth) {
      wrapParagraph(paragraph, maxWidth, measure, out);
    } else {
      // A paragraph that fits keeps its runs of spaces.
      out.push_back(paragraph);
    }
  }
  return out;
}

}  // namespace platform::sdl
