// spell_amount.cpp - calling letrado from C++.
//
// Spells the amounts given on the command line (or a cheque amount when
// there are none) with two decimal places and prints each text in UTF-8,
// one a line. An argument that is not a number, and an amount the library
// gives no text for (a null result: NaN, an infinity, 10^39 or more, or no
// memory), are reported on standard error, and the exit status is then 1.
// The result block is held by a std::unique_ptr whose deleter is
// GlobalFree, so it is freed on every path.
//
//   spell_amount 1234.56   ->   mil doscientos treinta y cuatro 56 / 100
//
// With --currency CODE first, it spells the amounts as they are typed, in
// that currency (an upper-case ISO 4217 code: MXN, USD, EUR, ...), through
// SpellMoney of letrado_money, which rounds the decimal text exactly;
// --upper and --cents words after the code ask for upper case and for the
// cents in words. An amount or code it gives no text for (a null result:
// a malformed amount, an unknown code) is reported in the same way.
//
//   spell_amount --currency MXN 0.285   ->   cero pesos 29/100 M.N.
//   spell_amount --currency EUR --cents words 21.01
//                                       ->   veintiún euros con un céntimo
//
// Build it from the root of the Windows ZIP with the commands of
// docs/c-cpp.md, for instance with mingw-w64 for 32-bit (-static puts
// libstdc++ and libgcc in the program, which would otherwise need their
// DLLs beside it):
//   i686-w64-mingw32-g++ -std=c++17 -static -I include docs/examples/spell_amount.cpp
//     x86/libletrado.dll.a x86/libletrado_money.dll.a -o x86/spell_amount_cpp.exe
// and natively against an installed letrado:
//   c++ -std=c++17 spell_amount.cpp $(pkg-config --cflags --libs letrado_money)
//     -o spell_amount_cpp
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "letrado.h"
#include "letrado_money.h"

namespace {

// The caller owns the returned block and must release it with GlobalFree.
struct GlobalFreeDeleter {
  void operator()(void *block) const { GlobalFree(block); }
};
using ResultBlock = std::unique_ptr<void, GlobalFreeDeleter>;

// The text in a result block of either library, which is freed here;
// nothing when the library gave a null result (then nothing was allocated)
// or the block does not lock.
std::optional<std::string> ReadBlock(HGLOBAL result) {
  ResultBlock block(result);
  if (!block) return std::nullopt;
  const char *text = static_cast<const char *>(GlobalLock(block.get()));
  if (text == nullptr) return std::nullopt;
  std::string copy(text);
  GlobalUnlock(block.get());
  return copy;
}

// The words for amount, still in Windows-1252.
std::optional<std::string> SpellAmount(double amount, int places) {
  return ReadBlock(TranslateNumberToWords(amount, places));
}

// The money form of the amount text in currency, in UTF-8 as asked; its
// block is freed with the same GlobalFree.
std::optional<std::string> SpellMoneyText(const std::string &amount, const std::string &currency,
                                          unsigned options) {
  return ReadBlock(SpellMoney(amount.c_str(), currency.c_str(), options | LETRADO_MONEY_UTF8));
}

// The library's words use ASCII and the letters é (0xE9) and ó (0xF3); from
// 0xA0 up Windows-1252 and Unicode agree, so each such byte is its own code
// point.
std::string Utf8FromCp1252(const std::string &text) {
  std::string utf8;
  for (unsigned char byte : text) {
    if (byte < 0x80) {
      utf8 += static_cast<char>(byte);
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// Prints the words for one argument; false when there are none.
bool Print(const std::string &argument) {
  std::size_t used = 0;
  double amount = 0;
  try {
    amount = std::stod(argument, &used);
  } catch (const std::exception &) {
  }
  if (used == 0 || used != argument.size()) {
    std::cerr << "not an amount: " << argument << '\n';
    return false;
  }
  std::optional<std::string> words = SpellAmount(amount, 2);
  if (!words) {
    std::cerr << "letrado gave no text for " << argument << '\n';
    return false;
  }
  std::cout << Utf8FromCp1252(*words) << '\n';
  return true;
}

// argv is --currency CODE [--upper] [--cents words] AMOUNT...; each amount
// goes to SpellMoney as the text it is.
int PrintMoney(int argc, char **argv) {
  int first = 3;
  unsigned options = 0;
  for (; first < argc; ++first) {
    const std::string option = argv[first];
    if (option == "--upper") {
      options |= LETRADO_MONEY_UPPER;
    } else if (option == "--cents" && first + 1 < argc && std::string(argv[first + 1]) == "words") {
      options |= LETRADO_MONEY_CENTS_WORDS;
      ++first;
    } else {
      break;
    }
  }
  if (first >= argc) {
    std::cerr << "usage: spell_amount --currency CODE [--upper] [--cents words] AMOUNT...\n";
    return EXIT_FAILURE;
  }
  const std::string currency = argv[2];
  bool ok = true;
  for (int i = first; i < argc; ++i) {
    std::optional<std::string> words = SpellMoneyText(argv[i], currency, options);
    if (words) {
      std::cout << *words << '\n';
    } else {
      std::cerr << "letrado gave no text for " << argv[i] << " in " << currency << '\n';
      ok = false;
    }
  }
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc >= 2 && std::string(argv[1]) == "--currency") return PrintMoney(argc, argv);
  if (argc < 2) return Print("123456.78") ? EXIT_SUCCESS : EXIT_FAILURE;
  bool ok = true;
  for (int i = 1; i < argc; ++i) ok = Print(argv[i]) && ok;
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
