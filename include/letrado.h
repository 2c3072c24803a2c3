/*
 * letrado.h - spell an amount of money in Spanish words.
 *
 * TranslateNumberToWords(amount, places)
 *   Takes an amount (a double) and a number of decimal places (any int;
 *   counts above 20 act as 20, below 0 as 0). Rounds the amount half up to
 *   that many places and gives the integral part in Spanish words, with
 *   "menos " in front of a negative amount, and the fraction as digits over
 *   a power of ten:
 *
 *     TranslateNumberToWords(123456.78, 2)
 *       -> "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis 78 / 100"
 *     TranslateNumberToWords(0.25, 2)   -> "cero 25 / 100"
 *     TranslateNumberToWords(-0.4, 0)   -> "cero"
 *
 *   Returns a movable global memory block (an HGLOBAL, allocated with
 *   GMEM_MOVEABLE | GMEM_ZEROINIT) holding the NUL-terminated text in the
 *   Windows-1252 code page, unlocked. The text always names exactly the
 *   integral part the rounding gives; from 2^53 up, that is the double's
 *   exact integer value, the digits printf("%.0f") prints.
 *
 *   Returns NULL, and leaves nothing allocated, when the amount has no
 *   words or the text cannot be made:
 *     - the amount is NaN or an infinity;
 *     - the amount times 10^places overflows (1e300 with 10 places);
 *     - the integral part is 10^39 or more, beyond the last scale word
 *       ("decillones"; 1e39 itself is the double just below 10^39 and is
 *       spelled);
 *     - memory for the text or for the block cannot be allocated, or the
 *       block cannot be locked.
 *   A NULL result is the only failure signal: a text is never partial.
 *
 *   The caller owns the block: GlobalLock it to read the text, GlobalUnlock
 *   it, and release it with GlobalFree. The library keeps no state between
 *   calls and may be called from several threads at once. The caller's
 *   floating-point state (its rounding mode, its exception masks) changes
 *   no text: the steps run rounding to nearest, and the caller's state,
 *   flags included, is as it was after the call.
 *
 * On Windows the memory calls are KERNEL32's. Elsewhere the library brings
 * a stand-in for them, with the same names and meanings, so that a host
 * reads and frees the block the same way on every platform; letrado_conf.h
 * declares it, with the call macros both public headers use.
 */
#ifndef LETRADO_H
#define LETRADO_H

/* The library's version; the build, the DLL's version resource and the
 * CMake package take it from here. */
#define LETRADO_VERSION_MAJOR 1
#define LETRADO_VERSION_MINOR 4
#define LETRADO_VERSION_PATCH 0
#define LETRADO_VERSION "1.4.0"

/* The limits of the export, for hosts and tools that check an amount before
 * they pass it: places above LETRADO_MAX_PLACES act as LETRADO_MAX_PLACES,
 * and an integral part of LETRADO_MAX_INTEGRAL_DIGITS digits is the longest
 * that has words (below 10^39). */
#define LETRADO_MAX_PLACES 20
#define LETRADO_MAX_INTEGRAL_DIGITS 39

#include "letrado_conf.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The block's handle (an HGLOBAL), or NULL. The caller owns the block and
 * releases it with GlobalFree; the library never touches it again. */
LETRADO_API HGLOBAL LETRADO_CALL TranslateNumberToWords(double amount, int places);

#ifdef __cplusplus
}
#endif

#endif /* LETRADO_H */
