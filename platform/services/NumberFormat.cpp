/*
 * Formats integers through one shared locale with its own grouping rules; the currency form adds a
 * dollar sign to that text.
 */
#include "platform/services/NumberFormat.h"

#include <fmt/format.h>

#include <locale>

namespace platform {

namespace {

// ',' every three digits, whatever locales the system has installed.
class ThousandsGrouping final : public std::numpunct<char> {
 public:
  using std::numpunct<char>::numpunct;

 protected:
  char do_thousands_sep() const override { return ','; }
  char do_decimal_point() const override { return '.'; }
  // The byte value 3, not the digit '3'; the last group size repeats, so 12345678 gives
  // 12,345,678.
  std::string do_grouping() const override { return "\3"; }
};

const std::locale& groupedLocale() {
  // The locale owns the facet and deletes it, so this new needs no matching delete.
  static const std::locale locale(std::locale::classic(), new ThousandsGrouping);
  return locale;
}

}  // namespace

std::string formatN0(std::int64_t value) { return fmt::format(groupedLocale(), "{:L}", value); }

std::string formatCurrencyUsd0(std::int64_t value) {
  // en-US (ICU): "$1,234" and "-$1,234".
  std::string text = formatN0(value);
  text.insert(text.front() == '-' ? 1 : 0, 1, '$');
  return text;
}

}  // namespace platform
