// rae_vocabulary.h - the words of the Real Academia's numbers, one table
// each, in Windows-1252 and lower case, as the money texts write them: the
// writer (rae_words.cc) builds its rows from them and the reader of written
// lines (reading/) its dictionary, so a word is spelled in one place.
//
//   Ones[n]          0..29 in their standalone forms ("uno", "veintiuno");
//                    Ones[0] is empty, the word for zero is Zero.
//   One[form]        1 in each UnitForm: "uno", "un", "una".
//   TwentyOne[form]  21 in each UnitForm: "veintiuno", "veinti\xFAn", "veintiuna".
//   Tens[t]          the tens digits 3..9 ("treinta" .. "noventa").
//   Hundreds[g][h]   the hundreds digits 1..9 before more words, masculine
//                    (g 0) and feminine (g 1): "ciento", "doscientos",
//                    "doscientas"; HundredAlone is exactly 100, "cien".
//   ScaleSingular[i], ScalePlural[i]
//                    the long scale's word for 10^(6i), i 1..BlockCount - 1
//                    (" mill\xF3n" .. " sextill\xF3n"), with the blank before it.
//   Thousand[unMil]  "mil", or "un mil" for a thousand of count one with
//                    the option; SpaceThousand is " mil" after a count.
//   TensAndUnit      " y " between the tens and the unit.
// Example: Hundreds[1][2] is "doscientas"; ScalePlural[2] is " billones".
#ifndef LETRADO_MONEY_RAE_VOCABULARY_H
#define LETRADO_MONEY_RAE_VOCABULARY_H

#include "money/exact_decimal.h"
#include "money/money_text.h"

namespace rae {

constexpr Word Ones[30] = {
    "",
    "uno",
    "dos",
    "tres",
    "cuatro",
    "cinco",
    "seis",
    "siete",
    "ocho",
    "nueve",
    "diez",
    "once",
    "doce",
    "trece",
    "catorce",
    "quince",
    "diecis\xE9is",
    "diecisiete",
    "dieciocho",
    "diecinueve",
    "veinte",
    "veintiuno",
    "veintid\xF3s",
    "veintitr\xE9s",
    "veinticuatro",
    "veinticinco",
    "veintis\xE9is",
    "veintisiete",
    "veintiocho",
    "veintinueve",
};

constexpr Word One[] = {"uno", "un", "una"};
constexpr Word TwentyOne[] = {"veintiuno", "veinti\xFAn", "veintiuna"};

constexpr Word Tens[10] = {
    "", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa",
};

constexpr Word HundredAlone = "cien";

// 100..900 before more words ("ciento"); masculine, then feminine.
constexpr Word Hundreds[2][10] = {
    {"", "ciento", "doscientos", "trescientos", "cuatrocientos", "quinientos", "seiscientos",
     "setecientos", "ochocientos", "novecientos"},
    {"", "ciento", "doscientas", "trescientas", "cuatrocientas", "quinientas", "seiscientas",
     "setecientas", "ochocientas", "novecientas"},
};

// The long scale: 10^(6i) for block i.
constexpr Word ScaleSingular[BlockCount] = {
    "",
    " mill\xF3n",
    " bill\xF3n",
    " trill\xF3n",
    " cuatrill\xF3n",
    " quintill\xF3n",
    " sextill\xF3n",
};
constexpr Word ScalePlural[BlockCount] = {
    "", " millones", " billones", " trillones", " cuatrillones", " quintillones", " sextillones",
};

constexpr Word Thousand[2] = {"mil", "un mil"};
constexpr Word SpaceThousand = " mil";
constexpr Word Zero = "cero";
constexpr Word TensAndUnit = " y ";

}  // namespace rae

#endif
