// vocabulary.h - every word and fixed piece of a result text, each with its
// length (std::string_view), so that no text is ever scanned for its end.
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
//   ScaleWords[k]     the scale of the group worth 1000^k, k 0..12
//                     (ScaleWordCount entries: nothing above 10^36):
//     .plural         after a value above one (" millones");
//     .singular       after a value of one (" mill\xF3n");
//     .oneStandsAlone whether a value of one is the singular alone, with no
//                     number word: "mil" and "mil millones", whose singular
//                     therefore has no leading blank.
//                     Each power of 1000 from 10^12 on has its own word:
//                     10^15 is " trill\xF3n".
// Example: ScaleWords[2].plural is " millones"; OnesWords[16] is
// "diecis\xE9is", 9 bytes.
#ifndef LETRADO_WORDING_VOCABULARY_H
#define LETRADO_WORDING_VOCABULARY_H

#include <string_view>

constexpr int ScaleWordCount = 13;

// The tables are laid out five words a row, by their numbers.
// clang-format off
constexpr std::string_view OnesWords[30] = {
    "cero",        "un",           "dos",          "tres",          "cuatro",
    "cinco",       "seis",         "siete",        "ocho",          "nueve",
    "diez",        "once",         "doce",         "trece",         "catorce",
    "quince",      "diecis\xE9is", "diecisiete",   "dieciocho",     "diecinueve",
    "veinte",      "veintiuno",    "veintid\xF3s", "veintitr\xE9s", "veinticuatro",
    "veinticinco", "veintis\xE9is", "veintisiete", "veintiocho",    "veintinueve",
};

constexpr std::string_view TensWords[10] = {
    "", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa",
};

constexpr std::string_view HundredsWords[10] = {
    "",           "",            "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos",
};

// clang-format on

struct ScaleWord {
  std::string_view singular;
  std::string_view plural;
  bool oneStandsAlone;
};

constexpr ScaleWord ScaleWords[ScaleWordCount] = {
    {"", "", false},
    {"mil", " mil", true},
    {" mill\xF3n", " millones", false},
    {"mil millones", " mil millones", true},
    {" bill\xF3n", " billones", false},
    {" trill\xF3n", " trillones", false},
    {" cuatrill\xF3n", " cuatrillones", false},
    {" quintill\xF3n", " quintillones", false},
    {" sextill\xF3n", " sextillones", false},
    {" septill\xF3n", " septillones", false},
    {" octill\xF3n", " octillones", false},
    {" nonill\xF3n", " nonillones", false},
    {" decill\xF3n", " decillones", false},
};

constexpr std::string_view MinusWord = "menos ";
constexpr std::string_view Blank = " ";
constexpr std::string_view TensAndUnits = " y ";
constexpr std::string_view HundredExactly = "cien";
constexpr std::string_view HundredAndMore = "ciento";
constexpr std::string_view TwentyOneBeforeScale = "veintiun";
constexpr std::string_view OneBeforeScale = "un";
constexpr std::string_view OverPowerOfTen = " / 1";

#endif
