// result_check.h - checks one result of the export as a host sees it; the
// fuzz target's oracle, and the unit test of the inputs it has found.
//
// CheckResult(amount, places, &text) calls TranslateNumberToWords, reads and
// frees the block, and returns null when the result is sound, or what is
// wrong with it (text then holds the result text, as far as it was read).
// Sound means: a valid, unlocked block whose text ends with a NUL inside
// GlobalSize and only zeros after it; made only of the bytes the vocabulary,
// the digits, the blank and "/" can make; shaped
//   ["menos "] words [" " digits " / 1" zeros]
// with as many digits and zeros as the places clamped to 0..20. The sign,
// the words and the digits are checked against the amount rounded here on
// its own, with plain pow, floor and fmod: an integral part of zero is
// "cero", an infinite one has no words, one below 2^53 has words that read
// back to it (ReadSpokenNumber), and a fraction value below 2^53 is the
// digits' own (a NaN one is all zeros).
// Example: CheckResult(123456.78, 2, &text) == nullptr, text
//          "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis 78 / 100".
#ifndef LETRADO_FUZZ_RESULT_CHECK_H
#define LETRADO_FUZZ_RESULT_CHECK_H

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "letrado.h"
#include "platform/win32.h"
#include "result_text.h"
#include "spoken_number.h"
#include "wording/vocabulary.h"

namespace result_check {

constexpr double TwoTo53 = 9007199254740992.0;
constexpr int MostPlaces = 20;

struct Alphabet {
  bool allowed[256] = {};

  void Add(const char* text) {
    for (; *text != '\0'; ++text) allowed[static_cast<unsigned char>(*text)] = true;
  }

  Alphabet() {
    for (const char* word : OnesWords) Add(word);
    for (const char* word : TensWords) Add(word);
    for (const char* word : HundredsWords) Add(word);
    for (const char* word : ScaleSingular) Add(word);
    for (const char* word : ScalePlural) Add(word);
    for (const char* word : {MinusWord, TensAndUnits, HundredExactly, HundredAndMore,
                             TwentyOneBeforeScale, OneBeforeScale, OverPowerOfTen}) {
      Add(word);
    }
    Add("0123456789 /");
  }
};

// The rounding written plainly, each step in doubles.
struct Rounded {
  double integral;
  double fraction;
};

inline Rounded PlainRound(double magnitude, int places) {
  const double scale = std::pow(10.0, places);
  volatile double scaled = magnitude * scale;
  const double rounded = std::floor(scaled + 0.5);
  return {std::floor(rounded / scale), std::fmod(rounded, scale)};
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
  const Rounded rounded = PlainRound(negative ? -amount : amount, clamped);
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
    if (std::isnan(rounded.fraction)) {
      if (digits != std::string(clamped, '0')) return "a NaN fraction not all zeros";
    } else if (rounded.fraction < TwoTo53) {
      if (std::strtoull(digits.c_str(), nullptr, 10) != static_cast<std::uint64_t>(rounded.fraction)) {
        return "the digits are not the fraction value";
      }
    }
  } else if (rest.find_first_of("0123456789/") != std::string::npos) {
    return "digits or \"/\" without places";
  }

  if (zeroForm) {
    return words == "cero" ? nullptr : "an integral part of zero not spelled \"cero\"";
  }
  if (std::isinf(rounded.integral)) {
    return words.empty() ? nullptr : "words for an infinite amount";
  }
  if (words.empty() || words.front() == ' ' || words.back() == ' ' ||
      words.find("  ") != std::string::npos || words.find_first_of("0123456789/") != std::string::npos) {
    return "the words are not single-blank separated words";
  }
  if (rounded.integral < TwoTo53) {
    std::uint64_t value = 0;
    if (!ReadSpokenNumber(Utf8(words), value)) return "the words do not read as a number";
    if (value != static_cast<std::uint64_t>(rounded.integral)) {
      return "the words read back to another number";
    }
  }
  return nullptr;
}

inline const char* CheckResult(double amount, int places, std::string* text) {
  text->clear();
  HGLOBAL block = TranslateNumberToWords(amount, places);
  if (block == nullptr) return "a null block";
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
