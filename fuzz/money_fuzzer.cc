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
// Forms: when the amount is followed by a NUL, the bytes after it are a
// form for SpellMoneyForm (one byte 'A' to 'G' for the named forms). Any
// form, and any options, must give the same text or NULL through the
// global block and the caller's buffer, and a cause exactly when NULL; a
// named form's text must read back to the rounded amount in that form's
// layout, and an ASCII text has no byte above 0x7F.
//
// The amount bytes also go through SpellDecimal at (byte 0 + byte 1) % 23
// places, read back by LetradoReadMoney as the core form.
//
// Input: byte 0 the options (the five and one undefined bit), byte 1 the
// currency (an index into the codes, or past them the next up to 4 bytes
// taken as a code of their own), then the amount text [NUL form].
#include <algorithm>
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

// The block, the buffer and the cause agree on any input.
void CheckTheDoorsAgree(const std::string& amount, const std::string& code, unsigned options,
                        const char* form, std::string* text, bool* spelled) {
  *spelled = Take(SpellMoneyForm(amount.c_str(), code.c_str(), options, form), text);
  const int cause = LetradoMoneyCause(amount.c_str(), code.c_str(), options, form);
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  const int written =
      LetradoSpellMoneyInto(buffer, sizeof buffer, amount.c_str(), code.c_str(), options, form);
  if (*spelled != (cause == LETRADO_CAUSE_NONE) || cause < 0 || cause >= LETRADO_CAUSE_COUNT) {
    Fault("the cause " + std::to_string(cause) + " and the block disagree", amount, code.c_str(),
          options);
  }
  if (*spelled ? written != static_cast<int>(text->size()) || *text != buffer
               : written != -cause || buffer[0] != '\0') {
    Fault("the buffer and the block disagree", amount, code.c_str(), options);
  }
  if (*spelled && (options & LETRADO_MONEY_ASCII) != 0) {
    for (unsigned char byte : *text) {
      if (byte >= 0x80)
        Fault("a byte above 0x7F in \"" + *text + "\"", amount, code.c_str(), options);
    }
  }
}

// SpellDecimal of the amount bytes at `places` (some past 20): the block
// and the buffer agree, and the text is refused exactly for places out of
// 0..20, an amount that is no amount text, or one that rounds to 10^39 or
// more; a text reads back (LetradoReadMoney, LETRADO_READ_CORE) to the
// amount rounded half up to its places, worked out here digit by digit.
void CheckTheCoreForm(const std::string& amount, int places) {
  std::string text;
  const bool spelled = Take(SpellDecimal(amount.c_str(), places), &text);
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  const int written = LetradoSpellDecimalInto(buffer, sizeof buffer, amount.c_str(), places);
  const std::string where = "the core form at " + std::to_string(places);
  if (spelled ? written != static_cast<int>(text.size()) || text != buffer
              : written >= 0 || buffer[0] != '\0') {
    Fault(where + ": the buffer and the block disagree", amount, "", 0);
  }
  std::string expected;
  bool refused = places < 0 || places > 20 || !IsAmountText(amount);
  if (!refused) {
    const bool minus = amount[0] == '-';
    const std::size_t point = amount.find('.');
    const std::string integral = amount.substr(minus, point - minus);
    std::string fraction = point == std::string::npos ? "" : amount.substr(point + 1);
    const std::size_t kept = static_cast<std::size_t>(places);
    const bool up = fraction.size() > kept && fraction[kept] >= '5';
    fraction.resize(kept, '0');
    std::string digits = "0" + integral + fraction;
    for (std::size_t at = digits.size(); up && at-- > 0;) {
      digits[at] = digits[at] == '9' ? '0' : static_cast<char>(digits[at] + 1);
      if (digits[at] != '0') break;
    }
    std::string whole = digits.substr(0, digits.size() - kept);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    expected = (minus && !zero ? "-" : "") + whole;
    if (kept > 0) expected += "." + digits.substr(digits.size() - kept);
    refused = whole.size() > 39;
  }
  if (spelled == refused) Fault(where + (spelled ? ": a text" : ": NULL"), amount, "", 0);
  if (!spelled) return;
  char read[128] = "";
  if (LetradoReadMoney(read, sizeof read, text.c_str(), "", LETRADO_READ_CORE, nullptr) <= 0 ||
      expected != read) {
    Fault(where + ": \"" + text + "\" reads as " + read + ", not " + expected, amount, "", 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const unsigned options = data[0] & 0x3Fu;  // the five options and one undefined bit
  std::string code;
  const Places* currency = nullptr;
  std::size_t at = 2;
  if (data[1] < std::size(Codes)) {
    currency = &Codes[data[1]];
    code = currency->code;
  } else {
    while (at < size && at < 6 && data[at] != 0) code += static_cast<char>(data[at++]);
  }
  std::string amount(reinterpret_cast<const char*>(data) + at, size - at);
  const std::size_t nul = amount.find('\0');
  if (nul != std::string::npos) {
    std::string form = amount.substr(nul + 1);
    amount.resize(nul);
    if (form.find('\0') != std::string::npos) return 0;
    constexpr int NamedCount = sizeof NamedForms / sizeof NamedForms[0];
    const bool named = form.size() == 1 && form[0] >= 'A' && form[0] < 'A' + NamedCount;
    const auto& namedForm = NamedForms[named ? form[0] - 'A' : 0];
    if (named) form = namedForm.form;
    std::string text;
    bool spelled;
    CheckTheDoorsAgree(amount, code, options, form.c_str(), &text, &spelled);
    const Places* found = nullptr;
    for (const Places& c : Codes) {
      if (code == c.code) found = &c;
    }
    const unsigned readable =
        LETRADO_MONEY_UPPER | LETRADO_MONEY_UTF8 | LETRADO_MONEY_UN_MIL | LETRADO_MONEY_ASCII;
    if (named && found != nullptr && found->places == 2 && (options & ~readable) == 0 &&
        IsAmountText(amount)) {
      const Expected expected = RoundText(amount, 2);
      if (spelled == expected.tooLarge)
        Fault("NULL or a text wrongly", amount, code.c_str(), options);
      ReadMoney read;
      if (spelled && (!ReadFormWords(text, namedForm.name, options, code, &read) ||
                      read.integral != expected.integral || read.negative != expected.negative ||
                      read.fraction != expected.fraction)) {
        Fault(std::string(namedForm.name) + " read wrong in \"" + text + "\": " + read.error,
              amount, code.c_str(), options);
      }
    }
    return 0;
  }

  CheckTheCoreForm(amount, (data[0] + data[1]) % 23);
  std::string text;
  bool spelled;
  CheckTheDoorsAgree(amount, code, options, nullptr, &text, &spelled);
  bool known = currency != nullptr;
  for (const Places& c : Codes) {
    if (!known && code == c.code) {
      known = true;
      currency = &c;
    }
  }
  const bool wellFormed = IsAmountText(amount);
  if (!known || (options & 32u) != 0 || !wellFormed) {
    if (spelled) Fault("text \"" + text + "\" for bad input", amount, code.c_str(), options);
    return 0;
  }
  const Expected expected = RoundText(amount, currency->places);
  const bool noWords = expected.tooLarge || (currency->code[0] == '\0' && expected.fractional);
  if (noWords || !spelled) {
    if (noWords != !spelled)
      Fault(spelled ? "text \"" + text + "\"" : "NULL", amount, code.c_str(), options);
    return 0;
  }
  // The reader reads SpellMoney's own texts in Real Academia words only.
  if ((options & (LETRADO_MONEY_UN_MIL | LETRADO_MONEY_ASCII)) != 0) return 0;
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
      const bool spelledText =
          Take(SpellMoney(positional.c_str(), code.c_str(), options), &fromText);
      if (spelledText != spelledDouble || fromText != fromDouble) {
        Fault("the double " + positional + " gave \"" + fromDouble + "\"", amount, code.c_str(),
              options);
      }
    }
  }
  return 0;
}
