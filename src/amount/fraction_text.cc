#include "amount/fraction_text.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "amount/exact_integer.h"
#include "wording/vocabulary.h"

namespace {

constexpr std::uint64_t TenTo10 = 10000000000u;
constexpr int MaxDigits = 20;

// The fraction as two halves of ten decimal digits each. Below 2^64 one
// integer holds it; from 2^64 up to 10^20 the double is its 53-bit mantissa
// shifted by at most 14 bits, and the halves come from the mantissa's.
void SplitIntoHalves(double fraction, std::uint64_t& high, std::uint64_t& low) {
  if (!(fraction >= TwoTo64)) {
    const std::uint64_t whole = WholeToUnsigned(fraction);
    high = whole / TenTo10;
    low = whole % TenTo10;
    return;
  }
  const BinaryWhole parts = BinaryParts(fraction);
  const std::uint64_t low_part = (parts.mantissa % TenTo10) << parts.exponent;
  high = ((parts.mantissa / TenTo10) << parts.exponent) + low_part / TenTo10;
  low = low_part % TenTo10;
}

// The last `places` decimal digits of the fraction, zero-padded, written
// from the right.
void WriteDigits(double fraction, int places, char* out) {
  std::uint64_t high, low;
  SplitIntoHalves(fraction, high, low);
  char* digit = out + places;
  for (int i = 0; i < places; ++i) {
    std::uint64_t& half = i < MaxDigits / 2 ? low : high;
    *--digit = static_cast<char>('0' + half % 10);
    half /= 10;
  }
}

}  // namespace

char* FormatFractionText(double fraction, int places) {
  assert(places <= MaxDigits);
  if (places <= 0) return nullptr;
  const std::size_t places_size = static_cast<std::size_t>(places);
  // Every byte of the buffer is written below, the text and then the zeros
  // after it, so it needs no zero-filling first.
  const std::size_t size = 2 * places_size + 8;
  char* text = static_cast<char*>(std::malloc(size));
  if (text == nullptr) return nullptr;
  char* out = text;
  *out++ = Blank[0];
  WriteDigits(fraction, places, out);
  out += places;
  std::memcpy(out, OverPowerOfTen, sizeof OverPowerOfTen - 1);
  out += sizeof OverPowerOfTen - 1;
  std::memset(out, '0', places_size);
  out += places;
  std::memset(out, 0, static_cast<std::size_t>(text + size - out));
  return text;
}
