// LetradoReadMoney and LetradoCheckMoney as a host calls them: on Windows
// from letrado_money.dll loaded at run time, each export found by its name
// and checked to be the one at its ordinal, natively from the library the
// program links. A small table of lines, read and checked.
//
//   letrado_read_dll_test [letrado_money.dll]
#include <cstdio>
#include <cstring>
#include <string>

#if defined(_WIN32)
#  include <windows.h>
#endif
#include "letrado_money.h"

namespace {

#if defined(_WIN32)
// Runs two tables of expected results through a reader and a checker of money lines, both called
// by function pointer. The pointers are filled first, on Windows from the library named on the
// command line and elsewhere from the linked functions, so the loops after them are the same on
// both. The first loop compares result, offset and amount text, the second the cause alone. Both
// add to one pair of counters, which is printed last and decides the exit status.
#  define LETRADO_TEST_CALL WINAPI
#else
#  define LETRADO_TEST_CALL
#endif

// Null until main fills them, so that has to come before either loop. The calling convention is
// part of the pointer type: on 32-bit Windows a WINAPI function pops its own arguments, and a
// pointer without it would upset the stack.
int(LETRADO_TEST_CALL* readMoney)(char*, int, const char*, const char*, unsigned, int*);
int(LETRADO_TEST_CALL* checkMoney)(const char*, const char*, const char*, unsigned);

struct Row {
  const char* text;  // Windows-1252, or UTF-8 with the option
  const char* currency;
  unsigned options;
  const char* amount;  // what it reads to; null where it is refused
  int result;          // the length, or minus the cause
  int where;
};

// The same words can give different amounts: "un trillón" is 10^15 in the core form, 16 digits and
// so a result of 16, but 10^18 with MXN, where 19 digits, the point and two cents make 22. An
// offset equal to the text's length, like the 8 of "veinte y", means that the line ended too
// early.
const Row Rows[] = {
    {"ciento veintitr\xE9s mil cuatrocientos cincuenta y seis pesos 78/100 M.N.", "MXN", 0,
     "123456.78", 9, -1},
    {"UN MILL\xD3N DE PESOS 00/100 M.N.", "MXN", 0, "1000000.00", 10, -1},
    {"UN MILL\xC3\x93N DE PESOS 00/100 M.N.", "MXN", LETRADO_MONEY_UTF8, "1000000.00", 10, -1},
    {"VEINTE Y 50/100 SOLES", "PEN", 0, "20.50", 5, -1},
    {"Son: Trescientos nueve 51/100 Bolivianos", "BOB", 0, "309.51", 6, -1},
    {"MIL QUINIENTOS UN PESOS *****", "CLP", 0, "1501", 4, -1},
    {"mil millones un mill\xF3n 05 / 100", "", LETRADO_READ_CORE, "1001000000.05", 13, -1},
    {"un trill\xF3n", "", LETRADO_READ_CORE, "1000000000000000", 16, -1},
    {"un trill\xF3n de pesos", "MXN", 0, "1000000000000000000.00", 22, -1},
    {"veinte y", "", 0, nullptr, -LETRADO_CAUSE_UNREADABLE_WORDS, 8},
    {"ciento cien pesos", "MXN", 0, nullptr, -LETRADO_CAUSE_UNREADABLE_WORDS, 7},
    {"veinte y pesos", "MXN", 0, nullptr, -LETRADO_CAUSE_UNREADABLE_WORDS, 9},
    {"cinco d\xF3lares", "MXN", 0, nullptr, -LETRADO_CAUSE_WRONG_CURRENCY, 6},
    {"mil sextillones de pesos", "MXN", 0, nullptr, -LETRADO_CAUSE_TOO_LARGE, -1},
    {"", "MXN", 0, nullptr, -LETRADO_CAUSE_MALFORMED_AMOUNT, -1},
    {"cinco pesos", "XXX", 0, nullptr, -LETRADO_CAUSE_UNKNOWN_CURRENCY, -1},
    {"cinco pesos", "MXN", LETRADO_MONEY_UPPER, nullptr, -LETRADO_CAUSE_UNDEFINED_OPTION, -1},
};

struct CheckRow {
  const char* amount;
  const char* currency;
  const char* text;
  unsigned options;
  int cause;
};

// The figures are rounded before they are compared: 1234.565 becomes 1234.57 at the two places of
// MXN, and in the core form 5.499 becomes 5.50 at the two places of "50 / 100".
const CheckRow Checks[] = {
    {"1234.56", "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.", 0, 0},
    {"1234.565", "MXN", "mil doscientos treinta y cuatro pesos 57/100 M.N.", 0, 0},
    {"1234.56", "MXN", "mil doscientos treinta y cinco pesos 56/100 M.N.", 0,
     LETRADO_CAUSE_WORDS_DIFFER},
    {"5.499", "", "cinco 50 / 100", LETRADO_READ_CORE, 0},
    {"1", "MXN", "un peso y", 0, LETRADO_CAUSE_UNREADABLE_WORDS},
    {"1e3", "MXN", "mil pesos", 0, LETRADO_CAUSE_MALFORMED_AMOUNT},
};

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  if (argc < 2) {
    std::fprintf(stderr, "usage: letrado_read_dll_test letrado_money.dll\n");
    return 2;
  }
  HMODULE dll = LoadLibraryA(argv[1]);
  if (dll == nullptr) {
    std::printf("FAIL: cannot load %s\n0 passed, 1 failed\n", argv[1]);
    return 1;
  }
  const FARPROC read = GetProcAddress(dll, "LetradoReadMoney");
  const FARPROC check = GetProcAddress(dll, "LetradoCheckMoney");
  // A missing export is ruled out before its comparison, since two failed lookups would both be
  // null and compare equal.
  if (read == nullptr || read != GetProcAddress(dll, MAKEINTRESOURCEA(27)) || check == nullptr ||
      check != GetProcAddress(dll, MAKEINTRESOURCEA(28))) {
    std::printf(
        "FAIL: LetradoReadMoney and LetradoCheckMoney are not exports 27 and 28\n"
        "0 passed, 1 failed\n");
    return 1;
  }
  readMoney = reinterpret_cast<decltype(readMoney)>(reinterpret_cast<void*>(read));
  checkMoney = reinterpret_cast<decltype(checkMoney)>(reinterpret_cast<void*>(check));
#else
  (void)argc;
  (void)argv;
  readMoney = LetradoReadMoney;
  checkMoney = LetradoCheckMoney;
#endif
  int passed = 0;
  int failed = 0;
  for (const Row& row : Rows) {
    // Buffer and offset start with values that no row expects, so a call that leaves either
    // untouched fails its row, even where the line is refused.
    char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1] = "unwritten";
    int where = -7;
    const int result =
        readMoney(amount, sizeof amount, row.text, row.currency, row.options, &where);
    // A refused row has a null amount, which stands for an empty string here: the reader must have
    // cleared the buffer.
    const bool good = result == row.result && where == row.where &&
                      std::strcmp(amount, row.amount != nullptr ? row.amount : "") == 0;
    if (good) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAIL: \"%s\" %s %u gave %d \"%s\" where %d\n", row.text, row.currency,
                  row.options, result, amount, where);
    }
  }
  for (const CheckRow& row : Checks) {
    const int cause = checkMoney(row.amount, row.currency, row.text, row.options);
    if (cause == row.cause) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAIL: check %s %s \"%s\" gave %d instead of %d\n", row.amount, row.currency,
                  row.text, cause, row.cause);
    }
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
