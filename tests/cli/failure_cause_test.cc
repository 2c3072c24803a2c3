// The cause of a null result, worked out from the amount and places by the
// library's own rounding.

#include "failure_cause.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace letrado_cli {
namespace {

// Checks which explanation is chosen for an amount and a number of places, from a table that runs
// from NaN and infinity through overflow and size to the fallback, "out of memory". The order of
// the checks matters: 1e300 with 10 places is also past 10^39, yet overflow must be the answer.
constexpr double Infinity = std::numeric_limits<double>::infinity();
// Doubles near 1e39 lie about 1.5e23 apart, so adding 1 would change nothing; nextafter gives the
// closest larger value.
const double AboveNearest1e39 = std::nextafter(1e39, Infinity);

// With 2 places 1e300 scales to 1e302, still finite, so size is the cause; with 10 it would be
// 1e310, past the largest double.
TEST(NullResultCause, NamesTheCause) {
  const struct {
    const char* name;
    double amount;
    int places;
    const char* cause;
  } rows[] = {
      {"nan", std::numeric_limits<double>::quiet_NaN(), 2, "not a number"},
      {"negative nan", -std::numeric_limits<double>::quiet_NaN(), 0, "not a number"},
      {"inf", Infinity, 2, "infinite"},
      {"-inf", -Infinity, 0, "infinite"},
      {"1e300 with 10 places", 1e300, 10, "the amount times 10^places overflows"},
      {"the largest double with 1 place", DBL_MAX, 1, "the amount times 10^places overflows"},
      {"negative, 20 places", -1e290, 20, "the amount times 10^places overflows"},
      {"places above 20 act as 20", 1e290, 1000, "the amount times 10^places overflows"},
      {"the largest double, no places", DBL_MAX, 0, "too large to spell (10^39 or more)"},
      {"1e300 with 2 places", 1e300, 2, "too large to spell (10^39 or more)"},
      {"just above the double nearest 1e39", AboveNearest1e39, 0,
       "too large to spell (10^39 or more)"},
      {"its negative", -AboveNearest1e39, 0, "too large to spell (10^39 or more)"},
      {"1e39 with 19 places", AboveNearest1e39, 19, "too large to spell (10^39 or more)"},
      {"the double nearest 1e39 is spelled", 1e39, 0, "out of memory"},
      {"1e38 with 20 places", 1e38, 20, "out of memory"},
      {"a cheque amount", 123456.78, 2, "out of memory"},
      {"zero", 0.0, 0, "out of memory"},
      {"negative places act as 0", 1e38, -5, "out of memory"},
  };
  for (const auto& row : rows) {
    // Compares the characters, as EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(NullResultCause(row.amount, row.places), row.cause)
        << "row \"" << row.name << "\"";
  }
}

}  // namespace
}  // namespace letrado_cli
