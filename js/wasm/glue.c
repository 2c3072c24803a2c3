/*
 * glue.c - what the WebAssembly module adds to the library's own exports.
 *
 * The package calls the library's buffer calls (LetradoSpellInto,
 * LetradoSpellDecimalInto, LetradoSpellMoneyInto, LetradoSpellNumberInto,
 * LetradoSpellOrdinalInto, LetradoSpellDateInto, LetradoSpellMoneyDoubleInto,
 * LetradoChequeLinesInto), the reader (LetradoReadMoney, LetradoCheckMoney),
 * its causes and lists (LetradoCauseName, LetradoCauseText,
 * LetradoMoneyCurrencies) and its named forms (LetradoMoneyFormNames,
 * LetradoMoneyNamedForm) directly: they are exported as they are. This
 * file gives the three things those calls cannot:
 *
 *   letrado_constants()
 *     The header's limits, option bits and version as one static text, a
 *     line each, NAME=VALUE, with VALUE as the header writes it:
 *       "LETRADO_MONEY_UPPER=1u\n...LETRADO_VERSION=1.4.0\n"
 *     so that the package takes every such fact from the header the
 *     library was built with, never from a copy of its own.
 *
 *   letrado_cheque_lines_size(textLength, firstWidth, width, lines)
 *     The header's LETRADO_CHEQUE_LINES_SIZE, the room for ChequeLines'
 *     text, which the package makes before its one call.
 *
 *   letrado_heap_in_use()
 *     The bytes the module's heap has handed out and not had back: what
 *     the tests watch to see that no call leaves anything behind.
 */
#include <emscripten.h>
#include <malloc.h>
#include <stddef.h>

#include "letrado.h"
#include "letrado_money.h"

#define LETRADO_SPELLED(value) #value
#define LETRADO_NUMBER(name) #name "=" LETRADO_SPELLED(name) "\n"
#define LETRADO_TEXT(name) #name "=" name "\n"

/* One entry a line, as the header names it. */
/* clang-format off */
static const char constants[] =
    LETRADO_NUMBER(LETRADO_MONEY_UPPER)
    LETRADO_NUMBER(LETRADO_MONEY_CENTS_WORDS)
    LETRADO_NUMBER(LETRADO_MONEY_UTF8)
    LETRADO_NUMBER(LETRADO_MONEY_UN_MIL)
    LETRADO_NUMBER(LETRADO_MONEY_ASCII)
    LETRADO_NUMBER(LETRADO_MONEY_FEMININE)
    LETRADO_NUMBER(LETRADO_MONEY_APOCOPE)
    LETRADO_NUMBER(LETRADO_MONEY_CAPITALIZE)
    LETRADO_NUMBER(LETRADO_MONEY_TITLE)
    LETRADO_NUMBER(LETRADO_MONEY_DECIMAL_POINT)
    LETRADO_NUMBER(LETRADO_MONEY_DAY_FIRST)
    LETRADO_NUMBER(LETRADO_MONEY_NOTARIAL)
    LETRADO_NUMBER(LETRADO_READ_CORE)
    LETRADO_NUMBER(LETRADO_MONEY_MAX_AMOUNT_LENGTH)
    LETRADO_NUMBER(LETRADO_MONEY_MAX_INTEGRAL_DIGITS)
    LETRADO_NUMBER(LETRADO_MONEY_MAX_FORM_LENGTH)
    LETRADO_NUMBER(LETRADO_MONEY_MAX_TEXT_SIZE)
    LETRADO_NUMBER(LETRADO_CHEQUE_MAX_WIDTH)
    LETRADO_NUMBER(LETRADO_CHEQUE_MAX_LINES)
    LETRADO_NUMBER(LETRADO_CAUSE_CHEQUE_LAYOUT)
    LETRADO_NUMBER(LETRADO_CAUSE_UNREADABLE_WORDS)
    LETRADO_NUMBER(LETRADO_CAUSE_WRONG_CURRENCY)
    LETRADO_NUMBER(LETRADO_CAUSE_WORDS_DIFFER)
    LETRADO_NUMBER(LETRADO_CAUSE_OUT_OF_MEMORY)
    LETRADO_NUMBER(LETRADO_CAUSE_COUNT)
    LETRADO_TEXT(LETRADO_VERSION);
/* clang-format on */

EMSCRIPTEN_KEEPALIVE const char *letrado_constants(void) { return constants; }

EMSCRIPTEN_KEEPALIVE int letrado_cheque_lines_size(int textLength, int firstWidth, int width,
                                                   int lines) {
  return LETRADO_CHEQUE_LINES_SIZE(textLength, firstWidth, width, lines);
}

EMSCRIPTEN_KEEPALIVE size_t letrado_heap_in_use(void) { return mallinfo().uordblks; }
