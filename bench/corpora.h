// corpora.h - the amounts every speller in the benchmark is timed on.
//
// Each corpus is a list of calls (amount, places), drawn from a fixed seed so
// that every run, and every speller within a run, sees the same amounts in
// the same order:
//   ChequeAmounts(n, places)  0.01 .. 10^9, log-uniform, whole cents: what a
//                             cheque or invoice printer sends.
//   WholeAmounts(n, places)   whole numbers 1 .. 10^15, log-uniform, so that
//                             every group count from 1 to 6 is common.
//   HugeAmounts(n)            10^36 .. 10^37, 0 places: all 13 groups.
//   AmountsWithGroups(n, g)   whole numbers with exactly g groups
//                             (1000^(g-1) .. 1000^g), 0 places.
// Example: ChequeAmounts(3, 2) might give {{417.05, 2}, {0.93, 2},
// {2811204.6, 2}}.
#ifndef LETRADO_BENCH_CORPORA_H
#define LETRADO_BENCH_CORPORA_H

#include <cmath>
#include <cstdint>
#include <vector>

struct Call {
  double amount;
  int places;
};

// splitmix64: a fixed sequence on every platform and standard library,
// which std's distributions do not promise.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  double Unit() {  // uniform in [0, 1)
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
  }

 private:
  std::uint64_t state_;
};

inline std::vector<Call> ChequeAmounts(int n, int places) {
  Draw draw(1);
  std::vector<Call> calls;
  for (int i = 0; i < n; ++i) {
    const double cents = std::round(std::pow(10.0, 11.0 * draw.Unit()));  // 1 .. 10^11
    calls.push_back({cents / 100.0, places});
  }
  return calls;
}

inline std::vector<Call> WholeAmounts(int n, int places) {
  Draw draw(2);
  std::vector<Call> calls;
  for (int i = 0; i < n; ++i)
    calls.push_back({std::floor(std::pow(10.0, 15.0 * draw.Unit())), places});
  return calls;
}

inline std::vector<Call> HugeAmounts(int n) {
  Draw draw(3);
  std::vector<Call> calls;
  for (int i = 0; i < n; ++i) calls.push_back({1e36 * (1.0 + 9.0 * draw.Unit()), 0});
  return calls;
}

inline std::vector<Call> AmountsWithGroups(int n, int groups) {
  Draw draw(4);
  const double low = std::pow(1000.0, groups - 1);
  std::vector<Call> calls;
  for (int i = 0; i < n; ++i) {
    double amount = std::floor(low * (1.0 + 999.0 * draw.Unit()));
    if (amount < low) amount = low;
    calls.push_back({amount, 0});
  }
  return calls;
}

#endif
