#include "amount/group_list.h"

#include <cstdint>

#include "amount/billions.h"
#include "amount/exact_integer.h"

namespace {

constexpr int GroupsPerBillion = 3;

void Append(GroupList& list, std::uint32_t group) { list.values[list.count++] = group; }

template <typename Whole>
void AppendGroupsOf(GroupList& list, Whole whole) {
  for (; whole > 0; whole /= 1000) Append(list, static_cast<std::uint32_t>(whole % 1000));
}

}  // namespace

GroupList SplitIntoGroups(double integral) {
  // Only the groups below count are ever read: the rest stay unset.
  GroupList list;
  list.count = 0;
  if (!(integral >= 1.0 && integral <= LargestWordedIntegral)) return list;
  std::uint32_t narrow;
  if (SmallWhole32(integral, narrow)) {
    AppendGroupsOf(list, narrow);
    return list;
  }
  std::uint64_t whole;
  if (SmallWhole(integral, whole)) {
    AppendGroupsOf(list, whole);
    return list;
  }
  // Each digit of 10^9 is three groups; the highest one stops at its last
  // group that is not zero.
  std::uint32_t billions[MaxBillions];
  const int count = BillionsOf(integral, billions);
  for (int b = 0; b < count; ++b) {
    std::uint32_t rest = billions[b];
    for (int g = 0; g < GroupsPerBillion && (b + 1 < count || rest > 0); ++g, rest /= 1000) {
      Append(list, rest % 1000);
    }
  }
  return list;
}
