#include "amount/amount_group.h"

#include <cstdint>

#include "amount/exact_integer.h"

namespace {

constexpr std::uint32_t Billion = 1000000000u;
constexpr int GroupsPerBillion = 3;
// 32-bit words enough for every whole double up to LargestWordedIntegral,
// which is below 2^130.
constexpr int Words = 5;

void Append(GroupList& list, std::uint64_t group) {
  list.groups[list.count++] = {static_cast<double>(group), nullptr, 0};
}

// The groups of a whole number below 2^64, which one integer holds exactly.
void AppendGroupsOf(std::uint64_t rest, GroupList& list) {
  for (; rest > 0 && list.count < MaxGroups; rest /= 1000) Append(list, rest % 1000);
}

// A whole double of 2^64 or more: its mantissa shifted by its exponent, in
// 32-bit words, least significant first, divided by 10^9 again and again;
// each remainder is the next three groups.
void AppendGroupsOfLarge(double integral, GroupList& list) {
  const BinaryWhole parts = BinaryParts(integral);
  const int word = parts.exponent / 32;
  const int bit = parts.exponent % 32;
  const std::uint64_t low = parts.mantissa << bit;
  const std::uint64_t high = bit == 0 ? 0 : parts.mantissa >> (64 - bit);
  std::uint32_t words[Words] = {};
  words[word] = static_cast<std::uint32_t>(low);
  words[word + 1] = static_cast<std::uint32_t>(low >> 32);
  words[word + 2] = static_cast<std::uint32_t>(high);

  int used = Words;
  while (used > 0 && words[used - 1] == 0) --used;
  while (used > 0) {
    std::uint64_t remainder = 0;
    for (int i = used - 1; i >= 0; --i) {
      const std::uint64_t dividend = remainder << 32 | words[i];
      words[i] = static_cast<std::uint32_t>(dividend / Billion);
      remainder = dividend % Billion;
    }
    while (used > 0 && words[used - 1] == 0) --used;
    if (used == 0) {
      AppendGroupsOf(remainder, list);
      return;
    }
    for (int g = 0; g < GroupsPerBillion; ++g, remainder /= 1000) Append(list, remainder % 1000);
  }
}

}  // namespace

GroupList SplitIntoGroups(double integral) {
  // Only the groups below count are ever read: the rest stay unset.
  GroupList list;
  list.count = 0;
  if (!(integral >= 1.0 && integral <= LargestWordedIntegral)) return list;
  if (integral < TwoTo64) {
    AppendGroupsOf(static_cast<std::uint64_t>(integral), list);
  } else {
    AppendGroupsOfLarge(integral, list);
  }
  return list;
}
