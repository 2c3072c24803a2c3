// numbers_check.h - a number, ordinal or date call as a host makes it:
// through the global block and through the caller's buffer, which must
// agree (the same text, or NULL and minus a cause with the buffer left
// empty); texts written in UTF-8 in the tables and compared in
// Windows-1252 unless the row asks for UTF-8.
//
// Spell(kind, text, options) gives the text and the cause (0 for a text).
// Example: Spell(Kind::Ordinal, "21", LETRADO_MONEY_APOCOPE)
//            -> {"vigesimoprimer", 0}.
#ifndef LETRADO_TESTS_NUMBERS_NUMBERS_CHECK_H
#define LETRADO_TESTS_NUMBERS_NUMBERS_CHECK_H

#include <gtest/gtest.h>

#include <string>

#include "letrado_money.h"
#include "money_result.h"

enum class Kind { Number, Ordinal, Date };

struct Spelled {
  std::string text;
  int cause;
};

inline std::string Describe(Kind kind, const char* text, unsigned options) {
  const char* names[] = {"SpellNumber", "SpellOrdinal", "SpellDate"};
  return std::string(names[static_cast<int>(kind)]) + "(\"" + (text ? text : "(null)") + "\", " +
         std::to_string(options) + ")";
}

inline Spelled Spell(Kind kind, const char* text, unsigned options) {
  HGLOBAL block = nullptr;
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  int written = 0;
  switch (kind) {
    case Kind::Number:
      block = SpellNumber(text, options);
      written = LetradoSpellNumberInto(buffer, sizeof buffer, text, options);
      break;
    case Kind::Ordinal:
      block = SpellOrdinal(text, options);
      written = LetradoSpellOrdinalInto(buffer, sizeof buffer, text, options);
      break;
    case Kind::Date:
      block = SpellDate(text, options);
      written = LetradoSpellDateInto(buffer, sizeof buffer, text, options);
      break;
  }
  Spelled spelled;
  const bool made = ReadMoneyResult(block, &spelled.text);
  const std::string where = Describe(kind, text, options);
  if (made) {
    EXPECT_EQ(written, static_cast<int>(spelled.text.size())) << where;
    EXPECT_EQ(std::string(buffer), spelled.text) << where << " in the buffer";
    spelled.cause = LETRADO_CAUSE_NONE;
  } else {
    EXPECT_LT(written, 0) << where << " gave a text in the buffer but NULL";
    EXPECT_EQ(buffer[0], '\0') << where;
    spelled.cause = -written;
  }
  return spelled;
}

// A row of a table: the input, the options, and the text (UTF-8) or the
// cause.
struct Row {
  const char* input;
  unsigned options;
  const char* text;  // null: refused with `cause`
  int cause = LETRADO_CAUSE_NONE;
};

inline void CheckRows(Kind kind, const Row* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Row& row = rows[i];
    const Spelled spelled = Spell(kind, row.input, row.options);
    const std::string where = Describe(kind, row.input, row.options);
    if (row.text == nullptr) {
      EXPECT_EQ(spelled.cause, row.cause)
          << where << " gave \"" << spelled.text << "\" or another cause";
      continue;
    }
    const std::string expected =
        (row.options & LETRADO_MONEY_UTF8) != 0 ? row.text : Cp1252(row.text);
    EXPECT_EQ(spelled.cause, LETRADO_CAUSE_NONE) << where;
    EXPECT_EQ(spelled.text, expected) << where;
  }
}

template <std::size_t N>
void CheckRows(Kind kind, const Row (&rows)[N]) {
  CheckRows(kind, rows, N);
}

#endif
