// spoken_number.h - reads a spelled integral part back into its integer,
// so that tests can check the words of any amount without a table of them.
//
// ReadSpokenDecimal(words, digits) takes the UTF-8 words of an integral part
// below 10^39 as the library writes them ("mil millones un mill\xC3\xB3n")
// and returns true with its decimal digits ("1001000000"), or false when
// the text is not well formed:
// an unknown word, words out of order inside a group ("seis cien"),
// "veintiuno" before a scale word or "veintiun" without one, "un mil", a scale word without a
// number where one is needed ("mill\xC3\xB3n"), singular and plural mixed up
// ("dos mill\xC3\xB3n", "un millones"), scales that do not fall, blanks
// doubled or at the ends. ReadSpokenNumber(words, value) is the same for
// values below 2^64, as an integer.
#ifndef LETRADO_TESTS_SPOKEN_NUMBER_H
#define LETRADO_TESTS_SPOKEN_NUMBER_H

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace spoken {

inline std::vector<std::string> SplitWords(const std::string& text, bool& clean) {
  std::vector<std::string> words;
  std::string word;
  clean = !text.empty() && text.front() != ' ' && text.back() != ' ' &&
          text.find("  ") == std::string::npos;
  std::istringstream in(text);
  while (in >> word) words.push_back(word);
  return words;
}

// One group 1..999: [hundreds] [tens ["y" units] | 10..29 | units].
inline bool ReadGroup(const std::vector<std::string>& w, std::size_t& i, std::uint64_t& value,
                      std::string& last) {
  // clang-format off
  static const std::map<std::string, int> hundreds = {
      {"cien", 100},          {"ciento", 100},       {"doscientos", 200},
      {"trescientos", 300},   {"cuatrocientos", 400}, {"quinientos", 500},
      {"seiscientos", 600},   {"setecientos", 700},  {"ochocientos", 800},
      {"novecientos", 900}};
  // clang-format on
  // clang-format off
  static const std::map<std::string, int> tens = {
      {"treinta", 30}, {"cuarenta", 40}, {"cincuenta", 50}, {"sesenta", 60},
      {"setenta", 70}, {"ochenta", 80},  {"noventa", 90}};
  // clang-format on
  // clang-format off
  static const std::map<std::string, int> low = {
      {"un", 1},           {"dos", 2},           {"tres", 3},          {"cuatro", 4},
      {"cinco", 5},        {"seis", 6},          {"siete", 7},         {"ocho", 8},
      {"nueve", 9},        {"diez", 10},         {"once", 11},         {"doce", 12},
      {"trece", 13},       {"catorce", 14},      {"quince", 15},       {"dieciséis", 16},
      {"diecisiete", 17},  {"dieciocho", 18},    {"diecinueve", 19},   {"veinte", 20},
      {"veintiuno", 21},   {"veintiun", 21},     {"veintidós", 22},    {"veintitrés", 23},
      {"veinticuatro", 24}, {"veinticinco", 25}, {"veintiséis", 26},   {"veintisiete", 27},
      {"veintiocho", 28},  {"veintinueve", 29}};
  // clang-format on
  const std::size_t start = i;
  value = 0;
  last.clear();
  if (i < w.size() && hundreds.count(w[i])) {
    value = hundreds.at(w[i]);
    const std::string word = w[i++];
    const bool more = i < w.size() && (tens.count(w[i]) || low.count(w[i]));
    if ((word == "cien" && more) || (word == "ciento" && !more)) return false;
  }
  if (i < w.size() && tens.count(w[i])) {
    value += tens.at(w[i]);
    ++i;
    if (i + 1 < w.size() && w[i] == "y" && low.count(w[i + 1]) && low.at(w[i + 1]) < 10) {
      value += low.at(w[i + 1]);
      i += 2;
    }
  } else if (i < w.size() && low.count(w[i])) {
    value += low.at(w[i]);
    last = w[i];
    ++i;
  }
  return i > start;
}

struct Scale {
  const char* singular;
  const char* plural;
  int group;     // the scale word of the group worth 1000^group
  bool bareOne;  // a value of one is the scale word alone
};

inline bool ReadSpokenDecimal(const std::string& text, std::string& digits) {
  // clang-format off
  static const Scale scales[] = {
      {"decillón", "decillones", 12, false},
      {"nonillón", "nonillones", 11, false},
      {"octillón", "octillones", 10, false},
      {"septillón", "septillones", 9, false},
      {"sextillón", "sextillones", 8, false},
      {"quintillón", "quintillones", 7, false},
      {"cuatrillón", "cuatrillones", 6, false},
      {"trillón", "trillones", 5, false},
      {"billón", "billones", 4, false},
      {"mil millones", "mil millones", 3, true},
      {"millón", "millones", 2, false},
      {"mil", "mil", 1, true},
  };
  // clang-format on
  bool clean;
  const std::vector<std::string> w = SplitWords(text, clean);
  if (!clean) return false;
  std::uint64_t groups[13] = {};
  std::size_t i = 0;
  int lastGroup = 13;
  while (i < w.size()) {
    std::uint64_t value = 0;
    std::string last;
    const bool hasNumber = ReadGroup(w, i, value, last);
    // The scale word after the group, if any.
    const Scale* scale = nullptr;
    bool plural = false;
    for (const Scale& s : scales) {
      const std::string one = s.singular, many = s.plural;
      auto matches = [&](const std::string& name) {
        std::istringstream parts(name);
        std::string part;
        std::size_t j = i;
        while (parts >> part) {
          if (j >= w.size() || w[j] != part) return std::size_t{0};
          ++j;
        }
        return j - i;
      };
      if (std::size_t n = matches(many)) {
        scale = &s;
        plural = true;
        i += n;
        break;
      }
      if (std::size_t n = matches(one)) {
        scale = &s;
        i += n;
        break;
      }
    }
    if (scale == nullptr) {
      if (!hasNumber || i != w.size() || lastGroup <= 0 || last == "veintiun") return false;
      groups[0] = value;
      lastGroup = 0;
      break;
    }
    if (scale->group >= lastGroup || last == "veintiuno") return false;
    if (!hasNumber) {
      if (!scale->bareOne) return false;
      value = 1;
    } else if (scale->bareOne) {
      if (value == 1) return false;  // "un mil"
    } else if ((value == 1) == plural) {
      return false;  // "un millones", "dos millón"
    }
    groups[scale->group] = value;
    lastGroup = scale->group;
  }
  if (lastGroup == 13) return false;
  digits.clear();
  for (int k = 12; k >= 0; --k) {
    const std::string group = std::to_string(groups[k]);
    if (!digits.empty()) {
      digits += std::string(3 - group.size(), '0') + group;
    } else if (groups[k] != 0) {
      digits = group;
    }
  }
  return !digits.empty();
}

inline bool ReadSpokenNumber(const std::string& text, std::uint64_t& result) {
  std::string digits;
  if (!ReadSpokenDecimal(text, digits) || digits.size() > 20) return false;
  std::uint64_t value = 0;
  for (char digit : digits) {
    const std::uint64_t next = value * 10 + static_cast<std::uint64_t>(digit - '0');
    if (next / 10 != value) return false;
    value = next;
  }
  result = value;
  return true;
}

}  // namespace spoken

using spoken::ReadSpokenDecimal;
using spoken::ReadSpokenNumber;

#endif
