// Spells a corpus of amounts (fixed edge cases, then pseudo-random ones made
// here the same way on every platform), with and without forms, and writes
// one line per call: the text or NULL, the cause, and what the buffer call
// gives; then the core form's cause and buffer text for amounts and places,
// and its words for typed amounts (SpellDecimal); then the numbers,
// ordinals and dates, their block and buffer texts.
// The DLLs under Wine are compared byte for byte with the native library.
//
//   money_corpus [letrado_money.dll]
//
// Natively it calls the linked library. On Windows it loads the DLL named
// on its command line, as hosts do, finds the exports by name and by
// ordinal, and makes every call under each of the hostile floating-point
// states as well: x87 exceptions unmasked, other precisions and roundings,
// MXCSR rounding down, up and toward zero, with exceptions unmasked and
// flush-to-zero, flags left raised, an x87 exception left pending, and a
// full x87 register stack (where any x87 load traps). Each call must give the same bytes
// as under Windows' default state and leave the state as it found it;
// otherwise it says so and exits 1.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#if defined(_WIN32)
#  include <fcntl.h>
#  include <io.h>
#  include <windows.h>
#endif
#include "letrado_money.h"

namespace {

#if defined(_WIN32)
#  define LETRADO_CORPUS_CALL WINAPI
#else
#  define LETRADO_CORPUS_CALL
#endif

// The exports the corpus calls, by their ordinals on Windows.
struct Exports {
  HGLOBAL(LETRADO_CORPUS_CALL* spellMoney)(const char*, const char*, unsigned);
  HGLOBAL(LETRADO_CORPUS_CALL* spellMoneyDouble)(double, const char*, unsigned);
  HGLOBAL(LETRADO_CORPUS_CALL* spellMoneyForm)(const char*, const char*, unsigned, const char*);
  HGLOBAL(LETRADO_CORPUS_CALL* spellMoneyDoubleForm)(double, const char*, unsigned, const char*);
  int(LETRADO_CORPUS_CALL* moneyCause)(const char*, const char*, unsigned, const char*);
  int(LETRADO_CORPUS_CALL* moneyDoubleCause)(double, const char*, unsigned, const char*);
  int(LETRADO_CORPUS_CALL* coreCause)(double, int);
  int(LETRADO_CORPUS_CALL* spellMoneyInto)(char*, int, const char*, const char*, unsigned,
                                           const char*);
  int(LETRADO_CORPUS_CALL* spellMoneyDoubleInto)(char*, int, double, const char*, unsigned,
                                                 const char*);
  int(LETRADO_CORPUS_CALL* spellInto)(char*, int, double, int);
  HGLOBAL(LETRADO_CORPUS_CALL* spellDecimal)(const char*, int);
  int(LETRADO_CORPUS_CALL* spellDecimalInto)(char*, int, const char*, int);
  // The numbers, ordinals and dates: the block and the buffer call of each.
  HGLOBAL(LETRADO_CORPUS_CALL* spellText[3])(const char*, unsigned);
  int(LETRADO_CORPUS_CALL* spellTextInto[3])(char*, int, const char*, unsigned);
};

#if defined(_WIN32)
Exports Library;
#else
const Exports Library = {SpellMoney,
                         SpellMoneyDouble,
                         SpellMoneyForm,
                         SpellMoneyDoubleForm,
                         LetradoMoneyCause,
                         LetradoMoneyDoubleCause,
                         LetradoCoreCause,
                         LetradoSpellMoneyInto,
                         LetradoSpellMoneyDoubleInto,
                         LetradoSpellInto,
                         SpellDecimal,
                         LetradoSpellDecimalInto,
                         {SpellNumber, SpellOrdinal, SpellDate},
                         {LetradoSpellNumberInto, LetradoSpellOrdinalInto, LetradoSpellDateInto}};
#endif

struct Case {
  std::string amount;  // empty: the double
  double value;
  std::string currency;
  unsigned options;
  const char* form = nullptr;  // null: SpellMoney and SpellMoneyDouble
  int places = -1;  // else the core form at these places: of the value, or of the amount's text
  int text = -1;    // 0, 1, 2: SpellNumber, SpellOrdinal, SpellDate of `amount`
};

// The options: each alone and together, and an undefined bit.
const unsigned OptionSets[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 8 | 16 | 1, 8 | 16 | 4, 32};

const char* const Forms[] = {
    LETRADO_FORM_FRACTION,
    LETRADO_FORM_MX,
    LETRADO_FORM_ME,
    LETRADO_FORM_CON,
    LETRADO_FORM_SUNAT,
    LETRADO_FORM_M_CTE,
    LETRADO_FORM_CENTS_WORDS,
    "SON {words} {noun}[ con {cents words}] ({cents}/100)",
    "{{{words}}} [[{noun}]] \xE7\xE0\xFF\x9A \xC3\xA7\xC5\xA1",
    "[{words}] {noun}",
    "{words}\x81",
    "",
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
    for (int places : {0, 2, 3, 20, 21, 99}) cases.push_back({edge, 0, "", 0, nullptr, places});
    for (int c = 0; c < CurrencyCount; ++c) {
      for (unsigned options : OptionSets) cases.push_back({edge, 0, Currencies[c], options});
      for (const char* form : Forms) {
        cases.push_back({edge, 0, Currencies[c], static_cast<unsigned>(Next() % 32), form});
      }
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
      for (unsigned options : OptionSets) cases.push_back({"", value, Currencies[c], options});
      for (const char* form : Forms) {
        cases.push_back({"", value, Currencies[c], static_cast<unsigned>(Next() % 32), form});
      }
    }
    for (int places : {0, 1, 2, 10, 20, 25}) cases.push_back({"", value, "", 0, nullptr, places});
  }
  const double coreEdges[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              1e300,
                              -0.4,
                              0.15,
                              1e39,
                              1.0000000000000002e39,
                              9007199254740993.0,
                              4503599627370495.5};
  for (double value : coreEdges) {
    for (int places : {-1, 0, 2, 10, 20}) cases.push_back({"", value, "", 0, nullptr, places});
  }
  for (int n = 0; n < 12000; ++n) {
    Case c;
    c.value = 0;
    c.currency = Currencies[Next() % (CurrencyCount - 2)];
    c.options = static_cast<unsigned>(Next() % 32);
    if (n % 5 == 1) c.form = Forms[Next() % (sizeof Forms / sizeof Forms[0])];
    if (n % 7 == 3) c.places = static_cast<int>(Next() % 22);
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
  // The numbers, ordinals and dates: edges with every option alone, the
  // cases and styles together, and random texts with random options (the
  // bits any of them takes, and one none takes).
  const char* const textEdges[3][12] = {
      {"0", "-0.00", "-0.5", "21", "21.21", "201001", "1000.1000", "3.05", "1e3", "",
       "999999999999999999999999999999999999999.99999999999999999999999999999999999999",
       "1.000000000000000000000000000000000000000"},
      {"1", "3", "11", "13", "21", "31", "121", "1001", "2345", "9999", "0", "10000"},
      {"2025-03-15", "2025-03-01", "2025-03-21", "2025-03-31", "1999-12-31", "0001-01-01",
       "9999-12-31", "2024-02-29", "2023-02-29", "1900-02-29", "2025-3-15", "0000-01-01"},
  };
  for (int kind = 0; kind < 3; ++kind) {
    for (const char* edge : textEdges[kind]) {
      for (unsigned bit = 0; bit <= 13; ++bit) {
        Case c;
        c.amount = edge;
        c.text = kind;
        c.options = bit == 13 ? 0 : 1u << bit;
        cases.push_back(c);
        c.options |= LETRADO_MONEY_UTF8 | (1u << (7 + bit % 2));
        cases.push_back(c);
      }
    }
  }
  for (int n = 0; n < 3000; ++n) {
    Case c;
    c.text = n % 3;
    // Mostly the bits the call takes, at times any.
    const unsigned takes[3] = {0x3FD, 0x1F5, 0xD9D};
    c.options = static_cast<unsigned>(Next() % 4096) & (Next() % 8 == 0 ? 0xFFFu : takes[c.text]);
    // And mostly one case (upper, capitalize, title) and one day style.
    if (Next() % 4 != 0) {
      const unsigned cases[] = {0, LETRADO_MONEY_UPPER, LETRADO_MONEY_CAPITALIZE,
                                LETRADO_MONEY_TITLE};
      c.options &= ~(LETRADO_MONEY_UPPER | LETRADO_MONEY_CAPITALIZE | LETRADO_MONEY_TITLE |
                     LETRADO_MONEY_DAY_FIRST);
      c.options |= cases[Next() % 4];
    }
    if (c.text == 2) {
      char date[16];
      std::snprintf(date, sizeof date, "%04u-%02u-%02u", static_cast<unsigned>(Next() % 10000),
                    static_cast<unsigned>(Next() % 13), static_cast<unsigned>(Next() % 32));
      c.amount = date;
    } else {
      if (c.text == 0 && Next() % 4 == 0) c.amount += '-';
      const int digits = 1 + static_cast<int>(Next() % (c.text == 1 ? 5 : 40));
      for (int i = 0; i < digits; ++i) c.amount += static_cast<char>('0' + Next() % 10);
      const int fraction = c.text == 0 ? static_cast<int>(Next() % 6) : 0;
      if (fraction > 0) c.amount += '.';
      for (int i = 0; i < fraction; ++i) c.amount += static_cast<char>('0' + Next() % 10);
    }
    cases.push_back(c);
  }
  return cases;
}

// The result as a line: the text or NULL, the cause, and the buffer
// call's length or minus its cause and its text. The block is freed.
std::string Spell(const Case& c) {
  const bool isDouble = c.amount.empty();
  const char* currency = c.currency.c_str();
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  int cause;
  int written;
  if (c.text >= 0) {
    HGLOBAL block = Library.spellText[c.text](c.amount.c_str(), c.options);
    written = Library.spellTextInto[c.text](buffer, sizeof buffer, c.amount.c_str(), c.options);
    std::string line = "NULL";
    if (block != nullptr) {
      const char* text = static_cast<const char*>(GlobalLock(block));
      line = text != nullptr ? text : "UNREADABLE";
      GlobalUnlock(block);
      GlobalFree(block);
    }
    return "text " + line + " into " + std::to_string(written) + (buffer == line ? " =" : " ") +
           (buffer == line ? "" : buffer);
  }
  if (c.places >= 0 && !isDouble) {
    HGLOBAL block = Library.spellDecimal(c.amount.c_str(), c.places);
    std::string line = "NULL";
    if (block != nullptr) {
      line = static_cast<const char*>(GlobalLock(block));
      GlobalUnlock(block);
      GlobalFree(block);
    }
    written = Library.spellDecimalInto(buffer, sizeof buffer, c.amount.c_str(), c.places);
    return "decimal " + line + " into " + std::to_string(written) + " " + buffer;
  }
  if (c.places >= 0) {
    cause = Library.coreCause(c.value, c.places);
    written = Library.spellInto(buffer, sizeof buffer, c.value, c.places);
    return "core cause " + std::to_string(cause) + " into " + std::to_string(written) + " " +
           buffer;
  }
  HGLOBAL block;
  if (c.form == nullptr) {
    block = isDouble ? Library.spellMoneyDouble(c.value, currency, c.options)
                     : Library.spellMoney(c.amount.c_str(), currency, c.options);
  } else {
    block = isDouble ? Library.spellMoneyDoubleForm(c.value, currency, c.options, c.form)
                     : Library.spellMoneyForm(c.amount.c_str(), currency, c.options, c.form);
  }
  cause = isDouble ? Library.moneyDoubleCause(c.value, currency, c.options, c.form)
                   : Library.moneyCause(c.amount.c_str(), currency, c.options, c.form);
  written = isDouble ? Library.spellMoneyDoubleInto(buffer, sizeof buffer, c.value, currency,
                                                    c.options, c.form)
                     : Library.spellMoneyInto(buffer, sizeof buffer, c.amount.c_str(), currency,
                                              c.options, c.form);
  std::string line = "NULL";
  if (block != nullptr) {
    const char* text = static_cast<const char*>(GlobalLock(block));
    line = text != nullptr ? text : "UNREADABLE";
    GlobalUnlock(block);
    GlobalFree(block);
  }
  // The buffer's text is shown only where it differs from the block's.
  const std::string inBuffer = buffer == line ? "=" : buffer;
  return line + " | cause " + std::to_string(cause) + " into " + std::to_string(written) + " " +
         inBuffer;
}

std::string Describe(const Case& c) {
  char value[64];
  std::snprintf(value, sizeof value, "%.17g", c.value);
  return (c.amount.empty() ? std::string("double ") + value : "\"" + c.amount + "\"") + " \"" +
         c.currency + "\" " + std::to_string(c.options) + " form " +
         (c.form == nullptr ? "NULL" : c.form) + " places " + std::to_string(c.places) +
         " text call " + std::to_string(c.text);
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
    {"MXCSR rounding up", 0x027F, 0, 0x5F80, false},
    {"MXCSR rounding toward zero", 0x027F, 0, 0x7F80, false},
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
  // Each export by name must be the export at its ordinal.
  const auto find = [&](const char* name, int ordinal) -> FARPROC {
    const FARPROC byName = GetProcAddress(dll, name);
    if (byName == nullptr || byName != GetProcAddress(dll, MAKEINTRESOURCEA(ordinal))) {
      std::printf("FAIL: %s is not export %d by name\n", name, ordinal);
      std::exit(1);
    }
    return byName;
  };
  const auto load = [&](auto* function, const char* name, int ordinal) {
    *function = reinterpret_cast<std::remove_pointer_t<decltype(function)>>(
        reinterpret_cast<void*>(find(name, ordinal)));
  };
  load(&Library.spellMoney, "SpellMoney", 1);
  load(&Library.spellMoneyDouble, "SpellMoneyDouble", 2);
  load(&Library.spellMoneyForm, "SpellMoneyForm", 3);
  load(&Library.spellMoneyDoubleForm, "SpellMoneyDoubleForm", 4);
  load(&Library.moneyCause, "LetradoMoneyCause", 6);
  load(&Library.moneyDoubleCause, "LetradoMoneyDoubleCause", 7);
  load(&Library.coreCause, "LetradoCoreCause", 8);
  load(&Library.spellMoneyInto, "LetradoSpellMoneyInto", 13);
  load(&Library.spellMoneyDoubleInto, "LetradoSpellMoneyDoubleInto", 14);
  load(&Library.spellInto, "LetradoSpellInto", 15);
  load(&Library.spellDecimal, "SpellDecimal", 19);
  load(&Library.spellDecimalInto, "LetradoSpellDecimalInto", 20);
  load(&Library.spellText[0], "SpellNumber", 21);
  load(&Library.spellTextInto[0], "LetradoSpellNumberInto", 22);
  load(&Library.spellText[1], "SpellOrdinal", 23);
  load(&Library.spellTextInto[1], "LetradoSpellOrdinalInto", 24);
  load(&Library.spellText[2], "SpellDate", 25);
  load(&Library.spellTextInto[2], "LetradoSpellDateInto", 26);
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
