// The cost of one SpellMoney call as a host sees it, beside its own floor,
// on cheque amounts, in one process:
//   ours   SpellMoney(amount text, currency, options), then GlobalFree of
//          its block;
//   floor  what any speller handing back that text must do:
//          GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT) of a block of the same
//          size, GlobalLock, a copy of the ready text, GlobalUnlock,
//          GlobalFree;
//   form   SpellMoneyForm with the named form that gives the same text
//          (LETRADO_FORM_MX for MXN, LETRADO_FORM_CENTS_WORDS instead of the
//          option, LETRADO_FORM_FRACTION for USD), then GlobalFree;
//   double SpellMoneyDouble(the amount as the double a host holds, the
//          nearest to its text), which gives the same text, then
//          GlobalFree.
// Natively it links libletrado_money.so (whose GlobalAlloc is libletrado's
// stand-in); on Windows (under Wine) it loads letrado_money.dll as hosts do.
//
// The corpora are cheque amounts (log-uniform from 1.00 to 10^9, two
// places, as text) with MXN and no option, with EUR and the cents in
// words, and with USD in upper case and UTF-8. The thread is pinned to one
// processor; each round times ours and the floor on every corpus, in an
// order that turns from round to round; the result is the median over the
// rounds, in ns a call. Output: a table row a corpus,
//   corpus<TAB>ours ns<TAB>floor ns<TAB>ours/floor<TAB>form ns<TAB>form/ours
//   <TAB>double ns<TAB>double/ours
// Usage: letrado_money_bench [rounds [letrado_money.dll]]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(_WIN32)
#  ifndef WIN32_LEAN_AND_MEAN
#    define WIN32_LEAN_AND_MEAN
#  endif
#  include <windows.h>
#else
#  include <sched.h>
#endif
#include "letrado_money.h"

namespace {

#if defined(_WIN32)
typedef HGLOBAL(WINAPI* SpellFunction)(const char*, const char*, unsigned);
typedef HGLOBAL(WINAPI* SpellFormFunction)(const char*, const char*, unsigned, const char*);
typedef HGLOBAL(WINAPI* SpellDoubleFunction)(double, const char*, unsigned);
SpellFunction Spell;
SpellFormFunction SpellForm;
SpellDoubleFunction SpellDouble;
#else
HGLOBAL (*Spell)(const char*, const char*, unsigned) = SpellMoney;
HGLOBAL (*SpellForm)(const char*, const char*, unsigned, const char*) = SpellMoneyForm;
HGLOBAL (*SpellDouble)(double, const char*, unsigned) = SpellMoneyDouble;
#endif

constexpr unsigned BlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr int CallsPerCorpus = 20000;

struct Corpus {
  const char* name;
  const char* currency;
  unsigned options;
  const char* form;      // the named form of the same text
  unsigned formOptions;  // the options with it
  std::vector<std::string> amounts;
  std::vector<double> doubles;     // the same amounts as doubles
  std::vector<std::string> texts;  // our results, for the floor
};

std::uint64_t seed = 20261224;
double Uniform() {
  seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(seed >> 11) * 0x1p-53;
}

Corpus Make(const char* name, const char* currency, unsigned options, const char* form,
            unsigned formOptions) {
  Corpus corpus{name, currency, options, form, formOptions, {}, {}, {}};
  for (int i = 0; i < CallsPerCorpus; ++i) {
    const double amount = std::pow(10.0, 9 * Uniform());  // 1 .. 10^9
    const long long cents = static_cast<long long>(amount * 100);
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    corpus.amounts.push_back(text);
    HGLOBAL block = Spell(text, currency, options);
    if (block == nullptr) {
      std::fprintf(stderr, "no text for %s\n", text);
      std::exit(1);
    }
    corpus.texts.push_back(static_cast<const char*>(GlobalLock(block)));
    GlobalUnlock(block);
    GlobalFree(block);
    block = SpellForm(text, currency, formOptions, form);
    if (block == nullptr || corpus.texts.back() != static_cast<const char*>(GlobalLock(block))) {
      std::fprintf(stderr, "the form gives another text for %s\n", text);
      std::exit(1);
    }
    GlobalUnlock(block);
    GlobalFree(block);
    corpus.doubles.push_back(std::strtod(text, nullptr));
    block = SpellDouble(corpus.doubles.back(), currency, options);
    if (block == nullptr || corpus.texts.back() != static_cast<const char*>(GlobalLock(block))) {
      std::fprintf(stderr, "the double gives another text for %s\n", text);
      std::exit(1);
    }
    GlobalUnlock(block);
    GlobalFree(block);
  }
  return corpus;
}

using Clock = std::chrono::steady_clock;

double Ours(const Corpus& corpus) {
  const auto start = Clock::now();
  for (const std::string& amount : corpus.amounts) {
    HGLOBAL block = Spell(amount.c_str(), corpus.currency, corpus.options);
    GlobalFree(block);
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / CallsPerCorpus;
}

double Form(const Corpus& corpus) {
  const auto start = Clock::now();
  for (const std::string& amount : corpus.amounts) {
    HGLOBAL block = SpellForm(amount.c_str(), corpus.currency, corpus.formOptions, corpus.form);
    GlobalFree(block);
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / CallsPerCorpus;
}

double Double(const Corpus& corpus) {
  const auto start = Clock::now();
  for (double amount : corpus.doubles) {
    HGLOBAL block = SpellDouble(amount, corpus.currency, corpus.options);
    GlobalFree(block);
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / CallsPerCorpus;
}

double Floor(const Corpus& corpus) {
  const auto start = Clock::now();
  for (const std::string& text : corpus.texts) {
    HGLOBAL block = GlobalAlloc(BlockFlags, text.size() + 1);
    char* bytes = static_cast<char*>(GlobalLock(block));
    std::memcpy(bytes, text.data(), text.size());
    GlobalUnlock(block);
    GlobalFree(block);
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / CallsPerCorpus;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Pin() {
#if defined(_WIN32)
  SetThreadAffinityMask(GetCurrentThread(), 1);
#else
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &set)) {
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof set, &set);
        break;
      }
    }
  }
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
#if defined(_WIN32)
  HMODULE dll = LoadLibraryA(argc > 2 ? argv[2] : "letrado_money.dll");
  if (dll == nullptr) {
    std::fprintf(stderr, "cannot load letrado_money.dll\n");
    return 1;
  }
  Spell =
      reinterpret_cast<SpellFunction>(reinterpret_cast<void*>(GetProcAddress(dll, "SpellMoney")));
  SpellForm = reinterpret_cast<SpellFormFunction>(
      reinterpret_cast<void*>(GetProcAddress(dll, "SpellMoneyForm")));
  SpellDouble = reinterpret_cast<SpellDoubleFunction>(
      reinterpret_cast<void*>(GetProcAddress(dll, "SpellMoneyDouble")));
  if (Spell == nullptr || SpellForm == nullptr || SpellDouble == nullptr) return 1;
#endif
  Pin();
  std::vector<Corpus> corpora;
  corpora.push_back(Make("cheque amounts, MXN", "MXN", 0, LETRADO_FORM_MX, 0));
  corpora.push_back(
      Make("cheque amounts, EUR, cents in words", "EUR", 2, LETRADO_FORM_CENTS_WORDS, 0));
  corpora.push_back(
      Make("cheque amounts, USD, upper case, UTF-8", "USD", 1 | 4, LETRADO_FORM_FRACTION, 1 | 4));
  std::vector<std::vector<double>> ours(corpora.size()), floors(corpora.size()),
      forms(corpora.size()), doubles(corpora.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t k = 0; k < corpora.size(); ++k) {
      const Corpus& corpus = corpora[(k + static_cast<std::size_t>(round)) % corpora.size()];
      const std::size_t at = (k + static_cast<std::size_t>(round)) % corpora.size();
      if (round % 2 == 0) {
        ours[at].push_back(Ours(corpus));
        doubles[at].push_back(Double(corpus));
        forms[at].push_back(Form(corpus));
        floors[at].push_back(Floor(corpus));
      } else {
        floors[at].push_back(Floor(corpus));
        forms[at].push_back(Form(corpus));
        doubles[at].push_back(Double(corpus));
        ours[at].push_back(Ours(corpus));
      }
    }
  }
  for (std::size_t k = 0; k < corpora.size(); ++k) {
    const double o = Median(ours[k]);
    const double f = Median(floors[k]);
    const double m = Median(forms[k]);
    const double d = Median(doubles[k]);
    std::printf("%s\t%.1f\t%.1f\t%.2f\t%.1f\t%.2f\t%.1f\t%.2f\n", corpora[k].name, o, f, o / f, m,
                m / o, d, d / o);
  }
  return 0;
}
