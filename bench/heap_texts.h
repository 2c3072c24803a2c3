// heap_texts.h - the sizes of the heap texts one call of the library
// makes, for the benchmarks that time those allocations alone.
//
// A call allocates the fraction text (FractionTextSize(places) bytes, when
// places > 0), then each group's words (their length + 1), then the block.
// GroupWordsSizes takes the amount's rounded integral part and the table of
// group word lengths that UnitsGroupLengths made, and gives the sizes of the
// group words, units first. UnitsGroupLengths asks the library itself: a
// group's words are what the export spells for the group's value alone
// (0 has none), less the final "o" of 21 above the units ("veintiun mil").
// Both need the declarations of GlobalLock, GlobalUnlock and GlobalFree
// (windows.h, or letrado.h elsewhere) before this header.
// Example: 21021 gives the groups 21 and 21, so sizes {10, 9}.
#ifndef LETRADO_BENCH_HEAP_TEXTS_H
#define LETRADO_BENCH_HEAP_TEXTS_H

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

inline std::size_t FractionTextSize(int places) { return 2 * static_cast<std::size_t>(places) + 8; }

template <typename Spell>
std::array<std::size_t, 1000> UnitsGroupLengths(Spell spell) {
  std::array<std::size_t, 1000> lengths{};
  for (unsigned value = 1; value < 1000; ++value) {
    auto block = spell(static_cast<double>(value), 0);
    lengths[value] = std::strlen(static_cast<const char*>(GlobalLock(block)));
    GlobalUnlock(block);
    GlobalFree(block);
  }
  return lengths;
}

// The groups come from the integral's exact digits, as printf prints them.
inline std::vector<std::size_t> GroupWordsSizes(double integral,
                                                const std::array<std::size_t, 1000>& lengths) {
  std::vector<std::size_t> sizes;
  if (!(integral >= 1.0)) return sizes;
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", integral);
  for (int end = static_cast<int>(std::strlen(digits)); end > 0; end -= 3) {
    const int begin = end > 3 ? end - 3 : 0;
    const unsigned value =
        static_cast<unsigned>(std::atoi(std::string(digits + begin, digits + end).c_str()));
    const bool aboveUnits = !sizes.empty();
    sizes.push_back(lengths[value] - (aboveUnits && value % 100 == 21 ? 1 : 0) + 1);
  }
  return sizes;
}

#endif
