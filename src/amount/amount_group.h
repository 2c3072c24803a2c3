// amount_group.h - the integral part cut into base-1000 groups.
//
// SplitIntoGroups(integral) takes a whole integral part from 1 up to
// LargestWordedIntegral and fills groups[0..count-1] units first:
// groups[k].value is the group worth 1000^k, a whole number 0..999, and the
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
// LargestWordedIntegral is the largest integral part that the scale words
// reach, 13 groups: the double nearest 10^39, which lies below 10^39 (the
// next double up lies above it).
//
// The words and their length are filled in later by the sentence assembly,
// and start out null and 0.
#ifndef LETRADO_AMOUNT_AMOUNT_GROUP_H
#define LETRADO_AMOUNT_AMOUNT_GROUP_H

#include <cstddef>

constexpr int MaxGroups = 13;

constexpr double LargestWordedIntegral = 1e39;

struct AmountGroup {
  unsigned value;
  char* words;
  std::size_t length;  // the bytes of words
};

struct GroupList {
  AmountGroup groups[MaxGroups];
  int count;
};

GroupList SplitIntoGroups(double integral);

#endif
