// ChequeLines, LetradoChequeLinesCause and LetradoChequeLinesInto: the
// examples and edge rows as a table, every cause, widths in code points,
// the caller's buffer, and random texts checked for the properties of a
// layout. Every row goes through all three calls, which must agree.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cheque_lines_check.h"
#include "letrado_money.h"
#include "money_result.h"

namespace {

constexpr unsigned Utf8 = LETRADO_MONEY_UTF8;

struct Laid {
  int cause;
  std::string text;  // for cause 0
};

std::string Describe(const ChequeRequest& r) {
  return "ChequeLines(" + (r.isNull ? std::string("NULL") : "\"" + r.text + "\"") + ", " +
         std::to_string(r.options) + ", " + std::to_string(r.firstWidth) + ", " +
         std::to_string(r.width) + ", " + std::to_string(r.lines) + ", " + std::to_string(r.fill) +
         ")";
}

// The request through the three calls: the block, the cause and the
// buffer (of exactly the size the text needs) must tell the same.
Laid Lay(const ChequeRequest& r) {
  const char* text = r.isNull ? nullptr : r.text.c_str();
  std::string block;
  const bool made =
      ReadMoneyResult(ChequeLines(text, r.options, r.firstWidth, r.width, r.lines, r.fill), &block);
  const int cause =
      LetradoChequeLinesCause(text, r.options, r.firstWidth, r.width, r.lines, r.fill);
  EXPECT_EQ(made, cause == LETRADO_CAUSE_NONE) << Describe(r) << ": the cause is " << cause;

  std::vector<char> buffer(block.size() + 1, 'x');
  const int written = LetradoChequeLinesInto(buffer.data(), static_cast<int>(buffer.size()), text,
                                             r.options, r.firstWidth, r.width, r.lines, r.fill);
  if (made) {
    EXPECT_EQ(written, static_cast<int>(block.size())) << Describe(r);
    EXPECT_EQ(std::string(buffer.data()), block) << Describe(r) << " into a buffer";
  } else {
    EXPECT_EQ(written, -cause) << Describe(r) << " into a buffer";
    EXPECT_EQ(buffer[0], '\0') << Describe(r) << " into a buffer";
  }
  return {cause, block};
}

struct Row {
  const char* text;  // null for a null text
  unsigned options;
  int firstWidth;
  int width;
  int lines;
  int fill;
  const char* result;  // for cause 0, in the text's encoding
  int cause;
};

void CheckRows(const Row* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Row& row = rows[i];
    ChequeRequest request;
    request.isNull = row.text == nullptr;
    request.text = row.text != nullptr ? row.text : "";
    request.options = row.options;
    request.firstWidth = row.firstWidth;
    request.width = row.width;
    request.lines = row.lines;
    request.fill = row.fill;
    const Laid laid = Lay(request);
    EXPECT_EQ(laid.cause, row.cause) << Describe(request) << " gave \"" << laid.text << "\"";
    if (row.cause == LETRADO_CAUSE_NONE) {
      EXPECT_EQ(laid.text, row.result) << Describe(request);
    }
    // The test's own model must agree with every row too, so that the
    // random texts below are checked against a model worth trusting.
    EXPECT_EQ(ExpectChequeLines(request).cause, row.cause) << "the model, " << Describe(request);
  }
}

const char* const Amount = "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.";  // 49 characters

TEST(ChequeLines, TheExamples) {
  const std::string sixty = std::string(Amount) + " **********";
  const std::string dashed = std::string(Amount) + " ----------\n" + std::string(60, '-');
  const Row rows[] = {
      {Amount, 0, 60, 60, 1, '*', sixty.c_str(), 0},
      {Amount, 0, 30, 40, 2, '*',
       "MIL DOSCIENTOS TREINTA Y *****\nCUATRO PESOS 56/100 M.N. ***************", 0},
      {Amount, 0, 60, 60, 2, '-', dashed.c_str(), 0},
      {Amount, 0, 60, 60, 2, 0, Amount, 0},
      {Amount, 0, 20, 20, 2, '*', nullptr, LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES},
      {Amount, 0, 20, 20, 3, 0, "MIL DOSCIENTOS\nTREINTA Y CUATRO\nPESOS 56/100 M.N.", 0},
  };
  CheckRows(rows, std::size(rows));
}

TEST(ChequeLines, FillAndWrapEdges) {
  const Row rows[] = {
      // A line one short of its width gets the fill alone, two short a
      // blank and the fill, none short nothing.
      {"AB CD", 0, 6, 6, 1, '*', "AB CD*", 0},
      {"AB CD", 0, 7, 7, 1, '*', "AB CD *", 0},
      {"AB CD", 0, 5, 5, 1, '*', "AB CD", 0},
      // A word that just fits after the blank stays; one more moves.
      {"AB CD EF", 0, 5, 8, 2, '=', "AB CD\nEF =====", 0},
      {"AB CD EF", 0, 4, 8, 2, '=', "AB =\nCD EF ==", 0},
      // Unused lines are `width` of fill; the first is `firstWidth`.
      {"UNO", 0, 5, 3, 3, '#', "UNO #\n###\n###", 0},
      {"UNO", 0, 3, 1, 2, '#', "UNO\n#", 0},
      // A first line longer than the others, and the widest layout.
      {"AAAA BB CC", 0, 7, 2, 3, '-', "AAAA BB\nCC\n--", 0},
      {"A", 0, 1, 1, 1, '*', "A", 0},
      // The fill may be any printable ASCII, even a character of the text.
      {"5*5", 0, 5, 5, 1, '*', "5*5 *", 0},
      {"X", 0, 4, 4, 1, '~', "X ~~", 0},
      {"X", 0, 4, 4, 1, '!', "X !!", 0},
      // Tabs, DEL, other controls and the no-break space are word
      // characters, one each; in Windows-1252 every byte is one.
      {"A\tB C", 0, 3, 3, 2, '*', "A\tB\nC *", 0},
      {"A\x7F\x01 C", 0, 3, 3, 2, 0, "A\x7F\x01\nC", 0},
      {"DOS\xA0MIL", 0, 7, 7, 1, '*', "DOS\xA0MIL", 0},
      {"DOS\xA0MIL", 0, 6, 7, 1, '*', nullptr, LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG},
      {"CIENTO VEINTIT\xC9S", 0, 10, 10, 2, '*', "CIENTO ***\nVEINTIT\xC9S*", 0},
      {"\x80 \xFF \xA0", 0, 3, 3, 2, '*', "\x80 \xFF\n\xA0 *", 0},
  };
  CheckRows(rows, std::size(rows));
}

TEST(ChequeLines, Utf8CountsCodePoints) {
  const Row rows[] = {
      // "VEINTITRÉS" is 10 characters in 11 bytes, "AÑO" 3 in 4, "€" 1 in 3
      // and U+1D11E 1 in 4: each line is exactly its width in characters.
      {"VEINTITRÉS MIL", Utf8, 10, 10, 2, '*', "VEINTITRÉS\nMIL ******", 0},
      {"VEINTITRÉS MIL", Utf8, 9, 10, 2, '*', nullptr, LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG},
      {"AÑO €5 \xF0\x9D\x84\x9E\xF0\x9D\x84\x9E", Utf8, 6, 4, 2, '-',
       "AÑO €5\n\xF0\x9D\x84\x9E\xF0\x9D\x84\x9E -", 0},
      {"ÁÉÍÓÚ ÜÑ", Utf8, 8, 8, 1, '*', "ÁÉÍÓÚ ÜÑ", 0},
      {"DOS\xC2\xA0MIL Y", Utf8, 7, 7, 2, '*', "DOS\xC2\xA0MIL\nY *****", 0},
      // Without the option the same bytes are Windows-1252: "AÑO" is four
      // characters, and U+1D11E holds 0x9D, which codes nothing there.
      {"AÑO", 0, 4, 4, 1, '*', "AÑO", 0},
      {"AÑO", 0, 3, 4, 1, '*', nullptr, LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG},
      {"\xF0\x9D\x84\x9E", 0, 9, 9, 1, '*', nullptr, LETRADO_CAUSE_CHEQUE_TEXT},
      // The largest code point and the last before the surrogates.
      {"\xF4\x8F\xBF\xBF \xED\x9F\xBF", Utf8, 3, 3, 1, 0, "\xF4\x8F\xBF\xBF \xED\x9F\xBF", 0},
  };
  CheckRows(rows, std::size(rows));
}

TEST(ChequeLines, EachCause) {
  constexpr int Text = LETRADO_CAUSE_CHEQUE_TEXT;
  constexpr int Layout = LETRADO_CAUSE_CHEQUE_LAYOUT;
  constexpr int Option = LETRADO_CAUSE_UNDEFINED_OPTION;
  constexpr int Long = LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG;
  constexpr int Many = LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES;
  constexpr int Max = LETRADO_CHEQUE_MAX_WIDTH;
  const Row rows[] = {
      // The text.
      {nullptr, 0, 10, 10, 1, '*', nullptr, Text},
      {"", 0, 10, 10, 1, '*', nullptr, Text},
      {" UNO", 0, 10, 10, 1, '*', nullptr, Text},
      {"UNO ", 0, 10, 10, 1, '*', nullptr, Text},
      {"UNO  DOS", 0, 10, 10, 1, '*', nullptr, Text},
      {" ", 0, 10, 10, 1, '*', nullptr, Text},
      {"UNO\rDOS", 0, 10, 10, 1, '*', nullptr, Text},
      {"UNO\nDOS", 0, 10, 10, 1, '*', nullptr, Text},
      {"UNO \r\n", 0, 10, 10, 1, 0, nullptr, Text},
      // Bytes that code nothing in Windows-1252.
      {"A\x81", 0, 10, 10, 1, '*', nullptr, Text},
      {"A\x8D", 0, 10, 10, 1, '*', nullptr, Text},
      {"A\x8F", 0, 10, 10, 1, '*', nullptr, Text},
      {"A\x90", 0, 10, 10, 1, '*', nullptr, Text},
      {"A\x9D", 0, 10, 10, 1, '*', nullptr, Text},
      // Ill-formed UTF-8: a stray continuation, overlong forms, a
      // surrogate, past U+10FFFF, bytes that never occur, cut short.
      {"A\x80", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xC0\xAF", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xC1\xBF", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xE0\x80\xAF", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xE0\x9F\xBF", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xF0\x80\x80\xAF", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xF0\x8F\xBF\xBF", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xED\xA0\x80", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xED\xBF\xBF", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xF4\x90\x80\x80", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xF5\x80\x80\x80", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xFF", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"A\xC3", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xE2\x82 X", Utf8, 10, 10, 1, '*', nullptr, Text},
      {"\xF0\x9D\x84", Utf8, 10, 10, 1, '*', nullptr, Text},
      // The layout of the words.
      {"UNO", 0, 2, 10, 2, '*', nullptr, Long},
      {"UNO DOSCIENTOS", 0, 10, 5, 2, '*', nullptr, Long},
      {"UNO DOS TRES", 0, 7, 7, 1, '*', nullptr, Many},
      {"UNO DOS", 0, 3, 3, 1, 0, nullptr, Many},
      // A word that moves to a line too short for it is too long, even
      // past the last line; but a long word that fits on the first line
      // after the first word is in its place.
      {"UNO DOSCIENTOS", 0, 5, 5, 1, '*', nullptr, Long},
      {"UNO DOSCIENTOS", 0, 14, 5, 1, '*', "UNO DOSCIENTOS", 0},
      // The arguments, each width checked even where no line uses it.
      {"UNO", 0, 0, 10, 1, '*', nullptr, Layout},
      {"UNO", 0, Max + 1, 10, 1, '*', nullptr, Layout},
      {"UNO", 0, 10, 0, 1, '*', nullptr, Layout},
      {"UNO", 0, 10, -1, 1, '*', nullptr, Layout},
      {"UNO", 0, 10, Max + 1, 1, '*', nullptr, Layout},
      {"UNO", 0, 10, 10, 0, '*', nullptr, Layout},
      {"UNO", 0, 10, 10, -3, '*', nullptr, Layout},
      {"UNO", 0, 10, 10, LETRADO_CHEQUE_MAX_LINES + 1, '*', nullptr, Layout},
      {"UNO", 0, 10, 10, 1, ' ', nullptr, Layout},
      {"UNO", 0, 10, 10, 1, 0x7F, nullptr, Layout},
      {"UNO", 0, 10, 10, 1, '\n', nullptr, Layout},
      {"UNO", 0, 10, 10, 1, -1, nullptr, Layout},
      {"UNO", 0, 10, 10, 1, 0xAA, nullptr, Layout},
      {"UNO", 0, 10, 10, 1, 0x100 + '*', nullptr, Layout},
      {"UNO", 0, Max, Max, LETRADO_CHEQUE_MAX_LINES, 0, "UNO", 0},
      // The options: only UTF8 is one.
      {"UNO", LETRADO_MONEY_UPPER, 10, 10, 1, '*', nullptr, Option},
      {"UNO", LETRADO_MONEY_CENTS_WORDS, 10, 10, 1, '*', nullptr, Option},
      {"UNO", LETRADO_MONEY_UN_MIL, 10, 10, 1, '*', nullptr, Option},
      {"UNO", LETRADO_MONEY_ASCII | Utf8, 10, 10, 1, '*', nullptr, Option},
      {"UNO", 0x80000000u, 10, 10, 1, '*', nullptr, Option},
      // The order: the option, the arguments, the whole text, the words.
      {"", LETRADO_MONEY_UPPER, 0, 10, 1, '*', nullptr, Option},
      {" ", 0, 0, 10, 1, '*', nullptr, Layout},
      {"UNO DOS TRES CUATRO\n", 0, 3, 3, 1, '*', nullptr, Text},
      {"DOSCIENTOS A\x81", 0, 3, 3, 1, '*', nullptr, Text},
      {"UNO DOS DOSCIENTOS", 0, 3, 3, 1, '*', nullptr, Many},
  };
  CheckRows(rows, std::size(rows));
}

TEST(ChequeLines, TheWidestLayout) {
  // Twenty full lines of a thousand characters, in four-byte code points:
  // every byte of the text and the fill of the lines past it, nothing cut.
  std::string word;
  for (int i = 0; i < LETRADO_CHEQUE_MAX_WIDTH; ++i) word += "\xF0\x9D\x84\x9E";
  std::string text = word;
  for (int i = 1; i < LETRADO_CHEQUE_MAX_LINES - 1; ++i) text += " " + word;
  ChequeRequest request{text,
                        false,
                        Utf8,
                        LETRADO_CHEQUE_MAX_WIDTH,
                        LETRADO_CHEQUE_MAX_WIDTH,
                        LETRADO_CHEQUE_MAX_LINES,
                        '*'};
  const Laid laid = Lay(request);
  ASSERT_EQ(laid.cause, LETRADO_CAUSE_NONE);
  std::string expected = text;
  for (char& byte : expected) byte = byte == ' ' ? '\n' : byte;
  expected += "\n" + std::string(LETRADO_CHEQUE_MAX_WIDTH, '*');
  EXPECT_EQ(laid.text, expected);

  request.lines = LETRADO_CHEQUE_MAX_LINES - 2;
  EXPECT_EQ(Lay(request).cause, LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES);
}

TEST(ChequeLines, IntoTheCallersBuffer) {
  const char* const text = "AB CD EF";
  constexpr int Length = 9;  // "AB CD\nEF*"
  for (int size : {Length + 1, Length + 5}) {
    std::vector<char> buffer(static_cast<std::size_t>(size), 'x');
    EXPECT_EQ(LetradoChequeLinesInto(buffer.data(), size, text, 0, 5, 3, 2, '*'), Length) << size;
    EXPECT_EQ(std::string(buffer.data()), "AB CD\nEF*") << size;
  }
  // Too small by the NUL, or much more: nothing but the emptied first byte.
  for (int size : {Length, 1}) {
    std::vector<char> buffer(static_cast<std::size_t>(size), 'x');
    EXPECT_EQ(LetradoChequeLinesInto(buffer.data(), size, text, 0, 5, 3, 2, '*'),
              -LETRADO_CAUSE_BUFFER_TOO_SMALL)
        << size;
    EXPECT_EQ(buffer[0], '\0') << size;
    for (int i = 1; i < size; ++i) EXPECT_EQ(buffer[i], 'x') << size << " byte " << i;
  }
  // No buffer at all, or a negative size: nothing is written.
  char untouched = 'x';
  EXPECT_EQ(LetradoChequeLinesInto(nullptr, 0, text, 0, 5, 3, 2, '*'),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  EXPECT_EQ(LetradoChequeLinesInto(nullptr, 100, text, 0, 5, 3, 2, '*'),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  EXPECT_EQ(LetradoChequeLinesInto(&untouched, 0, text, 0, 5, 3, 2, '*'),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  EXPECT_EQ(LetradoChequeLinesInto(&untouched, -1, text, 0, 5, 3, 2, '*'),
            -LETRADO_CAUSE_BUFFER_TOO_SMALL);
  EXPECT_EQ(untouched, 'x');
  // A text's own cause comes before the buffer's.
  EXPECT_EQ(LetradoChequeLinesInto(nullptr, 0, text, 0, 5, 3, 1, '*'),
            -LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES);
}

// Random texts of random words in the characters that matter (accented
// letters, multi-byte code points, the no-break space, controls), on
// random widths, lines and fills: each result has the properties of a
// layout, and the call fails exactly when the model says, with its cause.
std::string RandomText(std::mt19937_64& random, bool utf8) {
  static const char* const Utf8Characters[] = {"A",
                                               "B",
                                               "z",
                                               "0",
                                               "/",
                                               ".",
                                               "\xC3\x89",
                                               "\xC3\xB1",
                                               "\xE2\x82\xAC",
                                               "\xF0\x9D\x84\x9E",
                                               "\xC2\xA0",
                                               "\t",
                                               "\x7F",
                                               "\x01",
                                               "\xEF\xBF\xBF",
                                               "\xC2\x80"};
  static const char* const Cp1252Characters[] = {
      "A", "B", "z", "0", "/", ".", "\xC9", "\xF1", "\x80", "\xFF", "\xA0", "\t", "\x7F", "\x01"};
  std::string text;
  const int words = 1 + static_cast<int>(random() % 24);
  for (int w = 0; w < words; ++w) {
    if (w > 0) text += ' ';
    const int length = random() % 6 == 0 ? 1 + static_cast<int>(random() % 40)
                                         : 1 + static_cast<int>(random() % 9);
    for (int i = 0; i < length; ++i) {
      text += utf8 ? Utf8Characters[random() % std::size(Utf8Characters)]
                   : Cp1252Characters[random() % std::size(Cp1252Characters)];
    }
  }
  return text;
}

int RandomWidth(std::mt19937_64& random) {
  switch (random() % 8) {
    case 0:
      return 1 + static_cast<int>(random() % 4);
    case 1:
      return 1 + static_cast<int>(random() % LETRADO_CHEQUE_MAX_WIDTH);
    default:
      return 4 + static_cast<int>(random() % 60);
  }
}

TEST(ChequeLines, RandomTextsHaveTheLayoutsProperties) {
  std::mt19937_64 random(20261225);
  const int fills[] = {0, '*', '-', '#', '=', '~'};
  int laidOut = 0;
  int filledLines = 0;
  for (int i = 0; i < 40000; ++i) {
    ChequeRequest request;
    request.options = random() % 2 == 0 ? Utf8 : 0;
    request.text = RandomText(random, request.options != 0);
    request.firstWidth = RandomWidth(random);
    request.width = RandomWidth(random);
    request.lines = random() % 3 == 0 ? 1 + static_cast<int>(random() % LETRADO_CHEQUE_MAX_LINES)
                                      : 1 + static_cast<int>(random() % 4);
    request.fill = fills[random() % std::size(fills)];
    const Laid laid = Lay(request);
    const ChequeExpected expected = ExpectChequeLines(request);
    ASSERT_EQ(laid.cause, expected.cause) << Describe(request) << " gave \"" << laid.text << "\"";
    if (laid.cause != LETRADO_CAUSE_NONE) continue;
    ++laidOut;
    if (request.fill != 0 && expected.used < request.lines) ++filledLines;
    const std::string wrong = CheckChequeLines(request, laid.text, expected);
    ASSERT_EQ(wrong, "") << Describe(request) << " gave \"" << laid.text << "\"";
  }
  // The draw must reach both outcomes and unused lines, or it shows little.
  EXPECT_GT(laidOut, 10000);
  EXPECT_LT(laidOut, 35000);
  EXPECT_GT(filledLines, 1000);
}

}  // namespace
