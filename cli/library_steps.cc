#include "library_steps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "letrado.h"
#include "printable.h"

namespace letrado_cli {

namespace {

// 10^places for every place count; every power up to 10^22 is exact in a
// double, so the products below are too.
constexpr auto Scales = [] {
  std::array<double, LETRADO_MAX_PLACES + 1> scales{};
  double power = 1.0;
  for (double& scale : scales) {
    scale = power;
    power *= 10.0;
  }
  return scales;
}();

double ScaleOf(int places) { return Scales[static_cast<std::size_t>(places)]; }

// Below this many units the nearest double is always named exactly (see
// ChooseAmount in library_steps.h).
constexpr std::uint64_t ExactBelow = 1'000'000'000'000'000;  // 10^15

// The digits of a numeral read as one run, the integral digits then the
// fraction digits: "12.50" is the run "1250".
struct DigitRun {
  std::string_view integral;
  std::string_view fraction;

  long long Size() const { return static_cast<long long>(integral.size() + fraction.size()); }
  char At(long long i) const {
    const auto integralSize = static_cast<long long>(integral.size());
    return i < integralSize ? integral[static_cast<std::size_t>(i)]
                            : fraction[static_cast<std::size_t>(i - integralSize)];
  }
};

// How many leading digits of the run lie at or above the last place: with
// the exponent capped far below a long long's range, the sum cannot
// overflow. "12.345" at 2 places keeps 4 ("1234"), and "5" is the digit
// that rounds it half up to 1235.
long long KeptDigits(const Numeral& numeral, int places) {
  return static_cast<long long>(numeral.integral.size()) + numeral.exponent + places;
}

// N, the typed amount rounded half up to whole units of 10^-places, when
// it is below 10^15; nothing when it is not.
std::optional<std::uint64_t> SmallUnits(const Numeral& numeral, int places) {
  const DigitRun run{numeral.integral, numeral.fraction};
  const long long size = run.Size();
  const long long keep = KeptDigits(numeral, places);
  std::uint64_t units = 0;
  for (long long i = 0; i < std::min(keep, size); ++i) {
    units = units * 10 + static_cast<std::uint64_t>(run.At(i) - '0');
    if (units >= ExactBelow) return std::nullopt;
  }
  for (long long zeros = keep - size; zeros > 0 && units != 0; --zeros) {
    units *= 10;
    if (units >= ExactBelow) return std::nullopt;
  }
  if (keep >= 0 && keep < size && run.At(keep) >= '5') ++units;
  if (units >= ExactBelow) return std::nullopt;
  return units;
}

bool AllZeros(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// N as decimal digits without leading zeros ("0" for none), when its
// integral part has at most LETRADO_MAX_INTEGRAL_DIGITS digits; nothing
// when it has more.
std::optional<std::string> LargeUnits(const Numeral& numeral, int places) {
  const DigitRun run{numeral.integral, numeral.fraction};
  const long long size = run.Size();
  const long long keep = KeptDigits(numeral, places);
  long long first = 0;
  while (first < std::min(keep, size) && run.At(first) == '0') ++first;
  // The kept digits from the first non-zero one, before any carry.
  const long long length = std::max(0LL, keep - first);
  if (length - places > LETRADO_MAX_INTEGRAL_DIGITS) return std::nullopt;
  std::string units;
  for (long long i = first; i < std::min(keep, size); ++i) units += run.At(i);
  units.append(static_cast<std::size_t>(std::max(0LL, keep - std::max(first, size))), '0');
  if (keep >= 0 && keep < size && run.At(keep) >= '5') {
    std::size_t at = units.size();
    while (at > 0 && units[at - 1] == '9') units[--at] = '0';
    if (at == 0) {
      units.insert(units.begin(), '1');
    } else {
      ++units[at - 1];
    }
  }
  if (units.empty()) units = "0";
  if (static_cast<long long>(units.size()) - places > LETRADO_MAX_INTEGRAL_DIGITS) {
    return std::nullopt;
  }
  return units;
}

// The exact decimal digits of a whole double, as printf("%.0f") writes them.
std::string WholeDigits(double whole) {
  char digits[400];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0);
  return std::string(digits, result.ptr);
}

// Whether the library's steps, each rounded to double, take `magnitude` at
// `places` to exactly `units` (decimal digits without leading zeros): the
// integral part's digits followed by the fraction's, padded to the places,
// must be those digits.
bool StepsGive(double magnitude, int places, const std::string& units) {
  const double scale = ScaleOf(places);
  const double scaled = magnitude * scale;
  const double halfUp = scaled + 0.5;
  const double rounded = std::floor(halfUp);
  const double integral = std::floor(rounded / scale);
  const double fraction = std::fmod(rounded, scale);
  std::string named = WholeDigits(integral);
  if (places > 0) {
    const std::string fractionDigits = WholeDigits(fraction);
    const auto width = static_cast<std::size_t>(places);
    if (fractionDigits.size() > width) return false;
    named.append(width - fractionDigits.size(), '0').append(fractionDigits);
  }
  const std::size_t first = named.find_first_not_of('0');
  return first == std::string::npos ? units == "0"
                                    : named.compare(first, std::string::npos, units) == 0;
}

// A double whose steps give `units` at `places`: the nearest to
// units / 10^places, or one of the two on either side of it.
std::optional<double> DoubleGiving(const std::string& units, int places) {
  Numeral scaled;
  scaled.integral = units;
  scaled.exponent = -places;
  double nearest = 0.0;
  if (!NearestDouble(scaled, &nearest)) return std::nullopt;
  double below = nearest;
  double above = nearest;
  if (StepsGive(nearest, places, units)) return nearest;
  for (int step = 0; step < 2; ++step) {
    below = std::nextafter(below, 0.0);
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
    if (StepsGive(below, places, units)) return below;
    if (std::isfinite(above) && StepsGive(above, places, units)) return above;
  }
  return std::nullopt;
}

}  // namespace

bool ChooseDecimal(const AmountField& field, int places, Request* request, std::string* error) {
  const double sign = field.negative ? -1.0 : 1.0;
  request->exactness = Exactness::Exact;
  if (const std::optional<std::uint64_t> units = SmallUnits(field.numeral, places)) {
    if (*units != 0) {
      request->amount = sign * (static_cast<double>(*units) / ScaleOf(places));
    } else if (AllZeros(field.numeral.integral) && AllZeros(field.numeral.fraction)) {
      request->amount = sign * 0.0;
    } else {
      request->amount = sign * (0.25 / ScaleOf(places));
    }
    return true;
  }
  const std::optional<std::string> units = LargeUnits(field.numeral, places);
  if (units) {
    if (const std::optional<double> exact = DoubleGiving(*units, places)) {
      request->amount = sign * *exact;
      return true;
    }
  }
  double nearest = 0.0;
  if (!NearestDouble(field.numeral, &nearest)) {
    return Fail(error, "too large for a double (write inf to mean infinity)");
  }
  request->amount = sign * nearest;
  request->exactness = units ? Exactness::TooManyDigits : Exactness::TooLarge;
  return true;
}

bool ChooseAmount(std::string_view text, int places, Request* request, std::string* error) {
  AmountField field;
  if (!ReadAmountField(text, &field, error)) return false;
  request->places = places;
  if (field.decimal) return ChooseDecimal(field, places, request, error);
  request->amount = field.value;
  request->exactness = Exactness::Exact;
  return true;
}

}  // namespace letrado_cli
