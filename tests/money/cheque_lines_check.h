// cheque_lines_check.h - what ChequeLines must give for a request, worked
// out apart from the library: the text split into words and decoded into
// code points here, the greedy rule over the words' lengths, and the
// properties any laid-out result has.
//
// ExpectChequeLines(request) gives the cause the call must give (0 for a
// text) and, for a text, how many lines hold words: the checks in the
// order the header gives them, the encoding read by decoding each code
// point and rejecting its value when out of place (overlong, surrogate,
// past U+10FFFF), and the words placed greedily.
//
// CheckChequeLines(request, result, expected) gives "" when `result`, the
// call's text, has the properties of a layout, or what is wrong:
//   - it and its NUL within the header's room for it,
//     LETRADO_CHEQUE_LINES_SIZE(strlen(text), firstWidth, width, lines);
//   - with a fill, exactly `lines` lines, each exactly its width; without,
//     exactly the lines that hold words, none longer than its width;
//   and, when the fill character is not in the text (so that taking the
//   fill off is unambiguous):
//   - the words' lines first, then lines of fill alone;
//   - each line's words, the fill (and the blank before it) taken off,
//     joined by single blanks, give the text back, so that no word is
//     broken;
//   - no line could have taken the first word of the next one (greedy);
//   - as many lines with words as `expected` says.
// Example: for "AB CD" on 2 lines of 3 with the fill '*', ExpectChequeLines
//          gives {0, 2}, and CheckChequeLines of "AB*\nCD*" gives "".
#ifndef LETRADO_TESTS_MONEY_CHEQUE_LINES_CHECK_H
#define LETRADO_TESTS_MONEY_CHEQUE_LINES_CHECK_H

#include <cstddef>
#include <string>
#include <vector>

#include "letrado_money.h"

struct ChequeRequest {
  std::string text;
  bool isNull = false;  // a null text rather than `text`
  unsigned options = 0;
  int firstWidth = 0;
  int width = 0;
  int lines = 0;
  int fill = 0;
};

struct ChequeExpected {
  int cause = LETRADO_CAUSE_NONE;
  int used = 0;  // lines holding words, for a text
};

// The text's code points, or false when a byte sequence is none.
inline bool DecodeChequeText(const std::string& text, bool utf8, std::vector<char32_t>* points) {
  points->clear();
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (!utf8) {
      if (lead == 0x81 || lead == 0x8D || lead == 0x8F || lead == 0x90 || lead == 0x9D) {
        return false;
      }
      points->push_back(lead);  // the value only marks the blank, CR and LF
      ++i;
      continue;
    }
    std::size_t count = lead < 0x80    ? 1
                        : lead >= 0xF0 ? 4
                        : lead >= 0xE0 ? 3
                        : lead >= 0xC0 ? 2
                                       : 0;
    if (count == 0 || lead >= 0xF8 || i + count > text.size()) return false;
    char32_t point = count == 1 ? lead : lead & (0x7F >> count);
    for (std::size_t k = 1; k < count; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[count] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    points->push_back(point);
    i += count;
  }
  return true;
}

inline ChequeExpected ExpectChequeLines(const ChequeRequest& request) {
  auto fails = [](int cause) { return ChequeExpected{cause, 0}; };
  if ((request.options & ~LETRADO_MONEY_UTF8) != 0) return fails(LETRADO_CAUSE_UNDEFINED_OPTION);
  auto width = [](int w) { return w >= 1 && w <= LETRADO_CHEQUE_MAX_WIDTH; };
  if (!width(request.firstWidth) || !width(request.width) || request.lines < 1 ||
      request.lines > LETRADO_CHEQUE_MAX_LINES ||
      (request.fill != 0 && (request.fill < '!' || request.fill > '~'))) {
    return fails(LETRADO_CAUSE_CHEQUE_LAYOUT);
  }
  std::vector<char32_t> points;
  if (request.isNull || request.text.empty() ||
      !DecodeChequeText(request.text, (request.options & LETRADO_MONEY_UTF8) != 0, &points)) {
    return fails(LETRADO_CAUSE_CHEQUE_TEXT);
  }
  std::vector<std::size_t> words(1, 0);
  for (char32_t point : points) {
    if (point == '\r' || point == '\n') return fails(LETRADO_CAUSE_CHEQUE_TEXT);
    if (point == ' ') {
      if (words.back() == 0) return fails(LETRADO_CAUSE_CHEQUE_TEXT);
      words.push_back(0);
    } else {
      ++words.back();
    }
  }
  if (words.back() == 0) return fails(LETRADO_CAUSE_CHEQUE_TEXT);

  const std::size_t first = static_cast<std::size_t>(request.firstWidth);
  const std::size_t rest = static_cast<std::size_t>(request.width);
  if (words[0] > first) return fails(LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG);
  int used = 1;
  std::size_t filled = words[0];
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (filled + 1 + words[i] <= (used == 1 ? first : rest)) {
      filled += 1 + words[i];
      continue;
    }
    if (words[i] > rest) return fails(LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG);
    if (used == request.lines) return fails(LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES);
    ++used;
    filled = words[i];
  }
  return {LETRADO_CAUSE_NONE, used};
}

inline std::vector<std::string> SplitChequeText(const std::string& text, char at) {
  std::vector<std::string> parts(1);
  for (char byte : text) {
    if (byte == at) {
      parts.emplace_back();
    } else {
      parts.back() += byte;
    }
  }
  return parts;
}

inline std::size_t ChequeCharacters(const std::string& text, bool utf8) {
  std::size_t count = 0;
  for (char byte : text) count += !utf8 || (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

inline std::string CheckChequeLines(const ChequeRequest& request, const std::string& result,
                                    const ChequeExpected& expected) {
  const bool utf8 = (request.options & LETRADO_MONEY_UTF8) != 0;
  const char fill = static_cast<char>(request.fill);
  const std::size_t room = LETRADO_CHEQUE_LINES_SIZE(request.text.size(), request.firstWidth,
                                                     request.width, request.lines);
  if (result.size() + 1 > room) {
    return std::to_string(result.size()) + " bytes and the NUL, past the room of " +
           std::to_string(room);
  }
  const std::vector<std::string> lines = SplitChequeText(result, '\n');
  const std::size_t wanted =
      fill != 0 ? static_cast<std::size_t>(request.lines) : static_cast<std::size_t>(expected.used);
  if (lines.size() != wanted) {
    return std::to_string(lines.size()) + " lines instead of " + std::to_string(wanted);
  }
  const bool fillInText = fill != 0 && request.text.find(fill) != std::string::npos;
  std::vector<std::string> words;  // each line's words, fill taken off
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t width = static_cast<std::size_t>(i == 0 ? request.firstWidth : request.width);
    const std::size_t characters = ChequeCharacters(lines[i], utf8);
    const std::string which = "line " + std::to_string(i + 1) + " \"" + lines[i] + "\"";
    if (fill != 0 ? characters != width : characters > width) {
      return which + " is " + std::to_string(characters) + " characters for " +
             std::to_string(width);
    }
    // Where the fill is also in the words, where it starts is unknown.
    if (fillInText) continue;
    std::string line = lines[i];
    if (fill != 0) {
      const std::size_t kept = line.find_last_not_of(fill);
      line.erase(kept == std::string::npos ? 0 : kept + 1);
      if (line.size() < lines[i].size() && !line.empty()) {
        if (line.back() != ' ' && line.size() + 1 != lines[i].size()) {
          return which + ": its fill is not after a blank";
        }
        if (line.back() == ' ') line.pop_back();
      }
    }
    if (line.empty()) {
      if (static_cast<int>(i) < expected.used) return which + " has no words";
      continue;
    }
    if (words.size() != i) return which + " has words after a line of fill";
    words.push_back(line);
  }
  if (fillInText) return "";
  if (static_cast<int>(words.size()) != expected.used) {
    return std::to_string(words.size()) + " lines with words instead of " +
           std::to_string(expected.used);
  }
  std::string joined;
  for (const std::string& line : words) joined += (joined.empty() ? "" : " ") + line;
  if (joined != request.text) return "the words give \"" + joined + "\" back";
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const std::size_t width = static_cast<std::size_t>(i == 0 ? request.firstWidth : request.width);
    const std::string next = SplitChequeText(words[i + 1], ' ')[0];
    if (ChequeCharacters(words[i], utf8) + 1 + ChequeCharacters(next, utf8) <= width) {
      return "\"" + next + "\" would have fitted on line " + std::to_string(i + 1);
    }
  }
  return "";
}

#endif
