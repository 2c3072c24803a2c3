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
 * a stand-in for them, declared below with the same names and meanings, so
 * that a host reads and frees the block the same way on every platform.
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

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <stddef.h>
#endif

/* __stdcall is a keyword to MSVC and clang-cl and a predefined macro of the
 * mingw-w64 compilers, so the one spelling serves all three. */
#if defined(_WIN32)
#  define LETRADO_CALL __stdcall
#  if defined(LETRADO_BUILDING)
#    define LETRADO_API
#  else
#    define LETRADO_API __declspec(dllimport)
#  endif
#else
#  define LETRADO_CALL
#  if defined(__GNUC__)
#    define LETRADO_API __attribute__((visibility("default")))
#  else
#    define LETRADO_API
#  endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

#if !defined(_WIN32) && !defined(LETRADO_STAND_IN_DECLARED)
#  define LETRADO_STAND_IN_DECLARED
/* Stand-in for the Win32 global memory calls. A movable
 * block's handle is not its text pointer: GlobalLock gives the pointer and
 * counts the lock, GlobalUnlock drops it, GlobalFree releases the block.
 * Unlike Windows, the stand-in makes every block movable, GMEM_FIXED ones
 * too: their pointer also comes from GlobalLock. */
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

LETRADO_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
LETRADO_API void *GlobalLock(HGLOBAL block);
LETRADO_API BOOL GlobalUnlock(HGLOBAL block);
LETRADO_API HGLOBAL GlobalFree(HGLOBAL block);
LETRADO_API SIZE_T GlobalSize(HGLOBAL block);
LETRADO_API UINT GlobalFlags(HGLOBAL block);
#endif

/* The block's handle (an HGLOBAL), or NULL. The caller owns the block and
 * releases it with GlobalFree; the library never touches it again. */
LETRADO_API HGLOBAL LETRADO_CALL TranslateNumberToWords(double amount, int places);

#ifdef __cplusplus
}
#endif

#endif /* LETRADO_H */
