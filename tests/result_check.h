// result_check.h - checks one result of the export as a host sees it; the
// fuzz target's oracle, and the unit test of the inputs it has found.
//
// CheckResult(amount, places, &text) calls TranslateNumberToWords, reads and
// frees the block, and returns null when the result is sound, or what is
// wrong with it (text then holds the result text, as far as it was read).
// Sound means a null handle exactly when the amount has no words: NaN, an
// infinity, an amount whose product by 10^places overflows, or an integral
// part of 10^39 or more. Otherwise: a valid, unlocked block whose text ends
// with a NUL inside
// GlobalSize and only zeros after it; made only of the bytes the vocabulary,
// the digits, the blank and "/" can make; shaped
//   ["menos "] words [" " digits " / 1" zeros]
// with as many digits and zeros as the places clamped to 0..20. The sign,
// the words and the digits are checked against the amount rounded here on
// its own, with plain pow, floor and fmod: an integral part of zero is
// "cero", any other has words that read back to exactly its digits
// (ReadSpokenDecimal), and the fraction's digits are exactly its value's.
// The digits of those doubles are worked out here from their binary
// mantissa and exponent (DecimalOf), apart from the library's arithmetic.
// Example: CheckResult(123456.78, 2, &text) == nullptr, text
//          "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis 78 / 100".
#ifndef LETRADO_TESTS_RESULT_CHECK_H
#define LETRADO_TESTS_RESULT_CHECK_H

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "letrado.h"
#include "plain_rounding.h"
#include "platform/win32.h"
#include "result_text.h"
#include "spoken_number.h"
#include "wording/vocabulary.h"

namespace result_check {

constexpr int MostPlaces = LETRADO_MAX_PLACES;

struct Alphabet {
  bool allowed[256] = {};

  void Add(std::string_view text) {
    for (char c : text) allowed[static_cast<unsigned char>(c)] = true;
  }

  Alphabet() {
    for (std::string_view word : OnesWords) Add(word);
    for (std::string_view word : TensWords) Add(word);
    for (std::string_view word : HundredsWords) Add(word);
    for (const ScaleWord& scale : ScaleWords) {
      Add(scale.singular);
      Add(scale.plural);
    }
    for (std::string_view word : {MinusWord, TensAndUnits, HundredExactly, HundredAndMore,
                                  TwentyOneBeforeScale, OneBeforeScale, OverPowerOfTen}) {
      Add(word);
    }
    Add("0123456789 /");
  }
};

// The decimal digits of a whole double >= 0: its mantissa, doubled once
// for each power of two it is scaled by. "0" for zero.
inline std::string DecimalOf(double whole) {
  int exponent = 0;
  const double fraction = std::frexp(whole, &exponent);
  std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  for (; exponent < 0; ++exponent) mantissa >>= 1;  // whole: the bits shifted out are zero
  std::string digits = std::to_string(mantissa);    // most significant digit first
  for (; exponent > 0; --exponent) {
    int carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
      const int doubled = (*digit - '0') * 2 + carry;
      *digit = static_cast<char>('0' + doubled % 10);
      carry = doubled / 10;
    }
    if (carry != 0) digits.insert(digits.begin(), static_cast<char>('0' + carry));
  }
  return digits;
}

// 10^39 has 40 digits: the scale words reach 13 groups of three, the
// LETRADO_MAX_INTEGRAL_DIGITS digits below it.
constexpr std::size_t MostDigits = LETRADO_MAX_INTEGRAL_DIGITS;

// Whether the call must fail: no words for the amount as rounded here.
inline bool HasNoWords(double magnitude, const PlainRounding& rounded) {
  return !std::isfinite(magnitude) || !std::isfinite(rounded.integral) ||
         DecimalOf(rounded.integral).size() > MostDigits;
}

inline std::string WithoutLeadingZeros(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

inline bool AllDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

inline const char* CheckText(double amount, int places, const std::string& text) {
  static const Alphabet alphabet;
  for (unsigned char c : text) {
    if (!alphabet.allowed[c]) return "a byte no word, digit, blank or \"/\" has";
  }

  const int clamped = places < 0 ? 0 : places > MostPlaces ? MostPlaces : places;
  const bool negative = !(amount >= 0.0);
  const PlainRounding rounded = PlainRound(negative ? -amount : amount, clamped);
  if (HasNoWords(negative ? -amount : amount, rounded))
    return "a text for an amount that has no words";
  const bool zeroForm = !(rounded.integral > 0.0);

  std::string rest = text;
  const bool minus = rest.compare(0, 6, "menos ") == 0;
  if (minus) rest.erase(0, 6);
  if (minus != (negative && (!zeroForm || clamped > 0))) {
    return minus ? "\"menos \" where none belongs" : "\"menos \" missing";
  }

  std::string words = rest;
  if (clamped > 0) {
    // " " digits " / 1" zeros: 2 * places + 5 bytes at the end.
    const std::size_t fractionLength = 2 * static_cast<std::size_t>(clamped) + 5;
    if (rest.size() < fractionLength) return "no room for the fraction text";
    words = rest.substr(0, rest.size() - fractionLength);
    const std::string fraction = rest.substr(words.size());
    const std::string digits = fraction.substr(1, clamped);
    if (fraction[0] != ' ' || !AllDigits(digits) ||
        fraction.compare(1 + clamped, std::string::npos, " / 1" + std::string(clamped, '0')) != 0) {
      return "the fraction text is not \" digits / 1zeros\" with the places";
    }
    if (WithoutLeadingZeros(digits) != DecimalOf(rounded.fraction)) {
      return "the digits are not the fraction value";
    }
  } else if (rest.find_first_of("0123456789/") != std::string::npos) {
    return "digits or \"/\" without places";
  }

  if (zeroForm) {
    return words == "cero" ? nullptr : "an integral part of zero not spelled \"cero\"";
  }
  if (words.empty() || words.front() == ' ' || words.back() == ' ' ||
      words.find("  ") != std::string::npos ||
      words.find_first_of("0123456789/") != std::string::npos) {
    return "the words are not single-blank separated words";
  }
  std::string value;
  if (!ReadSpokenDecimal(Utf8(words), value)) return "the words do not read as a number";
  return value == DecimalOf(rounded.integral) ? nullptr : "the words read back to another number";
}

inline const char* CheckResult(double amount, int places, std::string* text) {
  text->clear();
  const int clamped = places < 0 ? 0 : places > MostPlaces ? MostPlaces : places;
  const double magnitude = std::fabs(amount);
  const bool noWords = HasNoWords(magnitude, PlainRound(magnitude, clamped));
  HGLOBAL block = TranslateNumberToWords(amount, places);
  if (block == nullptr) return noWords ? nullptr : "a null block for an amount that has words";

  const char* problem = nullptr;
  const SIZE_T size = GlobalSize(block);
  if ((GlobalFlags(block) & GMEM_LOCKCOUNT) != 0) problem = "the block is left locked";
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  if (bytes == nullptr) {
    problem = "the block cannot be locked";
  } else {
    const std::size_t length = strnlen(bytes, size);
    text->assign(bytes, length);
    if (length == size) problem = "no NUL inside the block";
    for (SIZE_T i = length; i < size && problem == nullptr; ++i) {
      if (bytes[i] != '\0') problem = "a byte after the NUL is not zero";
    }
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return problem != nullptr ? problem : CheckText(amount, places, *text);
}

}  // namespace result_check

using result_check::CheckResult;

#endif
