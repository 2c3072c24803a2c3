// libFuzzer target over the cheque line: arbitrary text bytes, widths,
// lines, fill and options. Never a crash; ChequeLines, its cause and the
// buffer call always agree; the cause is the one the tests' model gives;
// and every text has the properties of a layout (cheque_lines_check.h).
//
// Input: byte 0 the options (bit 0 UTF8, bit 1 one more bit, numbered by
// bits 2-6, which is undefined but for UTF8's), bytes 1 and 2 the first and
// other widths (0xF0 and above are 992..1007, across the largest), byte 3
// the lines (0..23), byte 4 the fill as a signed char, then the text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cheque_lines_check.h"
#include "letrado_money.h"

namespace {

[[noreturn]] void Fault(const std::string& what, const ChequeRequest& r) {
  std::fprintf(stderr, "FAULT: %s for \"%s\" options %u widths %d, %d lines %d fill %d\n",
               what.c_str(), r.text.c_str(), r.options, r.firstWidth, r.width, r.lines, r.fill);
  std::abort();
}

int Width(std::uint8_t byte) {
  return byte >= 0xF0 ? LETRADO_CHEQUE_MAX_WIDTH - 8 + (byte - 0xF0) : byte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  ChequeRequest r;
  r.options = (data[0] & 1u) != 0 ? LETRADO_MONEY_UTF8 : 0;
  if ((data[0] & 2u) != 0) r.options |= 1u << ((data[0] >> 2) & 31u);
  r.firstWidth = Width(data[1]);
  r.width = Width(data[2]);
  r.lines = data[3] % 24;
  r.fill = static_cast<signed char>(data[4]);
  r.text.assign(reinterpret_cast<const char*>(data) + 5, size - 5);
  if (r.text.find('\0') != std::string::npos) return 0;

  const ChequeExpected expected = ExpectChequeLines(r);
  const int cause =
      LetradoChequeLinesCause(r.text.c_str(), r.options, r.firstWidth, r.width, r.lines, r.fill);
  if (cause != expected.cause) {
    Fault("cause " + std::to_string(cause) + " instead of " + std::to_string(expected.cause), r);
  }
  HGLOBAL block = ChequeLines(r.text.c_str(), r.options, r.firstWidth, r.width, r.lines, r.fill);
  if ((block != nullptr) != (cause == LETRADO_CAUSE_NONE)) Fault("the block and cause differ", r);

  std::string text;
  if (block != nullptr) {
    const SIZE_T bytes = GlobalSize(block);
    const char* locked = static_cast<const char*>(GlobalLock(block));
    if (locked == nullptr || (GlobalFlags(block) & GMEM_LOCKCOUNT) != 1) std::abort();
    text.assign(locked, strnlen(locked, bytes));
    if (text.size() != bytes - 1) Fault("a block not exactly the text and its NUL", r);
    GlobalUnlock(block);
    GlobalFree(block);
  }
  std::vector<char> buffer(text.size() + 1, 'x');
  const int written =
      LetradoChequeLinesInto(buffer.data(), static_cast<int>(buffer.size()), r.text.c_str(),
                             r.options, r.firstWidth, r.width, r.lines, r.fill);
  if (written != (cause == 0 ? static_cast<int>(text.size()) : -cause) ||
      std::string(buffer.data()) != text) {
    Fault("the buffer call gave " + std::to_string(written), r);
  }
  if (cause != LETRADO_CAUSE_NONE) return 0;
  const std::string wrong = CheckChequeLines(r, text, expected);
  if (!wrong.empty()) Fault(wrong + " in \"" + text + "\"", r);
  return 0;
}
