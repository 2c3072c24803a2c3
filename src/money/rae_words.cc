/*
 * Turns an integer held in six-digit blocks into Spanish words by copying ready-made rows. The
 * compiler builds one table of 1..999 for each unit form, and a static assertion stops the build
 * if a row is empty or too long. At run time a block is split into thousands and units, each
 * looked up as a row, with "mil", scale words and blanks added between them.
 */
#include "money/rae_words.h"

#include "money/rae_vocabulary.h"

namespace {

using rae::Hundreds;
using rae::One;
using rae::Ones;
using rae::ScalePlural;
using rae::ScaleSingular;
using rae::SpaceThousand;
using rae::Tens;
using rae::Thousand;
using rae::TwentyOne;
using rae::Zero;

// The words of 1..999 in one form, as a table row: the text, then zeros,
// and its length. Made when compiling, from the vocabulary's words. A piece that
// would run past the row is not written, and the row's length then tells.
struct Row {
  char text[RowBytes] = {};
  unsigned char length = 0;
  bool accented = false;

  constexpr void Put(const Word& word) {
    for (std::size_t i = 0; i < word.length; ++i) {
      if (length < RowBytes) text[length] = word.text[i];
      ++length;
    }
    accented = accented || word.accented;
  }
  constexpr std::size_t Length() const { return length; }
};

// Takes n in 1..99. From 30 up it calls itself for the unit, so 31 in form 1 becomes "treinta", "
// y ", then One[1], "un".
constexpr void PutBelowHundred(unsigned n, int form, Row* row) {
  if (n == 1) {
    row->Put(One[form]);
  } else if (n == 21) {
    row->Put(TwentyOne[form]);
  } else if (n < 30) {
    row->Put(Ones[n]);
  } else {
    row->Put(Tens[n / 10]);
    if (n % 10 != 0) {
      row->Put(rae::TensAndUnit);
      PutBelowHundred(n % 10, form, row);
    }
  }
}

constexpr Row MakeRow(unsigned n, int form) {
  Row row;
  const unsigned hundreds = n / 100;
  const unsigned rest = n % 100;
  if (n == 100) {
    row.Put(rae::HundredAlone);
  } else {
    if (hundreds != 0) {
      // Only form 2, UnitForm::Feminine, takes the feminine hundreds.
      row.Put(Hundreds[form == 2 ? 1 : 0][hundreds]);
      if (rest != 0) row.Put(" ");
    }
    if (rest != 0) PutBelowHundred(rest, form, &row);
  }
  return row;
}

struct RowTable {
  Row rows[1000];
};

constexpr RowTable MakeTable(int form) {
  RowTable table{};
  // Row 0 stays empty, so callers test for zero before asking for a row.
  for (unsigned n = 1; n < 1000; ++n) table.rows[n] = MakeRow(n, form);
  return table;
}

// Indexed by UnitForm's numeric value, as One and TwentyOne are; reordering the enum would pick
// the wrong words.
constexpr RowTable Tables[3] = {MakeTable(0), MakeTable(1), MakeTable(2)};

// The longest words ("cuatrocientas cincuenta y cuatro") take all 32 bytes.
constexpr bool RowsFit() {
  for (const RowTable& table : Tables) {
    for (unsigned n = 1; n < 1000; ++n) {
      const Row& row = table.rows[n];
      if (row.Length() == 0 || row.Length() > RowBytes) {
        return false;
      }
    }
  }
  return true;
}
static_assert(RowsFit(), "the words of a number below 1000 do not fit a row");

void PutRow(std::uint32_t n, UnitForm form, MoneyText* out) {
  const Row& row = Tables[static_cast<int>(form)].rows[n];
  out->AppendPiece<RowBytes>(row.text, row.Length(), row.accented);
}

// Words of 1..999 999, the thousands in `thousandsForm`; one thousand is
// "un mil" with `unMil`.
void WriteBlock(std::uint32_t block, UnitForm form, UnitForm thousandsForm, bool unMil,
                MoneyText* out) {
  const std::uint32_t thousands = block / 1000;
  const std::uint32_t units = block % 1000;
  if (thousands != 0) {
    if (thousands != 1) {
      PutRow(thousands, thousandsForm, out);
      out->Append(SpaceThousand);
    } else {
      out->Append(Thousand[unMil]);
    }
    if (units != 0) out->Append(' ');
  }
  if (units != 0) PutRow(units, form, out);
}

}  // namespace

void WriteBelowThousand(std::uint32_t n, UnitForm form, MoneyText* out) { PutRow(n, form, out); }

void WriteNumberWords(const std::uint32_t (&blocks)[BlockCount], UnitForm form, bool unMil,
                      MoneyText* out) {
  // Ends at the highest nonzero block, or at -1 when all are zero, which gives "cero".
  int top = BlockCount - 1;
  while (top >= 0 && blocks[top] == 0) --top;
  if (top < 0) {
    out->Append(Zero);
    return;
  }
  for (int i = top; i > 0; --i) {
    const std::uint32_t block = blocks[i];
    if (block == 0) continue;
    // Separates this block from the one before; the scale words carry their own leading blank.
    if (i != top) out->Append(' ');
    WriteBlock(block, UnitForm::Masculine, UnitForm::Masculine, unMil, out);
    out->Append(block == 1 ? ScaleSingular[i] : ScalePlural[i]);
  }
  if (blocks[0] != 0) {
    if (top != 0) out->Append(' ');
    // "uno" cannot stand before "mil": 21021 Standalone gives "veintiún mil veintiuno".
    const UnitForm thousands = form == UnitForm::Standalone ? UnitForm::Masculine : form;
    WriteBlock(blocks[0], form, thousands, unMil, out);
  }
}
