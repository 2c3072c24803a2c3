// amount_digits.h - the shortest digits of the doubles amounts are made
// of, found in a few integer products instead of big-integer digit
// generation.
//
// AmountDigits(bits, out) takes the 64 bits of a finite double and, where
// it can decide, writes to *out the same decimal as ShortestDigits (the
// fewest significant digits that read back to that double, the nearest of
// them to its exact value, of two as near the one ending in an even digit)
// and gives true. It decides every whole double below 2^53 (its own digits
// without their trailing zeros) and every other double from 2^-72 up to
// 2^52 whose shortest digits end at most 19 places after the point, which
// covers amounts of up to 15 digits with up to 4 places and far more; it
// gives false, writing nothing, for zero, subnormals, doubles from 2^53
// up, and the rest, which take the exact generation. The sign is not part
// of it. No floating-point instruction runs.
// Example: 1234.56 -> true, D 123456, E -2; 1000.0 -> true, D 1, E 3;
//          0.1 + 0.2 -> true, D 30000000000000004, E -17;
//          1e21 -> false.
#ifndef LETRADO_MONEY_AMOUNT_DIGITS_H
#define LETRADO_MONEY_AMOUNT_DIGITS_H

#include <cstdint>

#include "money/short_decimal.h"

bool AmountDigits(std::uint64_t bits, ShortDecimal* out);

#endif
