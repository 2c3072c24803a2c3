#include "amount/amount_group.h"

#include <cstdint>

#include "amount/exact_integer.h"

namespace {

constexpr double TwoTo53 = 9007199254740992.0;

}  // namespace

GroupList SplitIntoGroups(double integral) {
  // Only the groups below count are ever read: the rest stay unset.
  GroupList list;
  list.count = 0;
  double v = integral;
  // From 2^53 up, v - g and the product by 0.001 round, and the groups are
  // whatever that rounding leaves: keep those steps in doubles. An infinite
  // or NaN value leaves a NaN group and stops here.
  while (!(v < TwoTo53) && list.count < MaxGroups) {
    const double g = ExactFmod(v, 1000.0);
    list.groups[list.count++] = {g, nullptr};
    v = ExactFloor((v - g) * 0.001);
    if (!(v > 0.0)) return list;
  }
  // Thirteen groups cut: what is left above them is not worded, and may be
  // too large for any integer.
  if (list.count == MaxGroups) return list;
  // Below 2^53 both steps are exact and give the quotient by 1000.
  for (std::uint64_t rest = static_cast<std::uint64_t>(v); rest > 0 && list.count < MaxGroups;
       rest /= 1000) {
    list.groups[list.count++] = {static_cast<double>(rest % 1000), nullptr};
  }
  return list;
}
