// Spells a corpus of amounts (fixed edge cases, then pseudo-random ones made
// here the same way on every platform) and writes one line per call, the
// text or NULL, so that the DLLs under Wine can be compared byte for byte
// with the native library.
//
//   money_corpus [letrado_money.dll]
//
// Natively it calls the linked library. On Windows it loads the DLL named
// on its command line, as hosts do, finds both exports by name and by
// ordinal, and makes every call under each of the hostile floating-point
// states as well: x87 exceptions unmasked, other precisions and roundings,
// MXCSR rounding down with exceptions unmasked and flush-to-zero, flags
// left raised, an x87 exception left pending, and a full x87 register
// stack (where any x87 load traps). Each call must give the same bytes
// as under Windows' default state and leave the state as it found it;
// otherwise it says so and exits 1.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if defined(_WIN32)
#  include <fcntl.h>
#  include <io.h>
#  include <windows.h>
#else
#  include "letrado_money.h"
#endif

namespace {

#if defined(_WIN32)
typedef HGLOBAL(WINAPI* SpellMoneyFunction)(const char*, const char*, unsigned);
typedef HGLOBAL(WINAPI* SpellMoneyDoubleFunction)(double, const char*, unsigned);
SpellMoneyFunction SpellText;
SpellMoneyDoubleFunction SpellDouble;
#else
HGLOBAL (*SpellText)(const char*, const char*, unsigned) = SpellMoney;
HGLOBAL (*SpellDouble)(double, const char*, unsigned) = SpellMoneyDouble;
#endif

struct Case {
  std::string amount;  // empty: the double
  double value;
  std::string currency;
  unsigned options;
};

std::uint64_t state = 0x2545F4914F6CDD1DULL;
std::uint64_t Next() {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

const char* const Currencies[] = {"",    "MXN", "USD", "EUR", "ARS", "COP", "CLP", "PEN",
                                  "GBP", "UYU", "BOB", "PYG", "GTQ", "CRC", "DOP", "CUP",
                                  "VES", "NIO", "HNL", "PAB", "mxn", "XXX"};
constexpr int CurrencyCount = sizeof Currencies / sizeof Currencies[0];

std::vector<Case> MakeCorpus() {
  std::vector<Case> cases;
  const char* edges[] = {
      "0",
      "-0",
      "1",
      "-1",
      "21",
      "21000",
      "1000000",
      "1000100",
      "2500000000",
      "1001000000",
      "1000000000000000",
      "0.285",
      "999.995",
      "-0.004",
      "-0.005",
      "-12.5",
      "21.01",
      "100",
      "1500.5",
      "31.21",
      "201000",
      "1000000001",
      "12.00",
      "12.5",
      "1,000.50",
      "1234,50",
      "",
      "+1",
      " 1",
      "1e3",
      ".5",
      "5.",
      "999999999999999999999999999999999999999.994",
      "999999999999999999999999999999999999999.995",
      "1000000000000000000000000000000000000000",
      "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
      "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
  };
  for (const char* edge : edges) {
    for (int c = 0; c < CurrencyCount; ++c) {
      for (unsigned options = 0; options < 9; ++options)
        cases.push_back({edge, 0, Currencies[c], options});
    }
  }
  const double doubles[] = {0.285,
                            1e21,
                            1e23,
                            999.995,
                            -0.0,
                            5e-324,
                            1.7976931348623157e308,
                            1e38,
                            1e39,
                            0.1 + 0.2,
                            123456.78,
                            821297843664361216.0,
                            1.005};
  for (double value : doubles) {
    for (int c = 0; c < CurrencyCount; ++c) {
      for (unsigned options = 0; options < 9; ++options)
        cases.push_back({"", value, Currencies[c], options});
    }
  }
  for (int n = 0; n < 12000; ++n) {
    Case c;
    c.currency = Currencies[Next() % (CurrencyCount - 2)];
    c.options = static_cast<unsigned>(Next() % 8);
    if (n % 3 == 2) {
      const std::uint64_t bits = Next();
      if (n % 2 == 0) {
        std::memcpy(&c.value, &bits, sizeof c.value);
      } else {
        c.value = static_cast<double>(bits % 100000000000ULL) / 100;
        if (bits & 1) c.value = -c.value;
      }
    } else {
      if (Next() % 4 == 0) c.amount += '-';
      const int digits = 1 + static_cast<int>(Next() % (n % 2 == 0 ? 9 : 40));
      for (int i = 0; i < digits; ++i) c.amount += static_cast<char>('0' + Next() % 10);
      const int fraction = static_cast<int>(Next() % 5);
      if (fraction > 0) c.amount += '.';
      for (int i = 0; i < fraction; ++i) c.amount += static_cast<char>('0' + Next() % 10);
    }
    cases.push_back(c);
  }
  return cases;
}

// The result as a line: the text, or NULL. The block is freed.
std::string Spell(const Case& c) {
  HGLOBAL block = c.amount.empty() ? SpellDouble(c.value, c.currency.c_str(), c.options)
                                   : SpellText(c.amount.c_str(), c.currency.c_str(), c.options);
  if (block == nullptr) return "NULL";
  const char* text = static_cast<const char*>(GlobalLock(block));
  std::string line = text != nullptr ? text : "UNREADABLE";
  GlobalUnlock(block);
  GlobalFree(block);
  return line;
}

std::string Describe(const Case& c) {
  char value[64];
  std::snprintf(value, sizeof value, "%.17g", c.value);
  return (c.amount.empty() ? std::string("double ") + value : "\"" + c.amount + "\"") + " \"" +
         c.currency + "\" " + std::to_string(c.options);
}

#if defined(_WIN32)
struct FloatState {
  const char* name;
  unsigned short x87Control;
  unsigned short x87Flags;
  unsigned mxcsr;
  bool fullStack;
};

const FloatState HostileStates[] = {
    {"x87 exceptions unmasked, 64-bit precision", 0x0340, 0, 0x1F80, false},
    {"x87 24-bit precision, rounding down", 0x047F, 0, 0x1F80, false},
    {"MXCSR rounding down", 0x027F, 0, 0x3F80, false},
    {"MXCSR exceptions unmasked", 0x027F, 0, 0x0000, false},
    {"everything at once: x87 unmasked toward zero, MXCSR unmasked up FTZ DAZ", 0x0C40, 0, 0xC040,
     false},
    {"flags left raised by the caller", 0x027F, 0x003D, 0x1FBD, false},
    {"x87 exception pending, unmasked", 0x0340, 0x0081, 0x1F80, false},
    {"full x87 stack, exceptions unmasked", 0x0340, 0, 0x1F80, true},
};

struct X87Environment {
  unsigned short control, unused1, status, unused2;
  unsigned rest[5];
};

void LoadFloatState(const FloatState& s) {
  X87Environment environment;
  __asm__ __volatile__("fnclex\n\tfnstenv %0" : "=m"(environment));
  environment.control = s.x87Control;
  environment.status = static_cast<unsigned short>((environment.status & ~0x00FF) | s.x87Flags);
  __asm__ __volatile__("fldenv %0" : : "m"(environment) : "memory");
  __asm__ __volatile__("ldmxcsr %0" : : "m"(s.mxcsr) : "memory");
}

struct Observed {
  unsigned short control, status;
  unsigned mxcsr;
};

Observed Observe() {
  Observed o;
  __asm__ __volatile__("fnstcw %0" : "=m"(o.control));
  __asm__ __volatile__("fnstsw %0" : "=m"(o.status));
  __asm__ __volatile__("stmxcsr %0" : "=m"(o.mxcsr));
  return o;
}

const char* volatile CurrentState = "";
std::string CurrentCase;

LONG CALLBACK ReportException(EXCEPTION_POINTERS* exception) {
  const DWORD code = exception->ExceptionRecord->ExceptionCode;
  std::printf("FAIL: exception 0x%08lX during %s under \"%s\"\n", static_cast<unsigned long>(code),
              CurrentCase.c_str(), CurrentState);
  std::fflush(stdout);
  ExitProcess(3);
  return EXCEPTION_CONTINUE_SEARCH;
}

// One call under a state. With a full stack, eight values are pushed
// first (the state's masks are loaded after them, so the pushes do not
// trap) and popped after, with the Windows default loaded again first, so
// that a library x87 load, which would overflow the stack, shows as an
// invalid-operation trap or as a flag the observation sees.
std::string SpellUnder(const Case& c, const FloatState& s, Observed* after) {
  if (s.fullStack) {
    __asm__ __volatile__("fninit\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1");
  }
  LoadFloatState(s);
  std::string line = Spell(c);
  *after = Observe();
  const FloatState windows = {"", 0x027F, 0, 0x1F80, false};
  LoadFloatState(windows);
  if (s.fullStack) {
    for (int i = 0; i < 8; ++i) __asm__ __volatile__("fstp %%st(0)" : : : "memory");
  }
  return line;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 2) {
    std::fprintf(stderr, "usage: money_corpus letrado_money.dll\n");
    return 2;
  }
  HMODULE dll = LoadLibraryA(argv[1]);
  if (dll == nullptr) {
    std::printf("FAIL: cannot load %s\n", argv[1]);
    return 1;
  }
  SpellText = reinterpret_cast<SpellMoneyFunction>(
      reinterpret_cast<void*>(GetProcAddress(dll, "SpellMoney")));
  SpellDouble = reinterpret_cast<SpellMoneyDoubleFunction>(
      reinterpret_cast<void*>(GetProcAddress(dll, "SpellMoneyDouble")));
  if (SpellText == nullptr || SpellDouble == nullptr ||
      reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(1))) !=
          reinterpret_cast<void*>(SpellText) ||
      reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(2))) !=
          reinterpret_cast<void*>(SpellDouble)) {
    std::printf("FAIL: SpellMoney and SpellMoneyDouble are not exports 1 and 2 by name\n");
    return 1;
  }
  AddVectoredExceptionHandler(1, ReportException);
#else
  (void)argc;
  (void)argv;
#endif
  const std::vector<Case> corpus = MakeCorpus();
  int failures = 0;
  for (std::size_t i = 0; i < corpus.size(); ++i) {
    const Case& c = corpus[i];
    const std::string line = Spell(c);
    std::printf("%zu %s\n", i, line.c_str());
#if defined(_WIN32)
    CurrentCase = Describe(c);
    for (const FloatState& s : HostileStates) {
      CurrentState = s.name;
      Observed after;
      const std::string hostile = SpellUnder(c, s, &after);
      const bool sameState = after.control == s.x87Control && after.mxcsr == s.mxcsr &&
                             (after.status & 0xFF) == s.x87Flags;
      if (hostile != line || !sameState) {
        std::printf("FAIL: %s under \"%s\": %s, state %04X %04X %08X\n", CurrentCase.c_str(),
                    s.name, hostile == line ? "same text" : hostile.c_str(), after.control,
                    after.status, after.mxcsr);
        if (++failures > 20) return 1;
      }
    }
#else
    (void)Describe;
#endif
  }
  return failures == 0 ? 0 : 1;
}
