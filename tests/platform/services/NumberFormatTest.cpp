/*
 * Pins the exact text of whole numbers and dollar amounts: commas between groups of three digits,
 * no decimals, and the same result whatever the global C++ locale is. Both ends of the 64-bit
 * range are covered.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>

#include "platform/services/NumberFormat.h"

namespace platform {
namespace {

TEST(NumberFormat, N0GroupsThousands) {
  EXPECT_EQ(formatN0(0), "0");
  EXPECT_EQ(formatN0(7), "7");
  EXPECT_EQ(formatN0(999), "999");
  EXPECT_EQ(formatN0(1000), "1,000");
  EXPECT_EQ(formatN0(20000), "20,000");
  EXPECT_EQ(formatN0(100000), "100,000");
  EXPECT_EQ(formatN0(1234567), "1,234,567");
  EXPECT_EQ(formatN0(-1), "-1");
  EXPECT_EQ(formatN0(-999), "-999");
  EXPECT_EQ(formatN0(-1000), "-1,000");
  EXPECT_EQ(formatN0(-1234), "-1,234");
  EXPECT_EQ(formatN0(2147483647), "2,147,483,647");
  EXPECT_EQ(formatN0(-2147483648LL), "-2,147,483,648");
  EXPECT_EQ(formatN0(std::numeric_limits<std::int64_t>::max()), "9,223,372,036,854,775,807");
  // The smallest value has no positive counterpart in 64 bits, so a formatter that simply negated
  // its input would overflow here.
  EXPECT_EQ(formatN0(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(NumberFormat, CurrencyIsEnUsWithoutDecimals) {
  EXPECT_EQ(formatCurrencyUsd0(0), "$0");
  EXPECT_EQ(formatCurrencyUsd0(5), "$5");
  EXPECT_EQ(formatCurrencyUsd0(1000), "$1,000");
  EXPECT_EQ(formatCurrencyUsd0(100000), "$100,000");
  // The minus sign goes before the dollar sign, not between it and the digits.
  EXPECT_EQ(formatCurrencyUsd0(-5), "-$5");
  EXPECT_EQ(formatCurrencyUsd0(-1234), "-$1,234");
  EXPECT_EQ(formatCurrencyUsd0(std::numeric_limits<std::int64_t>::max()), "$9,223,372,036,854,775,807");
  EXPECT_EQ(formatCurrencyUsd0(std::numeric_limits<std::int64_t>::min()), "-$9,223,372,036,854,775,808");
}

// A global locale with other separators must not leak into the player's numbers.
class DotGrouping : public std::numpunct<char> {
 protected:
  char do_thousands_sep() const override { return '.'; }
  // The byte value 2 means groups of two digits, so a formatter using this locale would turn
  // 1234567 into 1.23.45.67.
  std::string do_grouping() const override { return "\2"; }
};

TEST(NumberFormat, IndependentOfTheGlobalLocale) {
  // The locale takes ownership of the facet, so nothing here deletes it; the old global locale is
  // kept to be put back below.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DotGrouping));
  EXPECT_EQ(formatN0(1234567), "1,234,567");
  EXPECT_EQ(formatCurrencyUsd0(1234567), "$1,234,567");
  std::locale::global(previous);
}

}  // namespace
}  // namespace platform
