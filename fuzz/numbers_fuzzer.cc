// libFuzzer target over the numbers, ordinals and dates: arbitrary text
// bytes and options for SpellNumber, SpellOrdinal and SpellDate. Never a
// crash; the global block and the caller's buffer agree (the same text, or
// NULL and minus a cause of the table with the buffer left empty, the
// text whole or refused in a buffer one byte short); a text is refused
// exactly when this target's own reading of the rules says so (the
// options each call takes and those that exclude each other, the pattern,
// the lengths, the range, the calendar), and a text's bytes are what its
// options ask for: plain ASCII with ASCII, valid UTF-8 with UTF8, no
// small ASCII letter with UPPER, no byte Windows-1252 leaves undefined.
//
// Input: byte 0 the call (its value modulo 3), bytes 1 and 2 the options
// (little-endian, bits 0..15), then the text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "letrado_money.h"

namespace {

[[noreturn]] void Fault(const char* what, int call, const std::string& text, unsigned options) {
  std::fprintf(stderr, "FAULT: %s for call %d \"%s\" options %u\n", what, call, text.c_str(),
               options);
  std::abort();
}

using Block = HGLOBAL (*)(const char*, unsigned);
using Into = int (*)(char*, int, const char*, unsigned);
const Block Blocks[] = {SpellNumber, SpellOrdinal, SpellDate};
const Into Intos[] = {LetradoSpellNumberInto, LetradoSpellOrdinalInto, LetradoSpellDateInto};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The options each call takes, as the table of the calls gives them.
constexpr unsigned Everywhere = LETRADO_MONEY_UPPER | LETRADO_MONEY_UTF8 | LETRADO_MONEY_ASCII |
                                LETRADO_MONEY_CAPITALIZE | LETRADO_MONEY_TITLE;
constexpr unsigned Takes[] = {
    Everywhere | LETRADO_MONEY_UN_MIL | LETRADO_MONEY_FEMININE | LETRADO_MONEY_APOCOPE |
        LETRADO_MONEY_DECIMAL_POINT,
    Everywhere | LETRADO_MONEY_FEMININE | LETRADO_MONEY_APOCOPE,
    Everywhere | LETRADO_MONEY_UN_MIL | LETRADO_MONEY_DAY_FIRST | LETRADO_MONEY_NOTARIAL,
};

int CountOf(unsigned bits) {
  int count = 0;
  for (; bits != 0; bits &= bits - 1) ++count;
  return count;
}

// The cause this target expects, by its own reading of the rules.
int ExpectedCause(int call, const std::string& text, unsigned options) {
  if ((options & ~Takes[call]) != 0) return LETRADO_CAUSE_UNDEFINED_OPTION;
  if (CountOf(options & (LETRADO_MONEY_UPPER | LETRADO_MONEY_CAPITALIZE | LETRADO_MONEY_TITLE)) >
          1 ||
      CountOf(options & (LETRADO_MONEY_DAY_FIRST | LETRADO_MONEY_NOTARIAL)) > 1) {
    return LETRADO_CAUSE_CONFLICTING_OPTIONS;
  }
  if (call == 2) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return LETRADO_CAUSE_MALFORMED_DATE;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
      if (!IsDigit(text[i])) return LETRADO_CAUSE_MALFORMED_DATE;
    }
    const int year = std::atoi(text.substr(0, 4).c_str());
    const int month = std::atoi(text.substr(5, 2).c_str());
    const int day = std::atoi(text.substr(8, 2).c_str());
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > days[month - 1]) {
      return LETRADO_CAUSE_MALFORMED_DATE;
    }
    return LETRADO_CAUSE_NONE;
  }
  if (text.size() > LETRADO_MONEY_MAX_AMOUNT_LENGTH) return LETRADO_CAUSE_AMOUNT_TOO_LONG;
  std::size_t at = call == 0 && !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t integral = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  const std::size_t integralEnd = at;
  if (integralEnd == integral) return LETRADO_CAUSE_MALFORMED_AMOUNT;
  std::size_t decimals = 0;
  if (call == 0 && at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) ++at, ++decimals;
    if (decimals == 0) return LETRADO_CAUSE_MALFORMED_AMOUNT;
  }
  if (at != text.size()) return LETRADO_CAUSE_MALFORMED_AMOUNT;
  std::size_t first = integral;
  while (first + 1 < integralEnd && text[first] == '0') ++first;
  const std::size_t significant = integralEnd - first;
  if (call == 1) {
    const bool zero = significant == 1 && text[first] == '0';
    if (zero || significant > 4 || std::atoi(text.c_str() + first) > LETRADO_ORDINAL_MAX) {
      return LETRADO_CAUSE_ORDINAL_RANGE;
    }
    return LETRADO_CAUSE_NONE;
  }
  if (significant > LETRADO_MONEY_MAX_INTEGRAL_DIGITS) return LETRADO_CAUSE_TOO_LARGE;
  if (decimals > LETRADO_NUMBER_MAX_DECIMALS) return LETRADO_CAUSE_TOO_MANY_DECIMALS;
  return LETRADO_CAUSE_NONE;
}

bool ValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t size = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                                                     : 0;
    if (size == 0 || i + size > text.size()) return false;
    for (std::size_t k = 1; k < size; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += size;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int call = data[0] % 3;
  const unsigned options = data[1] | static_cast<unsigned>(data[2]) << 8;
  const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
  if (text.find('\0') != std::string::npos) return 0;

  std::string spelled;
  HGLOBAL block = Blocks[call](text.c_str(), options);
  if (block != nullptr) {
    const SIZE_T room = GlobalSize(block);
    const char* bytes = static_cast<const char*>(GlobalLock(block));
    if (bytes == nullptr || strnlen(bytes, room) != room - 1)
      Fault("a block not its text", call, text, options);
    spelled.assign(bytes, room - 1);
    GlobalUnlock(block);
    GlobalFree(block);
  }
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  const int written = Intos[call](buffer, sizeof buffer, text.c_str(), options);
  const int expected = ExpectedCause(call, text, options);
  if (block == nullptr) {
    if (written >= 0 || buffer[0] != '\0')
      Fault("NULL but a text in the buffer", call, text, options);
    if (-written != expected) Fault("another cause", call, text, options);
    return 0;
  }
  if (expected != LETRADO_CAUSE_NONE) Fault("a text where a refusal is due", call, text, options);
  if (written != static_cast<int>(spelled.size()) || spelled != buffer || spelled.empty()) {
    Fault("the buffer and the block disagree", call, text, options);
  }
  // One byte short: refused whole.
  if (Intos[call](buffer, written, text.c_str(), options) != -LETRADO_CAUSE_BUFFER_TOO_SMALL ||
      buffer[0] != '\0') {
    Fault("a short buffer not refused", call, text, options);
  }
  for (unsigned char byte : spelled) {
    if ((options & LETRADO_MONEY_ASCII) != 0 && byte >= 0x80)
      Fault("not ASCII", call, text, options);
    if ((options & LETRADO_MONEY_UPPER) != 0 && byte >= 'a' && byte <= 'z') {
      Fault("a small letter in upper case", call, text, options);
    }
    if ((options & LETRADO_MONEY_UTF8) == 0 &&
        (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)) {
      Fault("a byte Windows-1252 leaves undefined", call, text, options);
    }
  }
  if ((options & LETRADO_MONEY_UTF8) != 0 && !ValidUtf8(spelled))
    Fault("not UTF-8", call, text, options);
  if ((options & (LETRADO_MONEY_CAPITALIZE | LETRADO_MONEY_TITLE)) != 0 && spelled[0] >= 'a' &&
      spelled[0] <= 'z') {
    Fault("the first letter not raised", call, text, options);
  }
  return 0;
}
