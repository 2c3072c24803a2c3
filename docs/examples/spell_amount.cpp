// spell_amount.cpp - calling letrado from C++.
//
// Spells the amounts given on the command line (or a cheque amount when
// there are none) with two decimal places and prints each text in UTF-8.
// The result block is held by a std::unique_ptr whose deleter is
// GlobalFree, so it is freed on every path.
//
//   spell_amount 1234.56   ->   mil doscientos treinta y cuatro 56 / 100
//
// Build on Windows with mingw-w64 (or MSVC with letrado.lib):
//   g++ -I include spell_amount.cpp x86/libletrado.dll.a -o spell_amount.exe
// and natively against an installed letrado:
//   c++ spell_amount.cpp $(pkg-config --cflags --libs letrado) -o spell_amount
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#if defined(_WIN32)
#  include <windows.h>
#endif
#include "letrado.h"

namespace {

// The caller owns the returned block and must release it with GlobalFree.
struct GlobalFreeDeleter {
  void operator()(void *block) const { GlobalFree(block); }
};
using ResultBlock = std::unique_ptr<void, GlobalFreeDeleter>;

// The text in the block, still in Windows-1252; empty when the block could
// not be allocated or locked.
std::string SpellAmount(double amount, int places) {
  ResultBlock block(TranslateNumberToWords(amount, places));
  if (!block) return {};
  const char *text = static_cast<const char *>(GlobalLock(block.get()));
  if (text == nullptr) return {};
  std::string copy(text);
  GlobalUnlock(block.get());
  return copy;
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

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::cout << Utf8FromCp1252(SpellAmount(123456.78, 2)) << '\n';
    return EXIT_SUCCESS;
  }
  for (int i = 1; i < argc; ++i) {
    std::cout << Utf8FromCp1252(SpellAmount(std::strtod(argv[i], nullptr), 2)) << '\n';
  }
  return EXIT_SUCCESS;
}
