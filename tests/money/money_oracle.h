// money_oracle.h - what a money call must give, worked out here by plain
// string arithmetic, apart from the library: the fuzz target's oracle and
// the random tests'.
//
// IsAmountText(text) tells whether text is -?[0-9]+(\.[0-9]+)? of at most
// 100 bytes. RoundText(text, places) rounds such a text half up to
// `places`. Positional(value) is the decimal a double's shortest round-trip
// digits denote, from std::to_chars in its scientific form, written out
// without an exponent ("1e+21" -> "1000000000000000000000",
// "1.0000000000000002e+17" -> "100000000000000020").
// CheckMoneyText(text, options, currency, expected, &why) reads a result
// back with the words reader and compares it with the expected rounding.
#ifndef LETRADO_TESTS_MONEY_MONEY_ORACLE_H
#define LETRADO_TESTS_MONEY_MONEY_ORACLE_H

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "letrado_money.h"
#include "words_reader.h"

inline bool IsAmountText(const std::string& text) {
  if (text.empty() || text.size() > 100) return false;
  std::size_t at = text[0] == '-' ? 1 : 0;
  const std::size_t start = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  if (at == start) return false;
  if (at == text.size()) return true;
  if (text[at] != '.') return false;
  const std::size_t fraction = ++at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at > fraction && at == text.size();
}

// An amount text rounded half up to `places`, by string arithmetic: the
// integral digits without leading zeros and the fraction as a number.
struct Expected {
  bool negative;
  std::string integral;
  int fraction;
  bool fractional;  // a nonzero digit after the point
  bool tooLarge;
};

inline Expected RoundText(const std::string& text, int places) {
  Expected e{};
  std::size_t at = 0;
  const bool minus = text[0] == '-';
  if (minus) at = 1;
  const std::size_t point = text.find('.');
  std::string integral =
      text.substr(at, point == std::string::npos ? std::string::npos : point - at);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  e.fractional = fraction.find_first_not_of('0') != std::string::npos;
  while (fraction.size() < static_cast<std::size_t>(places) + 1) fraction += '0';
  std::string kept = integral + fraction.substr(0, static_cast<std::size_t>(places));
  if (fraction[static_cast<std::size_t>(places)] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  const std::size_t integralDigits = kept.size() - static_cast<std::size_t>(places);
  e.integral = kept.substr(0, integralDigits);
  e.integral.erase(0, std::min(e.integral.find_first_not_of('0'), e.integral.size() - 1));
  e.fraction = places == 0 ? 0 : std::stoi(kept.substr(integralDigits));
  e.tooLarge = e.integral.size() > 39;
  e.negative = minus && (e.integral != "0" || e.fraction != 0);
  return e;
}

inline std::string Positional(double amount) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  std::string sign;
  if (text[0] == '-') {
    sign = "-";
    text.erase(0, 1);
  }
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return sign + text;
  int exponent = std::atoi(text.c_str() + e + 1);
  text.resize(e);
  std::size_t point = text.find('.');
  if (point == std::string::npos) point = text.size();
  std::string digits = text.substr(0, point) + (point < text.size() ? text.substr(point + 1) : "");
  int integral = static_cast<int>(point) + exponent;
  if (integral <= 0)
    return sign + "0." + std::string(static_cast<std::size_t>(-integral), '0') + digits;
  if (static_cast<std::size_t>(integral) >= digits.size()) {
    return sign + digits + std::string(static_cast<std::size_t>(integral) - digits.size(), '0');
  }
  return sign + digits.substr(0, static_cast<std::size_t>(integral)) + "." +
         digits.substr(static_cast<std::size_t>(integral));
}

// Positional(value) with its fraction cut to 8 digits, the last of them a
// 1 when a nonzero digit was cut: it rounds to any places up to 6 as the
// whole text does, and is fractional exactly when the whole text is, and
// it fits in SpellMoney's 100 bytes whenever the integral part has words.
inline std::string ShortPositional(double value) {
  std::string text = Positional(value);
  const std::size_t point = text.find('.');
  if (point == std::string::npos || text.size() <= point + 9) return text;
  const bool nonzeroCut = text.find_first_not_of('0', point + 9) != std::string::npos;
  text.resize(point + 9);
  if (nonzeroCut) text.back() = '1';
  return text;
}

// The currency codes and their places, the bare number first.
struct Places {
  const char* code;
  int places;
};

inline const Places Codes[] = {
    {"", 0},    {"MXN", 2}, {"USD", 2}, {"EUR", 2}, {"ARS", 2}, {"COP", 2}, {"CLP", 0},
    {"PEN", 2}, {"GBP", 2}, {"UYU", 2}, {"BOB", 2}, {"PYG", 0}, {"GTQ", 2}, {"CRC", 2},
    {"DOP", 2}, {"CUP", 2}, {"VES", 2}, {"NIO", 2}, {"HNL", 2}, {"PAB", 2}, {"VED", 2},
};

// The named forms by the names the command and the bindings take, with
// the header's templates.
struct NamedFormText {
  const char* name;
  const char* form;
};

inline const NamedFormText NamedForms[] = {
    {"fraction", LETRADO_FORM_FRACTION},
    {"mx", LETRADO_FORM_MX},
    {"me", LETRADO_FORM_ME},
    {"con", LETRADO_FORM_CON},
    {"sunat", LETRADO_FORM_SUNAT},
    {"m-cte", LETRADO_FORM_M_CTE},
    {"cents-words", LETRADO_FORM_CENTS_WORDS},
    {"bo", LETRADO_FORM_BO},
};

// Null when `text`, spelled with `options` for `currency`, reads back to
// `expected`; otherwise what is wrong.
inline std::string CheckMoneyText(const std::string& text, unsigned options, const Places& currency,
                                  const Expected& expected) {
  ReadMoney read;
  if (!ReadMoneyWords(text, (options & 4u) != 0, &read)) return "unreadable: " + read.error;
  if (read.negative != expected.negative) return "wrong sign";
  if (read.integral != expected.integral) return "integral part " + read.integral;
  if (read.upper != ((options & 1u) != 0)) return "wrong case";
  const bool words = (options & 2u) != 0;
  if (currency.places == 0) {
    if (read.fraction != -1) return "cents where there are none";
  } else if (words) {
    if (read.fraction != (expected.fraction == 0 ? -1 : expected.fraction)) return "wrong cents";
  } else if (read.centsInWords || read.fraction != expected.fraction) {
    return "wrong cents";
  }
  if (std::find(read.codes.begin(), read.codes.end(), currency.code) == read.codes.end()) {
    return "another currency";
  }
  return "";
}

#endif
