// words_reader.h - reads a money text back to its amount and currency,
// written apart from the speller (its own vocabulary, its own grammar), so
// that tests can check any result without knowing the answer in advance.
//
// ReadMoneyWords(text, utf8, &read) takes a result of SpellMoney (in UTF-8
// when `utf8`, else Windows-1252) and gives true when it is a well-formed
// money text by the Real Academia's rules, filling `read`:
//   - negative: it starts with "menos" (never for an amount of zero);
//   - integral: the integral part's decimal digits, "0" for "cero";
//   - fraction: the cents as written, -1 when the text shows none;
//   - centsInWords: the cents were " con <words> <noun>";
//   - upper: every letter is a capital;
//   - codes: the currencies whose nouns, gender, places and mark fit it,
//     "" for the bare number.
// Otherwise false, with `error` saying what is wrong: a word out of place,
// a unit in the wrong form ("un" at the end of a bare number, "uno" before
// a noun, "una" before a scale word), "cien" before more, "de" missing or
// misplaced, a singular noun for more than one, and the like.
// Example: ReadMoneyWords("veinti\xFAn mil pesos 00/100 M.N.", false, &r)
//          -> true, integral "21000", fraction 0, codes {"MXN"}.
#ifndef LETRADO_TESTS_MONEY_WORDS_READER_H
#define LETRADO_TESTS_MONEY_WORDS_READER_H

#include <string>
#include <vector>

struct ReadMoney {
  bool negative = false;
  std::string integral;
  int fraction = -1;
  bool centsInWords = false;
  bool upper = false;
  std::vector<std::string> codes;
  std::string error;
};

bool ReadMoneyWords(const std::string& text, bool utf8, ReadMoney* read);

// ReadFormWords(text, form, options, code, &read) reads a result of
// SpellMoneyForm with the named form `form` ("fraction", "mx", "me",
// "con", "sunat", "m-cte", "cents-words", "bo") for the currency `code`, its
// options the library's bits (1 upper, 4 UTF-8, 8 "un mil", 16 ASCII), by
// the reader's own idea of each form's layout: the words agreeing with the
// noun after them, or standing alone in its gender before Peru's " con
// NN/100 " and the plural noun; the cents as digits, after "con", left
// out when zero where the form has them in brackets, or in words; the
// mark at the end. It fills `read` as ReadMoneyWords does (fraction 0
// where the cents are left out), or gives false and the error.
// Example: ReadFormWords("UN MIL CON 00/100 SOLES", "sunat", 1 | 8, "PEN",
//          &r) -> true, integral "1000", fraction 0.
bool ReadFormWords(const std::string& text, const std::string& form, unsigned options,
                   const std::string& code, ReadMoney* read);

#endif
