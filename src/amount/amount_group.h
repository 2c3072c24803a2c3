// amount_group.h - the integral part cut into base-1000 groups.
//
// SplitIntoGroups(integral) takes an integral part greater than zero (a
// whole double, or +infinity) and fills groups[0..count-1] units first:
// groups[k].value is the group worth 1000^k, a whole number 0..999. At most
// MaxGroups groups are cut; what an integral part of 10^39 or more holds
// beyond them is dropped. Each step is
//   g = fmod(v, 1000);  v = floor((v - g) * 0.001)
// with 0.001 the double nearest one thousandth, as the wording of very large
// amounts has always been computed. An infinite integral part gives a
// single group whose value is NaN.
// Example: 1 001 000 gives values [0, 1, 1] and count 3.
//
// GroupInteger(value) is the group's value as an integer 0..999 (a NaN or
// out-of-range value gives 0). The words are filled in later by the
// sentence assembly and start out null.
#ifndef LETRADO_AMOUNT_AMOUNT_GROUP_H
#define LETRADO_AMOUNT_AMOUNT_GROUP_H

constexpr int MaxGroups = 13;

struct AmountGroup {
  double value;
  char* words;
};

struct GroupList {
  AmountGroup groups[MaxGroups];
  int count;
};

GroupList SplitIntoGroups(double integral);

inline unsigned GroupInteger(double value) {
  return (value >= 0.0 && value < 1000.0) ? static_cast<unsigned>(value) : 0u;
}

#endif
