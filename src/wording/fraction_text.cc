#include "wording/fraction_text.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "amount/billions.h"
#include "amount/exact_integer.h"
#include "amount/powers_of_ten.h"
#include "text/safe_text.h"
#include "wording/vocabulary.h"

namespace {

constexpr int DigitsPerBillion = 9;
constexpr std::string_view Zeros = "00000000000000000000";
static_assert(Zeros.size() == MaxDecimalPlaces, "a zero for every place");

// The last `places` decimal digits of a whole number, zero-padded, written
// from the right (in 32 bits where the number fits, which 32-bit x86
// divides without a call).
template <typename Whole>
void WriteDigitsOf(Whole whole, int places, char* out) {
  for (char* digit = out + places; digit > out; whole /= 10)
    *--digit = static_cast<char>('0' + whole % 10);
}

// The last `places` decimal digits of the fraction, zero-padded, written
// from the right, nine from each digit of 10^9 beyond 2^53.
void WriteDigits(double fraction, int places, char* out) {
  std::uint32_t narrow;
  if (SmallWhole32(fraction, narrow)) return WriteDigitsOf(narrow, places, out);
  std::uint64_t whole;
  if (SmallWhole(fraction, whole)) return WriteDigitsOf(whole, places, out);
  std::uint32_t billions[MaxBillions];
  BillionsOf(fraction, billions);
  char* digit = out + places;
  for (int b = 0, left = places; left > 0; ++b) {
    std::uint32_t rest = billions[b];
    for (int d = 0; d < DigitsPerBillion && left > 0; ++d, --left, rest /= 10) {
      *--digit = static_cast<char>('0' + rest % 10);
    }
  }
}

// The text around the `places` digits already at out + 1.
std::size_t FinishFractionText(int places, char* out) {
  const std::size_t placesSize = static_cast<std::size_t>(places);
  out[0] = Blank[0];
  const std::size_t end = SafeAppend<OverPowerOfTen.size()>(out, 1 + placesSize, OverPowerOfTen);
  return SafeAppend<MaxDecimalPlaces>(out, end, Zeros.substr(0, placesSize));
}

}  // namespace

std::size_t WriteFractionText(double fraction, int places, char* out) {
  assert(places <= MaxDecimalPlaces);
  if (places <= 0) return 0;
  WriteDigits(fraction, places, out + 1);
  return FinishFractionText(places, out);
}

std::size_t WriteFractionDigitsText(const char* digits, int places, char* out) {
  assert(places <= MaxDecimalPlaces);
  if (places <= 0) return 0;
  std::memcpy(out + 1, digits, static_cast<std::size_t>(places));
  return FinishFractionText(places, out);
}

char* FormatFractionText(double fraction, int places) {
  assert(places <= MaxDecimalPlaces);
  if (places <= 0) return nullptr;
  // Every byte of the buffer is written below, the text and then the zeros
  // after it, so it needs no zero-filling first.
  const std::size_t size = 2 * static_cast<std::size_t>(places) + 8;
  char* text = static_cast<char*>(std::malloc(size));
  if (text == nullptr) return nullptr;
  const std::size_t end = WriteFractionText(fraction, places, text);
  assert(end == FractionTextLength(places));
  // Always the last three bytes: written by plain stores, not a call.
  std::memset(text + end, 0, size - end);
  return text;
}
