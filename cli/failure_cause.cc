#include "failure_cause.h"

#include <algorithm>
#include <cmath>

namespace letrado_cli {
namespace {

constexpr int MaxPlaces = 20;

// 10^places; every power up to 10^22 is exact in a double.
double PowerOfTen(int places) {
  double power = 1.0;
  for (int i = 0; i < places; ++i) power *= 10.0;
  return power;
}

// The double nearest 10^39 lies below it and is still spelled in full; any
// integral part above it is 10^39 or more.
constexpr double LargestSpellable = 1e39;

}  // namespace

const char* NullResultCause(double amount, int places) {
  if (std::isnan(amount)) return "not a number";
  if (std::isinf(amount)) return "infinite";
  const double scale = PowerOfTen(std::clamp(places, 0, MaxPlaces));
  const double scaled = std::fabs(amount) * scale;
  if (!std::isfinite(scaled)) return "the amount times 10^places overflows";
  const double integral = std::floor(std::floor(scaled + 0.5) / scale);
  if (integral > LargestSpellable) return "too large to spell (10^39 or more)";
  return "out of memory";
}

}  // namespace letrado_cli
