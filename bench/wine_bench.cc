// The cost of one call of letrado.dll as a Windows host sees it (under Wine
// or Windows), beside what any speller handing back a block must pay, on
// the same amounts in one process:
//   ours         TranslateNumberToWords, then GlobalFree of its block;
//   floor        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT) of a block the
//                size ours returns, GlobalLock, a copy of the ready result
//                text, GlobalUnlock, GlobalFree;
//   allocations  the heap texts a call of ours makes, in its order, made and
//                freed with nothing written: msvcrt malloc of the fraction
//                text (2 * places + 8 bytes) and of each group's words (its
//                length + 1), the block (allocated, locked, unlocked), then
//                the frees.
// The host loads the DLL as hosts do and knows only its export; the group
// words' sizes come from the DLL itself (heap_texts.h). The floor and the
// allocations read their sizes and the ready text from compact storage in
// call order (FloorTexts), as ours reads its amounts.
//
// The thread is pinned to one processor. Each round times every speller on
// every corpus once, in an order that turns from round to round; a speller's
// time is the median over the rounds, in ns a call. Output: one line a
// result, "corpus<TAB>speller<TAB>median ns<TAB>fastest round ns".
//   before       (when an older build is given) that build's call and
//                GlobalFree, on the same amounts.
// Usage: letrado_wine_bench [letrado.dll [rounds [letrado-before.dll]]]
#ifndef WIN32_LEAN_AND_MEAN
#  define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "corpora.h"
#include "heap_texts.h"

namespace {

typedef HGLOBAL(WINAPI* TranslateFunction)(double amount, int places);
TranslateFunction Translate;
TranslateFunction Before;  // an older build of the DLL, when one is given

constexpr UINT BlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT;

struct Prepared {
  std::string name;
  std::vector<Call> calls;
  FloorTexts floor;  // our result and the sizes of our heap texts
};

std::string TextOf(HGLOBAL block) {
  if (block == nullptr) return std::string();
  const char* text = static_cast<const char*>(GlobalLock(block));
  std::string copy(text);
  GlobalUnlock(block);
  return copy;
}

Prepared Prepare(const std::string& name, std::vector<Call> calls,
                 const std::array<size_t, 1000>& lengths) {
  Prepared p;
  p.name = name;
  for (const Call& call : calls) {
    HGLOBAL block = Translate(call.amount, call.places);
    const std::string text = TextOf(block);
    const SIZE_T blockSize = GlobalSize(block);
    GlobalFree(block);
    const double scale = std::pow(10.0, call.places);
    const double integral = std::floor(std::floor(std::fabs(call.amount) * scale + 0.5) / scale);
    // The allocations need the fraction text's size only, not its bytes.
    const std::string fraction(call.places > 0 ? FractionTextSize(call.places) : 0, '\0');
    p.floor.Add(text, blockSize, fraction, GroupWordsSizes(integral, lengths));
  }
  p.calls = std::move(calls);
  return p;
}

volatile ULONG_PTR Sink;

void Ours(const Prepared& p) {
  for (const Call& call : p.calls) {
    HGLOBAL block = Translate(call.amount, call.places);
    Sink = reinterpret_cast<ULONG_PTR>(block);
    GlobalFree(block);
  }
}

void OursBefore(const Prepared& p) {
  for (const Call& call : p.calls) {
    HGLOBAL block = Before(call.amount, call.places);
    Sink = reinterpret_cast<ULONG_PTR>(block);
    GlobalFree(block);
  }
}

void Floor(const Prepared& p) {
  const FloorTexts& floor = p.floor;
  for (size_t i = 0; i < floor.size(); ++i) {
    const FloorCall& call = floor.calls()[i];
    HGLOBAL block = GlobalAlloc(BlockFlags, call.blockSize);
    char* text = static_cast<char*>(GlobalLock(block));
    std::memcpy(text, floor.text(call), call.textSize);
    GlobalUnlock(block);
    Sink = reinterpret_cast<ULONG_PTR>(block);
    GlobalFree(block);
  }
}

void Allocations(const Prepared& p) {
  const FloorTexts& floor = p.floor;
  for (size_t i = 0; i < floor.size(); ++i) {
    const FloorCall& call = floor.calls()[i];
    char* fraction =
        call.fractionSize > 0 ? static_cast<char*>(std::malloc(call.fractionSize)) : nullptr;
    char* words[13];
    for (size_t k = 0; k < call.groups; ++k) {
      words[k] = static_cast<char*>(std::malloc(call.groupSize[k]));
    }
    HGLOBAL block = GlobalAlloc(BlockFlags, call.blockSize);
    Sink = reinterpret_cast<ULONG_PTR>(GlobalLock(block));
    GlobalUnlock(block);
    for (size_t k = call.groups; k-- > 0;) {
      Sink = reinterpret_cast<ULONG_PTR>(words[k]);
      std::free(words[k]);
    }
    Sink = reinterpret_cast<ULONG_PTR>(fraction);
    std::free(fraction);
    GlobalFree(block);
  }
}

struct Speller {
  const char* name;
  void (*run)(const Prepared&);
};

const Speller Spellers[] = {
    {"ours", Ours}, {"floor", Floor}, {"allocations", Allocations}, {"before", OursBefore}};
constexpr int AllSpellers = sizeof Spellers / sizeof Spellers[0];

double Seconds() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void PinToOneProcessor() {
  DWORD_PTR process, system;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0) return;
  SetThreadAffinityMask(GetCurrentThread(), process & (~process + 1));
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
}

TranslateFunction LoadExport(const char* path) {
  HMODULE module = LoadLibraryA(path);
  FARPROC function = module != nullptr ? GetProcAddress(module, "TranslateNumberToWords") : nullptr;
  if (function == nullptr) {
    std::fprintf(stderr, "no TranslateNumberToWords in %s\n", path);
    std::exit(1);
  }
  return reinterpret_cast<TranslateFunction>(reinterpret_cast<void (*)(void)>(function));
}

}  // namespace

int main(int argc, char** argv) {
  Translate = LoadExport(argc > 1 ? argv[1] : "letrado.dll");
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
  // The older build must have a file name of its own (letrado-before.dll):
  // a DLL of a name already loaded would not be loaded again.
  if (argc > 3) Before = LoadExport(argv[3]);
  const int spellerCount = Before != nullptr ? AllSpellers : AllSpellers - 1;
  PinToOneProcessor();

  const std::array<size_t, 1000> lengths = UnitsGroupLengths(Translate);
  std::vector<Prepared> corpora;
  corpora.push_back(Prepare("corpus/cheque_2", ChequeAmounts(50000, 2), lengths));
  corpora.push_back(Prepare("corpus/whole_0", WholeAmounts(50000, 0), lengths));
  corpora.push_back(Prepare("corpus/cheque_20", ChequeAmounts(50000, 20), lengths));
  corpora.push_back(Prepare("corpus/huge_0", HugeAmounts(20000), lengths));
  for (int groups = 1; groups <= 13; ++groups) {
    corpora.push_back(
        Prepare("groups/" + std::to_string(groups), AmountsWithGroups(5000, groups), lengths));
  }

  // Warm the heap and the caches once before timing.
  for (const Prepared& p : corpora) {
    for (int s = 0; s < spellerCount; ++s) Spellers[s].run(p);
  }
  std::vector<std::vector<double>> times(corpora.size() * AllSpellers);
  for (int round = 0; round < rounds; ++round) {
    for (size_t c = 0; c < corpora.size(); ++c) {
      for (int j = 0; j < spellerCount; ++j) {
        const int s = (j + round + static_cast<int>(c)) % spellerCount;
        const double start = Seconds();
        Spellers[s].run(corpora[c]);
        const double ns = (Seconds() - start) * 1e9 / static_cast<double>(corpora[c].calls.size());
        times[c * AllSpellers + s].push_back(ns);
      }
    }
  }
  for (size_t c = 0; c < corpora.size(); ++c) {
    for (int s = 0; s < spellerCount; ++s) {
      std::vector<double>& t = times[c * AllSpellers + s];
      std::sort(t.begin(), t.end());
      std::printf("%s\t%s\t%.1f\t%.1f\n", corpora[c].name.c_str(), Spellers[s].name,
                  t[t.size() / 2], t[0]);
    }
  }
  return 0;
}
