#include "platform/services/TextCase.h"

#include <locale.h>
#include <wctype.h>

#include <cctype>
#include <cstdint>
#include <utility>

namespace platform {
namespace {

// The case mappings of Unicode, whatever locale the process runs in; null where the C library
// has no UTF-8 locale, and then only ASCII letters change.
locale_t unicodeCtype() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

// The code point starting at text[i] and its length in bytes; length 0 when the bytes there
// are not a well-formed UTF-8 sequence.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) return {0, 0};
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
  return {cp, length};
}

void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t upper(char32_t cp) {
  if (cp < 0x80) return static_cast<char32_t>(std::toupper(static_cast<int>(cp)));
  const locale_t locale = unicodeCtype();
  if (!locale) return cp;
  const auto mapped = static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), locale));
  // A mapping must stay a code point UTF-8 can carry.
  return mapped <= 0x10FFFF && !(mapped >= 0xD800 && mapped <= 0xDFFF) ? mapped : cp;
}

}  // namespace

std::string upperCased(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [cp, length] = decode(utf8, i);
    if (length == 0) {
      out += utf8[i++];  // not UTF-8: kept as it is
      continue;
    }
    encode(upper(cp), out);
    i += length;
  }
  return out;
}

}  // namespace platform
