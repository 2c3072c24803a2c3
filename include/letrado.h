/*
 * letrado.h - spell an amount of money in Spanish words.
 *
 * TranslateNumberToWords(amount, places)
 *   Takes an amount (any double, NaN and infinities included) and a number
 *   of decimal places (any int; counts above 20 act as 20, below 0 as 0).
 *   Rounds the amount half up to that many places and gives the integral
 *   part in Spanish words, with "menos " in front of a negative amount, and
 *   the fraction as digits over a power of ten:
 *
 *     TranslateNumberToWords(123456.78, 2)
 *       -> "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis 78 / 100"
 *     TranslateNumberToWords(0.25, 2)   -> "cero 25 / 100"
 *     TranslateNumberToWords(-0.4, 0)   -> "cero"
 *
 *   Returns a movable global memory block (an HGLOBAL, allocated with
 *   GMEM_MOVEABLE | GMEM_ZEROINIT) holding the NUL-terminated text in the
 *   Windows-1252 code page, unlocked; or NULL when the block could not be
 *   allocated. The caller owns the block: GlobalLock it to read the text,
 *   GlobalUnlock it, and release it with GlobalFree. The library keeps no
 *   state between calls and may be called from several threads at once.
 *
 * On Windows the memory calls are KERNEL32's. Elsewhere the library brings
 * a stand-in for them, declared below with the same names and meanings, so
 * that a host reads and frees the block the same way on every platform.
 */
#ifndef LETRADO_H
#define LETRADO_H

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

#if !defined(_WIN32)
/* Stand-in for the Win32 global memory and ANSI string calls. A movable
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
LETRADO_API char *lstrcpyA(char *destination, const char *source);
LETRADO_API char *lstrcatA(char *destination, const char *source);
LETRADO_API int lstrlenA(const char *text);
#endif

/* The block's handle (an HGLOBAL), or NULL. The caller owns the block and
 * releases it with GlobalFree; the library never touches it again. */
LETRADO_API HGLOBAL LETRADO_CALL TranslateNumberToWords(double amount, int places);

#ifdef __cplusplus
}
#endif

#endif /* LETRADO_H */
