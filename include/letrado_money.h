/*
 * letrado_money.h - the words printed on cheques and invoices: an amount of
 * money in correct Spanish, with its currency, from the exact decimal.
 *
 * SpellMoney(amount, currency, options)
 *   Takes the amount as decimal text, -?[0-9]+(\.[0-9]+)?, taken exactly
 *   (leading zeros allowed; no blanks, '+', exponent, thousands separators
 *   or decimal comma), an upper-case ISO 4217 code ("MXN", "USD", "EUR",
 *   "ARS", "COP", "CLP", "PEN", "GBP", "UYU", "BOB", "PYG", "GTQ", "CRC",
 *   "DOP", "CUP", "VES", "NIO", "HNL", "PAB"; "" is the bare number, for
 *   whole amounts only) and options. Rounds the magnitude half up, exactly
 *   in decimal, to the currency's places (0 for CLP and PYG, else 2), and
 *   spells it in the Real Academia's style: units agreeing with the noun
 *   ("veinti\xFAn pesos", "veintiuna libras", "doscientas mil libras"), the
 *   long scale in blocks of six digits ("mil un millones"), "de" after whole
 *   millions, the cents as " NN/100" (" M.N." after them for MXN), and
 *   "menos " before a negative amount that does not round to zero:
 *
 *     SpellMoney("123456.78", "MXN", 0)
 *       -> "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis pesos 78/100 M.N."
 *     SpellMoney("1000000", "MXN", 0)  -> "un mill\xF3n de pesos 00/100 M.N."
 *     SpellMoney("31.21", "GBP", LETRADO_MONEY_CENTS_WORDS)
 *       -> "treinta y una libras con veinti\xFAn peniques"
 *     SpellMoney("21", "", 0)          -> "veintiuno"
 *
 * SpellMoneyDouble(amount, currency, options)
 *   The same for a double, which stands for the decimal that its shortest
 *   round-trip digits denote, with their exponent: the digits
 *   std::to_chars(first, last, amount, std::chars_format::scientific)
 *   writes, whatever notation a printer would choose (0.285 is 0.285,
 *   1e+21 is 10^21, and 1.0000000000000002e17 is 100000000000000020, not
 *   the double's exact 100000000000000016), with no limit on the length of
 *   its digits. It is worked out in integer
 *   arithmetic, whatever the caller's floating-point state.
 *
 * Options (or them together):
 *   LETRADO_MONEY_UPPER        the whole text in upper case, accents kept.
 *   LETRADO_MONEY_CENTS_WORDS  the cents as " con <words> <cents noun>"
 *                              instead of " NN/100".
 *   LETRADO_MONEY_UTF8         the text in UTF-8 instead of Windows-1252.
 *
 * Both return a movable, zero-filled, unlocked global memory block (an
 * HGLOBAL) holding the NUL-terminated text, which the caller owns and frees
 * with GlobalFree, exactly as TranslateNumberToWords does. They return NULL,
 * leaving nothing allocated, for a null, empty, malformed or over-long
 * (more than 100 bytes) amount text, a null or unknown currency, an
 * undefined option bit, a rounded integral part of 10^39 or more, a
 * fractional amount with the bare number, NaN or an infinity, and when
 * memory runs out. NULL is the only failure signal: a text is never partial.
 *
 * Off Windows the memory calls are the stand-in that letrado.h declares,
 * declared here too, so either header may be included alone or both.
 */
#ifndef LETRADO_MONEY_H
#define LETRADO_MONEY_H

#define LETRADO_MONEY_UPPER 1u
#define LETRADO_MONEY_CENTS_WORDS 2u
#define LETRADO_MONEY_UTF8 4u

/* The longest amount text SpellMoney takes, sign and leading zeros
 * included. */
#define LETRADO_MONEY_MAX_AMOUNT_TEXT 100

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <stddef.h>
#endif

#if defined(_WIN32)
#  define LETRADO_MONEY_CALL __stdcall
#  if defined(LETRADO_MONEY_BUILDING)
#    define LETRADO_MONEY_API
#  else
#    define LETRADO_MONEY_API __declspec(dllimport)
#  endif
#else
#  define LETRADO_MONEY_CALL
#  if defined(__GNUC__)
#    define LETRADO_MONEY_API __attribute__((visibility("default")))
#  else
#    define LETRADO_MONEY_API
#  endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

#if !defined(_WIN32) && !defined(LETRADO_STAND_IN_DECLARED)
#  define LETRADO_STAND_IN_DECLARED
/* The stand-in for the Win32 global memory calls, as in letrado.h. */
typedef void *HGLOBAL;
typedef int BOOL;
typedef unsigned int UINT;
typedef size_t SIZE_T;

#  define GMEM_FIXED 0x0000u
#  define GMEM_MOVEABLE 0x0002u
#  define GMEM_ZEROINIT 0x0040u
#  define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#  define GMEM_LOCKCOUNT 0x00FFu
#  define GMEM_INVALID_HANDLE 0x8000u

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
void *GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);
SIZE_T GlobalSize(HGLOBAL block);
UINT GlobalFlags(HGLOBAL block);
#endif

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoney(const char *amount, const char *currency,
                                                        unsigned options);
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoneyDouble(double amount, const char *currency,
                                                              unsigned options);

#ifdef __cplusplus
}
#endif

#endif /* LETRADO_MONEY_H */
