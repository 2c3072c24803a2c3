// group_list.h - the integral part cut into base-1000 groups: numbers only.
//
// SplitIntoGroups(integral) takes a whole integral part from 1 up to
// LargestWordedIntegral and gives values[0..count-1] units first:
// values[k] is the group worth 1000^k, a whole number 0..999, and the
// groups are exactly the decimal digits of the double's integer value, three
// by three (what printf("%.0f") prints). Below 2^53 that is what the steps
//   g = fmod(v, 1000);  v = floor((v - g) * 0.001)
// give, 0.001 being the double nearest one thousandth; above it those steps
// round, so the digits come from the double's binary mantissa and exponent
// instead. An integral part outside that range gives no groups (count 0).
// Example: 1 001 000 gives values [0, 1, 1] and count 3; 2^70 gives
// [424, 303, 411, 717, 620, 591, 180, 1], the digits of
// 1 180 591 620 717 411 303 424.
//
// LargestWordedIntegral is the largest integral part the scale words reach:
// the double nearest 10^LETRADO_MAX_INTEGRAL_DIGITS (10^39), which lies below
// it (the next double up lies above it). MaxGroups (13) is the groups of
// its LETRADO_MAX_INTEGRAL_DIGITS digits.
#ifndef LETRADO_AMOUNT_GROUP_LIST_H
#define LETRADO_AMOUNT_GROUP_LIST_H

#include "letrado.h"

#define LETRADO_TEN_TO_THE_(digits) 1e##digits
#define LETRADO_TEN_TO_THE(digits) LETRADO_TEN_TO_THE_(digits)

constexpr int MaxGroups = (LETRADO_MAX_INTEGRAL_DIGITS + 2) / 3;

constexpr double LargestWordedIntegral = LETRADO_TEN_TO_THE(LETRADO_MAX_INTEGRAL_DIGITS);

struct GroupList {
  unsigned values[MaxGroups];
  int count;
};

GroupList SplitIntoGroups(double integral);

#endif
