// libFuzzer target over the reader: arbitrary line bytes, a currency and
// options. Never a crash, no byte read past the text's NUL (the text is a
// heap copy of exactly its bytes and the NUL, which AddressSanitizer
// guards), and `where` within the text exactly when the line is refused
// for its words. Anything read must spell back, through SpellMoney in
// lower case for a money line or SpellDecimal at the amount's places for
// the core form, to words that read to the same amount; and the check of
// the line against what it read agrees.
//
// Input: byte 0 the options and currency (bit 0 UTF-8, bit 1 the core
// form, the rest an index into the currencies, one past them the bare
// number ""), then the line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "letrado_money.h"

namespace {

[[noreturn]] void Fault(const char* what, const std::string& text, const char* currency,
                        unsigned options, const char* amount) {
  std::fprintf(stderr, "FAULT: %s for \"%s\" \"%s\" %u (read %s)\n", what, text.c_str(), currency,
               options, amount);
  std::abort();
}

const std::vector<std::string>& Currencies() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> list;
    std::istringstream words(LetradoMoneyCurrencies());
    for (std::string code; words >> code;) list.push_back(code);
    list.push_back("");
    return list;
  }();
  return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const unsigned selector = data[0];
  const bool core = (selector & 2) != 0;
  unsigned options = (selector & 1) != 0 ? LETRADO_MONEY_UTF8 : 0;
  if (core) options |= LETRADO_READ_CORE;
  const std::string currency = core ? "" : Currencies()[(selector >> 2) % Currencies().size()];
  std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
  line.resize(std::strlen(line.c_str()));

  // Exactly the line and its NUL, so that any read past it is caught.
  char* text = static_cast<char*>(std::malloc(line.size() + 1));
  std::memcpy(text, line.c_str(), line.size() + 1);
  char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  int where = -7;
  const int result =
      LetradoReadMoney(amount, sizeof amount, text, currency.c_str(), options, &where);
  const int check = LetradoCheckMoney(result > 0 ? amount : "0", currency.c_str(), text, options);
  std::free(text);

  const char* code = currency.c_str();
  if (result < 0) {
    const int cause = -result;
    const bool placed =
        cause == LETRADO_CAUSE_UNREADABLE_WORDS || cause == LETRADO_CAUSE_WRONG_CURRENCY;
    if (placed != (where >= 0) || where > static_cast<int>(line.size())) {
      Fault("where out of place", line, code, options, "");
    }
    if (check != cause) {
      Fault("the check names another cause", line, code, options, "");
    }
    return 0;
  }
  if (where != -1 || static_cast<std::size_t>(result) != std::strlen(amount)) {
    Fault("a reading with a place or of another length", line, code, options, amount);
  }
  if (check != LETRADO_CAUSE_NONE) Fault("the check differs", line, code, options, amount);

  // Spelled again, and read again to the same amount.
  char words[LETRADO_MONEY_MAX_TEXT_SIZE];
  const char* point = std::strchr(amount, '.');
  const int places = point != nullptr ? static_cast<int>(std::strlen(point + 1)) : 0;
  const int spelled =
      core ? LetradoSpellDecimalInto(words, sizeof words, amount, places)
           : LetradoSpellMoneyInto(words, sizeof words, amount, code, options, nullptr);
  if (spelled <= 0) Fault("what was read does not spell", line, code, options, amount);
  char again[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  const unsigned spelledIn = core ? LETRADO_READ_CORE : options;
  if (LetradoReadMoney(again, sizeof again, words, code, spelledIn, nullptr) != result ||
      std::strcmp(again, amount) != 0) {
    Fault("the words spelled back read otherwise", words, code, spelledIn, amount);
  }
  return 0;
}
