// The cost of one call, side by side in one process, on the same amounts:
//   ours   TranslateNumberToWords, then GlobalFree of its block;
//   icu    ICU's Spanish spell-out of the same integral part, with the
//          fraction text appended by plain code: what a host would use
//          instead. Its integral part, fraction text and formatter are made
//          before the clock starts, and its result stays a UnicodeString
//          (no Windows-1252 text, no block), so it is a lower bound for that
//          alternative;
//   floor  GlobalAlloc of a block the size ours returns, GlobalLock, a copy
//          of the ready result text, GlobalUnlock, GlobalFree: what every
//          speller must at least do.
//   allocations (corpora only) the heap texts a call of ours makes, of
//          the sizes it makes them (heap_texts.h), made and freed with
//          nothing written: the fraction text, one text a group, and the
//          block. No speller that keeps them can be faster;
//   limit  (corpora only) the same with every byte of every text written
//          from ready copies with memcpy: the practical limit of such a
//          speller;
//   limit_inline (corpora only) the same bytes written with inline copies
//          of fixed sizes, as the library writes its pieces: a tighter
//          limit, without memcpy's call and its dispatch on the length.
// The floors read their sizes and ready bytes from compact storage in call
// order (FloorTexts), as ours reads its amounts, so that they pay no more
// cache misses for their data than ours does.
// Each speller cycles through its corpus in the same order. The spread
// benchmarks time each amount of a corpus on its own and report the median
// and the slowest amount.
#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "letrado.h"

#include "corpora.h"
#include "heap_texts.h"

namespace {

constexpr int CorpusSize = 200000;
constexpr int SweepSize = 20000;

struct Prepared {
  std::vector<Call> calls;
  std::vector<double> integral;              // ICU's input
  std::vector<icu::UnicodeString> fraction;  // " 78 / 100", or empty
  FloorTexts floor;                          // what the floors make and write
};

std::string TextOf(HGLOBAL block) {
  const char* text = static_cast<const char*>(GlobalLock(block));
  std::string copy(text);
  GlobalUnlock(block);
  return copy;
}

// The rounding and fraction digits as a host would write them with libm and
// printf; exact for these corpora (below 2^64 once scaled, or 0 places).
void SplitForIcu(const Call& call, double& integral, icu::UnicodeString& fraction) {
  const double scale = std::pow(10.0, call.places);
  const double rounded = std::floor(std::fabs(call.amount) * scale + 0.5);
  integral = std::floor(rounded / scale);
  fraction.remove();
  if (call.places == 0) return;
  char digits[64];
  std::snprintf(digits, sizeof digits, " %0*.0f / 1%0*d", call.places, std::fmod(rounded, scale),
                call.places, 0);
  fraction = icu::UnicodeString(digits, -1, icu::UnicodeString::kInvariant);
}

// The word lengths of every group value, asked of the library once.
const std::array<std::size_t, 1000>& Lengths() {
  static const std::array<std::size_t, 1000> lengths = UnitsGroupLengths(TranslateNumberToWords);
  return lengths;
}

std::shared_ptr<Prepared> Prepare(std::vector<Call> calls) {
  auto prepared = std::make_shared<Prepared>();
  for (const Call& call : calls) {
    double integral;
    icu::UnicodeString fraction;
    SplitForIcu(call, integral, fraction);
    HGLOBAL block = TranslateNumberToWords(call.amount, call.places);
    prepared->integral.push_back(integral);
    prepared->fraction.push_back(fraction);
    const std::string text = TextOf(block);
    std::string fractionText(call.places > 0 ? FractionTextSize(call.places) : 0, '\0');
    const std::size_t shown = call.places > 0 ? 2 * static_cast<std::size_t>(call.places) + 5 : 0;
    fractionText.replace(0, shown, text, text.size() - shown, shown);
    prepared->floor.Add(text, GlobalSize(block), fractionText,
                        GroupWordsSizes(integral, Lengths()));
    GlobalFree(block);
  }
  prepared->calls = std::move(calls);
  return prepared;
}

void Ours(benchmark::State& state, std::shared_ptr<Prepared> p) {
  const std::size_t n = p->calls.size();
  std::size_t i = 0;
  for (auto _ : state) {
    const Call& call = p->calls[i];
    HGLOBAL block = TranslateNumberToWords(call.amount, call.places);
    benchmark::DoNotOptimize(block);
    GlobalFree(block);
    if (++i == n) i = 0;
  }
}

void Icu(benchmark::State& state, std::shared_ptr<Prepared> p) {
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("es"), status);
  if (U_FAILURE(status)) {
    state.SkipWithError("ICU has no Spanish spell-out rules");
    return;
  }
  const std::size_t n = p->calls.size();
  std::size_t i = 0;
  for (auto _ : state) {
    icu::UnicodeString words;
    const double integral = p->integral[i];
    if (integral < 9.2e18) {
      format.format(static_cast<int64_t>(integral), words);
    } else {
      format.format(integral, words);
    }
    words.append(p->fraction[i]);
    benchmark::DoNotOptimize(words.getBuffer());
    if (++i == n) i = 0;
  }
}

void Floor(benchmark::State& state, std::shared_ptr<Prepared> p) {
  const FloorTexts& floor = p->floor;
  const std::size_t n = floor.size();
  std::size_t i = 0;
  for (auto _ : state) {
    const FloorCall& call = floor.calls()[i];
    HGLOBAL block = GlobalAlloc(GHND, call.blockSize);
    char* text = static_cast<char*>(GlobalLock(block));
    std::memcpy(text, floor.text(call), call.textSize);
    GlobalUnlock(block);
    benchmark::DoNotOptimize(block);
    GlobalFree(block);
    if (++i == n) i = 0;
  }
}

void Allocations(benchmark::State& state, std::shared_ptr<Prepared> p) {
  const FloorTexts& floor = p->floor;
  const std::size_t n = floor.size();
  std::size_t i = 0;
  for (auto _ : state) {
    const FloorCall& call = floor.calls()[i];
    char* fraction =
        call.fractionSize > 0 ? static_cast<char*>(std::malloc(call.fractionSize)) : nullptr;
    char* words[13];
    for (std::size_t k = 0; k < call.groups; ++k) {
      words[k] = static_cast<char*>(std::malloc(call.groupSize[k]));
    }
    HGLOBAL block = GlobalAlloc(GHND, call.blockSize);
    benchmark::DoNotOptimize(GlobalLock(block));
    GlobalUnlock(block);
    benchmark::DoNotOptimize(&words[0]);  // the array itself would be read as a register
    benchmark::DoNotOptimize(fraction);
    for (std::size_t k = call.groups; k-- > 0;) std::free(words[k]);
    std::free(fraction);
    GlobalFree(block);
    if (++i == n) i = 0;
  }
}

// The practical limit: the same allocations, with every byte of every text
// written (the fraction text whole, each group's words and their NUL, the
// result text and its NUL in the block) from ready copies by Copy: a call
// of the C library's memcpy each, or CopyInline.
void CopyByMemcpy(char* destination, const char* source, std::size_t length) {
  // Hidden from the compiler, the length's known range (below 256, or 40)
  // cannot turn the call into an inline copy of the compiler's choice.
  benchmark::DoNotOptimize(length);
  std::memcpy(destination, source, length);
}

template <void (*Copy)(char*, const char*, std::size_t)>
void Limit(benchmark::State& state, std::shared_ptr<Prepared> p) {
  static const char GroupBytes[40] = "cuatrocientos cincuenta y seis mil";
  const FloorTexts& floor = p->floor;
  const std::size_t n = floor.size();
  std::size_t i = 0;
  for (auto _ : state) {
    const FloorCall& call = floor.calls()[i];
    char* fraction =
        call.fractionSize > 0 ? static_cast<char*>(std::malloc(call.fractionSize)) : nullptr;
    if (fraction != nullptr) Copy(fraction, floor.fraction(call), call.fractionSize);
    char* words[13];
    for (std::size_t k = 0; k < call.groups; ++k) {
      words[k] = static_cast<char*>(std::malloc(call.groupSize[k]));
      Copy(words[k], GroupBytes, call.groupSize[k]);
    }
    HGLOBAL block = GlobalAlloc(GHND, call.blockSize);
    char* text = static_cast<char*>(GlobalLock(block));
    Copy(text, floor.text(call), call.textSize);
    GlobalUnlock(block);
    benchmark::DoNotOptimize(&words[0]);  // the array itself would be read as a register
    benchmark::DoNotOptimize(fraction);
    for (std::size_t k = call.groups; k-- > 0;) std::free(words[k]);
    std::free(fraction);
    benchmark::DoNotOptimize(block);
    GlobalFree(block);
    if (++i == n) i = 0;
  }
}

// Each amount timed alone: the fastest of several rounds of a few calls,
// the rounds interleaved across the corpus so that a slow moment of the
// machine does not land on one amount only.
void Spread(benchmark::State& state, std::shared_ptr<Prepared> p) {
  constexpr int Rounds = 7;
  constexpr int CallsPerRound = 16;
  const std::size_t n = p->calls.size();
  std::vector<double> best(n, 1e30);
  for (auto _ : state) {
    for (int round = 0; round < Rounds; ++round) {
      for (std::size_t i = 0; i < n; ++i) {
        const Call call = p->calls[i];
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < CallsPerRound; ++k) {
          HGLOBAL block = TranslateNumberToWords(call.amount, call.places);
          benchmark::DoNotOptimize(block);
          GlobalFree(block);
        }
        const auto stop = std::chrono::steady_clock::now();
        const double ns =
            std::chrono::duration<double, std::nano>(stop - start).count() / CallsPerRound;
        best[i] = std::min(best[i], ns);
      }
    }
  }
  std::vector<double> sorted = best;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t slowest =
      static_cast<std::size_t>(std::max_element(best.begin(), best.end()) - best.begin());
  const double median = sorted[n / 2];
  state.counters["median_ns"] = median;
  state.counters["p99_ns"] = sorted[n * 99 / 100];
  state.counters["max_ns"] = sorted[n - 1];
  state.counters["max_over_median"] = sorted[n - 1] / median;
  state.counters["slowest_amount"] = p->calls[slowest].amount;
  state.counters["slowest_places"] = p->calls[slowest].places;
}

void AddTrio(const std::string& name, const std::shared_ptr<Prepared>& p) {
  benchmark::RegisterBenchmark((name + "/ours").c_str(), Ours, p);
  benchmark::RegisterBenchmark((name + "/icu").c_str(), Icu, p);
  benchmark::RegisterBenchmark((name + "/floor").c_str(), Floor, p);
}

void AddCorpus(const std::string& name, const std::shared_ptr<Prepared>& p) {
  AddTrio(name, p);
  benchmark::RegisterBenchmark((name + "/allocations").c_str(), Allocations, p);
  benchmark::RegisterBenchmark((name + "/limit").c_str(), Limit<CopyByMemcpy>, p);
  benchmark::RegisterBenchmark((name + "/limit_inline").c_str(), Limit<CopyInline>, p);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const auto cheque = Prepare(ChequeAmounts(CorpusSize, 2));
  AddCorpus("corpus/cheque_2", cheque);
  AddCorpus("corpus/whole_0", Prepare(WholeAmounts(CorpusSize, 0)));
  AddCorpus("corpus/cheque_20", Prepare(ChequeAmounts(CorpusSize, 20)));
  AddCorpus("corpus/whole_20", Prepare(WholeAmounts(CorpusSize, 20)));
  AddCorpus("corpus/huge_0", Prepare(HugeAmounts(CorpusSize)));
  for (int groups = 1; groups <= 13; ++groups) {
    AddTrio("groups/" + std::to_string(groups), Prepare(AmountsWithGroups(SweepSize, groups)));
  }
  for (int places = 0; places <= 20; places += 2) {
    AddTrio("places/" + std::to_string(places), Prepare(ChequeAmounts(SweepSize, places)));
  }
  benchmark::RegisterBenchmark("spread/cheque_2", Spread, Prepare(ChequeAmounts(SweepSize, 2)))
      ->Iterations(1);
  benchmark::RegisterBenchmark("spread/whole_0", Spread, Prepare(WholeAmounts(SweepSize, 0)))
      ->Iterations(1);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
