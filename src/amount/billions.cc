#include "amount/billions.h"

#include <array>
#include <cassert>

#include "amount/exact_integer.h"
#include "amount/ieee_double.h"
#include "amount/target_arithmetic.h"

namespace {

constexpr double TwoTo130 = 0x1p130;

// The powers of two a double's mantissa is scaled by, from 2^0 to 2^77 (the
// largest below 2^130 over 2^53), in base 10^9, least significant digit
// first: 2^77 is 151115 727451828 646838272. Made when compiling, by
// doubling.
constexpr int LargestExponent = 77;
constexpr int PowerDigits = 3;

struct PowerOfTwoDigits {
  std::uint32_t digits[PowerDigits];
};

constexpr auto PowersOfTwo = [] {
  std::array<PowerOfTwoDigits, LargestExponent + 1> powers{};
  powers[0].digits[0] = 1;
  for (int e = 1; e <= LargestExponent; ++e) {
    std::uint32_t carry = 0;
    for (int d = 0; d < PowerDigits; ++d) {
      const std::uint32_t twice = 2 * powers[e - 1].digits[d] + carry;
      powers[e].digits[d] = twice % BillionWhole;
      carry = twice / BillionWhole;
    }
  }
  return powers;
}();

}  // namespace

int BillionsOf(double x, std::uint32_t (&billions)[MaxBillions]) {
  for (std::uint32_t& b : billions) b = 0;
  if (!(x >= 0.0 && x < TwoTo130)) return 0;
  // Below 2^64 one integer holds the number, and three digits of 10^9 do,
  // where the target converts it.
  std::uint64_t whole;
  if (WholeBelowTwoTo64(x, whole)) {
    const std::uint64_t low = whole % BillionWhole;
    const std::uint64_t high = whole / BillionWhole;
    billions[0] = static_cast<std::uint32_t>(low);
    billions[1] = static_cast<std::uint32_t>(high % BillionWhole);
    billions[2] = static_cast<std::uint32_t>(high / BillionWhole);
    return billions[2] != 0 ? 3 : billions[1] != 0 ? 2 : billions[0] != 0 ? 1 : 0;
  }
  if (x < TwoTo53) {
    // Otherwise through doubles: the exact quotient x / 10^9 lies at least
    // 10^-9 below the next whole number, and rounding moves it by less than half its last place,
    // which below 2^53 / 10^9 is less than 10^-9: the floor of the rounded quotient is the integer
    // quotient. Both digits fit in 31 bits.
    constexpr double Billion = 1e9;
    const double high = ExactFloor(x / Billion);
    billions[0] = static_cast<std::uint32_t>(static_cast<std::int32_t>(x - high * Billion));
    billions[1] = static_cast<std::uint32_t>(static_cast<std::int32_t>(high));
    return billions[1] != 0 ? 2 : billions[0] != 0 ? 1 : 0;
  }

  // x = m * 2^e with m below 2^53 and 1 <= e <= 77: the two digits of m
  // times the three of 2^e. Each column sums at most two products below
  // 10^18 and the carry of the one before, which is below 2^32, so it stays
  // below 10^9 * 2^32; the products are independent, and only the carries
  // follow one another.
  const BinaryWhole parts = BinaryParts(x);
  assert(parts.exponent >= 1 && parts.exponent <= LargestExponent);
  std::uint32_t mantissa[2];
  mantissa[1] = DivideByBillion(parts.mantissa, mantissa[0]);
  const std::uint32_t* power = PowersOfTwo[parts.exponent].digits;
  const auto product = [&](int i, int j) { return std::uint64_t{mantissa[i]} * power[j]; };
  // clang-format off
  const std::uint64_t columns[MaxBillions] = {
      product(0, 0),
      product(0, 1) + product(1, 0),
      product(0, 2) + product(1, 1),
      product(1, 2),
      0,
  };
  // clang-format on
  std::uint32_t carry = 0;
  for (int d = 0; d < MaxBillions; ++d) carry = DivideByBillion(columns[d] + carry, billions[d]);
  int count = MaxBillions;
  while (count > 0 && billions[count - 1] == 0) --count;
  return count;
}
