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
//
// FloorTexts keeps what the floors read for a corpus as compactly as ours
// keeps its amounts: one record of 24 bytes a call (FloorCall: the sizes,
// and where its bytes start) and every byte the floors copy in one buffer,
// both in call order, so that cycling through the corpus reads two streams
// and no scattered heap strings.
// CopyInline(destination, source, length) copies like memcpy with moves of
// fixed sizes (32, 16, 8, 4, 2 or 1 bytes; the last two of a size may
// overlap), which compilers inline as plain loads and stores, as the
// library copies its pieces; nothing outside the length bytes is touched.
#ifndef LETRADO_BENCH_HEAP_TEXTS_H
#define LETRADO_BENCH_HEAP_TEXTS_H

#include <array>
#include <cstdint>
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

// What one call makes, for the floors: the result text (textSize bytes with
// its NUL, at text in the buffer), preceded there by the fraction text
// (fractionSize bytes, all FractionTextSize(places) of them, 0 without
// places), the block's size and the size of each group text, units first.
struct FloorCall {
  std::uint32_t text;
  std::uint16_t textSize;
  std::uint16_t blockSize;
  std::uint8_t fractionSize;
  std::uint8_t groups;
  std::uint8_t groupSize[13];
};

class FloorTexts {
 public:
  // The result text, the block's size, the fraction text's bytes (empty
  // without places) and the group texts' sizes of one more call.
  void Add(const std::string& text, std::size_t blockSize, const std::string& fraction,
           const std::vector<std::size_t>& groupSizes) {
    FloorCall call{};
    bytes_.insert(bytes_.end(), fraction.begin(), fraction.end());
    call.text = Narrow<std::uint32_t>(bytes_.size());
    bytes_.insert(bytes_.end(), text.c_str(), text.c_str() + text.size() + 1);
    call.textSize = Narrow<std::uint16_t>(text.size() + 1);
    call.blockSize = Narrow<std::uint16_t>(blockSize);
    call.fractionSize = Narrow<std::uint8_t>(fraction.size());
    if (groupSizes.size() > sizeof call.groupSize) Overflow();
    call.groups = static_cast<std::uint8_t>(groupSizes.size());
    for (std::size_t k = 0; k < groupSizes.size(); ++k) {
      call.groupSize[k] = Narrow<std::uint8_t>(groupSizes[k]);
    }
    calls_.push_back(call);
  }
  std::size_t size() const { return calls_.size(); }
  const FloorCall* calls() const { return calls_.data(); }
  const char* text(const FloorCall& call) const { return bytes_.data() + call.text; }
  const char* fraction(const FloorCall& call) const { return text(call) - call.fractionSize; }

 private:
  template <typename Field>
  static Field Narrow(std::size_t value) {
    if (value != static_cast<Field>(value)) Overflow();
    return static_cast<Field>(value);
  }
  [[noreturn]] static void Overflow() {
    std::fprintf(stderr, "a floor's sizes do not fit its record\n");
    std::abort();
  }
  std::vector<FloorCall> calls_;
  std::vector<char> bytes_;
};

template <std::size_t Size>
inline void CopyFixed(char* destination, const char* source) {
  std::memcpy(destination, source, Size);
}

inline void CopyInline(char* destination, const char* source, std::size_t length) {
  if (length >= 32) {
    std::size_t done = 0;
    for (; done + 32 <= length; done += 32) CopyFixed<32>(destination + done, source + done);
    if (done < length) CopyFixed<32>(destination + length - 32, source + length - 32);
  } else if (length >= 16) {
    CopyFixed<16>(destination, source);
    CopyFixed<16>(destination + length - 16, source + length - 16);
  } else if (length >= 8) {
    CopyFixed<8>(destination, source);
    CopyFixed<8>(destination + length - 8, source + length - 8);
  } else if (length >= 4) {
    CopyFixed<4>(destination, source);
    CopyFixed<4>(destination + length - 4, source + length - 4);
  } else if (length >= 2) {
    CopyFixed<2>(destination, source);
    CopyFixed<2>(destination + length - 2, source + length - 2);
  } else if (length == 1) {
    *destination = *source;
  }
}

#endif
