#include "money/rae_words.h"

namespace {

struct Word {
  const char* text;
  std::size_t length;

  template <std::size_t N>
  constexpr Word(const char (&literal)[N]) : text(literal), length(N - 1) {}
};

void Put(const Word& word, MoneyText* out) { out->Append(word.text, word.length); }

// 0..29, the standalone forms; 1 and 21 change with the form.
constexpr Word Ones[30] = {
    "",           "uno",          "dos",         "tres",          "cuatro",
    "cinco",      "seis",         "siete",       "ocho",          "nueve",
    "diez",       "once",         "doce",        "trece",         "catorce",
    "quince",     "diecis\xE9is", "diecisiete",  "dieciocho",     "diecinueve",
    "veinte",     "veintiuno",    "veintid\xF3s", "veintitr\xE9s", "veinticuatro",
    "veinticinco", "veintis\xE9is", "veintisiete", "veintiocho",   "veintinueve",
};

constexpr Word One[] = {"uno", "un", "una"};
constexpr Word TwentyOne[] = {"veintiuno", "veinti\xFAn", "veintiuna"};

constexpr Word Tens[10] = {
    "", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa",
};

// 100..900 before more words ("ciento"); masculine, then feminine.
constexpr Word Hundreds[2][10] = {
    {"", "ciento", "doscientos", "trescientos", "cuatrocientos", "quinientos", "seiscientos",
     "setecientos", "ochocientos", "novecientos"},
    {"", "ciento", "doscientas", "trescientas", "cuatrocientas", "quinientas", "seiscientas",
     "setecientas", "ochocientas", "novecientas"},
};

// The long scale: 10^(6i) for block i.
constexpr Word ScaleSingular[BlockCount] = {
    "", " mill\xF3n", " bill\xF3n", " trill\xF3n", " cuatrill\xF3n", " quintill\xF3n",
    " sextill\xF3n",
};
constexpr Word ScalePlural[BlockCount] = {
    "", " millones", " billones", " trillones", " cuatrillones", " quintillones", " sextillones",
};

int FormIndex(UnitForm form) { return static_cast<int>(form); }

void WriteBelowHundred(std::uint32_t n, UnitForm form, MoneyText* out) {
  if (n == 1) {
    Put(One[FormIndex(form)], out);
  } else if (n == 21) {
    Put(TwentyOne[FormIndex(form)], out);
  } else if (n < 30) {
    Put(Ones[n], out);
  } else {
    Put(Tens[n / 10], out);
    if (n % 10 != 0) {
      out->Append(" y ");
      WriteBelowHundred(n % 10, form, out);
    }
  }
}

// Words of 1..999 999, the thousands in `thousandsForm`.
void WriteBlock(std::uint32_t block, UnitForm form, UnitForm thousandsForm, MoneyText* out) {
  const std::uint32_t thousands = block / 1000;
  const std::uint32_t units = block % 1000;
  if (thousands != 0) {
    if (thousands != 1) {
      WriteBelowThousand(thousands, thousandsForm, out);
      out->Append(' ');
    }
    out->Append("mil");
    if (units != 0) out->Append(' ');
  }
  if (units != 0) WriteBelowThousand(units, form, out);
}

}  // namespace

void WriteBelowThousand(std::uint32_t n, UnitForm form, MoneyText* out) {
  const std::uint32_t hundreds = n / 100;
  const std::uint32_t rest = n % 100;
  if (hundreds != 0) {
    if (n == 100) {
      out->Append("cien");
      return;
    }
    Put(Hundreds[form == UnitForm::Feminine ? 1 : 0][hundreds], out);
    if (rest != 0) out->Append(' ');
  }
  if (rest != 0) WriteBelowHundred(rest, form, out);
}

void WriteNumberWords(const std::uint32_t (&blocks)[BlockCount], UnitForm form, MoneyText* out) {
  bool first = true;
  for (int i = BlockCount - 1; i >= 0; --i) {
    const std::uint32_t block = blocks[i];
    if (block == 0) continue;
    if (!first) out->Append(' ');
    first = false;
    if (i == 0) {
      const UnitForm thousands = form == UnitForm::Standalone ? UnitForm::Masculine : form;
      WriteBlock(block, form, thousands, out);
    } else {
      WriteBlock(block, UnitForm::Masculine, UnitForm::Masculine, out);
      Put(block == 1 ? ScaleSingular[i] : ScalePlural[i], out);
    }
  }
  if (first) out->Append("cero");
}
