// short_decimal.h - a decimal of at most 19 significant digits, as the
// shortest digits of a double come out: digits * 10^exponent. Both ways of
// finding them (shortest_digits.h, the exact generation, and
// amount_digits.h, the fast one for amounts) give one.
// Example: 0.285 is {285, -3}; 1e+21 is {1, 21}; zero is {0, 0}.
#ifndef LETRADO_MONEY_SHORT_DECIMAL_H
#define LETRADO_MONEY_SHORT_DECIMAL_H

#include <cstdint>

struct ShortDecimal {
  std::uint64_t digits;
  int exponent;
};

#endif
