// vocabulary.h - every word and fixed piece of a result text.
//
// The entries are Windows-1252 bytes: \xE9 is e with acute accent
// ("diecis\xE9is", "veintitr\xE9s", "veintis\xE9is"), \xF3 is o with acute
// accent ("veintid\xF3s" and the singular scale words from " mill\xF3n" on).
// Leading blanks belong to the entries; no entry has a trailing blank, and no
// code adds blanks of its own.
//
//   OnesWords[n]      0..29 by the number itself; 1 is "un", 21 "veintiuno".
//   TensWords[t]      tens digits 3..9 ("treinta" .. "noventa").
//   HundredsWords[h]  hundreds digits 0 and 2..9 (1 is "cien"/"ciento").
//   ScaleSingular[k], ScalePlural[k]
//                     the scale word of the group worth 1000^k, k 0..12
//                     (ScaleWordCount entries: nothing above 10^36). The
//                     singular of k = 1 and k = 3 ("mil", "mil millones")
//                     has no leading blank: a value of one stands there
//                     without a number word. Each power of 1000 from 10^12
//                     on has its own word: 10^15 is " trill\xF3n".
// Example: ScalePlural[2] is " millones"; OnesWords[16] is "diecis\xE9is".
//
// OnesLengths, TensLengths, HundredsLengths, ScaleSingularLengths and
// ScalePluralLengths hold the byte count of each entry of the table of the
// same name, counted when compiling: OnesLengths[16] is 9.
#ifndef LETRADO_WORDING_VOCABULARY_H
#define LETRADO_WORDING_VOCABULARY_H

#include <array>
#include <cstddef>
#include <string>

constexpr int ScaleWordCount = 13;

constexpr const char* OnesWords[30] = {
    "cero",      "un",          "dos",        "tres",           "cuatro",
    "cinco",     "seis",        "siete",      "ocho",           "nueve",
    "diez",      "once",        "doce",       "trece",          "catorce",
    "quince",    "diecis\xE9is", "diecisiete", "dieciocho",      "diecinueve",
    "veinte",    "veintiuno",   "veintid\xF3s", "veintitr\xE9s", "veinticuatro",
    "veinticinco", "veintis\xE9is", "veintisiete", "veintiocho",  "veintinueve",
};

constexpr const char* TensWords[10] = {
    "", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa",
};

constexpr const char* HundredsWords[10] = {
    "",           "",           "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos",
};

constexpr const char* ScaleSingular[ScaleWordCount] = {
    "",           "mil",         " mill\xF3n",  "mil millones", " bill\xF3n",
    " trill\xF3n", " cuatrill\xF3n", " quintill\xF3n", " sextill\xF3n", " septill\xF3n",
    " octill\xF3n", " nonill\xF3n", " decill\xF3n",
};

constexpr const char* ScalePlural[ScaleWordCount] = {
    "",           " mil",          " millones",     " mil millones", " billones",
    " trillones", " cuatrillones", " quintillones", " sextillones",  " septillones",
    " octillones", " nonillones",  " decillones",
};

template <std::size_t Count>
constexpr std::array<std::size_t, Count> LengthsOf(const char* const (&words)[Count]) {
  std::array<std::size_t, Count> lengths{};
  for (std::size_t i = 0; i < Count; ++i) lengths[i] = std::char_traits<char>::length(words[i]);
  return lengths;
}

constexpr auto OnesLengths = LengthsOf(OnesWords);
constexpr auto TensLengths = LengthsOf(TensWords);
constexpr auto HundredsLengths = LengthsOf(HundredsWords);
constexpr auto ScaleSingularLengths = LengthsOf(ScaleSingular);
constexpr auto ScalePluralLengths = LengthsOf(ScalePlural);

constexpr const char MinusWord[] = "menos ";
constexpr const char Blank[] = " ";
constexpr const char TensAndUnits[] = " y ";
constexpr const char HundredExactly[] = "cien";
constexpr const char HundredAndMore[] = "ciento";
constexpr const char TwentyOneBeforeScale[] = "veintiun";
constexpr const char OneBeforeScale[] = "un";
constexpr const char OverPowerOfTen[] = " / 1";

#endif
