// libFuzzer target over the money forms: arbitrary amount bytes, currency
// bytes and options. Never a crash; and NULL exactly when the oracle says
// there are no words (a malformed or over-long amount, an unknown
// currency, an undefined option, an integral part of 10^39 or more, a
// fraction with the bare number), otherwise a text the words reader reads
// back to the exactly rounded decimal and its currency. The first eight
// bytes, as a double, also go through SpellMoneyDouble, which must give
// what SpellMoney gives for the decimal of the double's shortest round-trip
// digits (std::to_chars in its scientific form), written out.
//
// Input: byte 0 the options, byte 1 the currency (an index into the codes,
// or past them the next up to 4 bytes taken as a code of their own), then
// the amount text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "letrado_money.h"
#include "money_oracle.h"

namespace {

[[noreturn]] void Fault(const std::string& what, const std::string& amount, const char* currency,
                        unsigned options) {
  std::fprintf(stderr, "FAULT: %s for \"%s\" \"%s\" %u\n", what.c_str(), amount.c_str(), currency,
               options);
  std::abort();
}

bool Take(HGLOBAL block, std::string* text) {
  if (block == nullptr) return false;
  const SIZE_T size = GlobalSize(block);
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  if (bytes == nullptr || (GlobalFlags(block) & GMEM_LOCKCOUNT) != 1) std::abort();
  const std::size_t length = strnlen(bytes, size);
  if (length != size - 1) std::abort();  // exactly the text and its NUL
  text->assign(bytes, length);
  GlobalUnlock(block);
  GlobalFree(block);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const unsigned options = data[0] & 0x0Fu;  // the three options and one undefined bit
  std::string code;
  const Places* currency = nullptr;
  std::size_t at = 2;
  if (data[1] < std::size(Codes)) {
    currency = &Codes[data[1]];
    code = currency->code;
  } else {
    while (at < size && at < 6 && data[at] != 0) code += static_cast<char>(data[at++]);
  }
  const std::string amount(reinterpret_cast<const char*>(data) + at, size - at);
  if (amount.find('\0') != std::string::npos) return 0;

  std::string text;
  const bool spelled = Take(SpellMoney(amount.c_str(), code.c_str(), options), &text);
  bool known = currency != nullptr;
  for (const Places& c : Codes) {
    if (!known && code == c.code) {
      known = true;
      currency = &c;
    }
  }
  const bool wellFormed = IsAmountText(amount);
  if (!known || (options & 8u) != 0 || !wellFormed) {
    if (spelled) Fault("text \"" + text + "\" for bad input", amount, code.c_str(), options);
    return 0;
  }
  const Expected expected = RoundText(amount, currency->places);
  const bool noWords = expected.tooLarge || (currency->code[0] == '\0' && expected.fractional);
  if (noWords || !spelled) {
    if (noWords != !spelled) Fault(spelled ? "text \"" + text + "\"" : "NULL", amount, code.c_str(), options);
    return 0;
  }
  const std::string wrong = CheckMoneyText(text, options, *currency, expected);
  if (!wrong.empty()) Fault(wrong + " in \"" + text + "\"", amount, code.c_str(), options);

  if (size >= 10) {
    double value;
    std::memcpy(&value, data + 2, sizeof value);
    std::string fromDouble;
    const bool spelledDouble = Take(SpellMoneyDouble(value, code.c_str(), options), &fromDouble);
    if (!std::isfinite(value)) {
      if (spelledDouble) Fault("text for a NaN or infinity", amount, code.c_str(), options);
      return 0;
    }
    const std::string positional = ShortPositional(value);
    if (positional.size() <= 100) {
      std::string fromText;
      const bool spelledText = Take(SpellMoney(positional.c_str(), code.c_str(), options), &fromText);
      if (spelledText != spelledDouble || fromText != fromDouble) {
        Fault("the double " + positional + " gave \"" + fromDouble + "\"", amount, code.c_str(), options);
      }
    }
  }
  return 0;
}
