/*
 * letrado_conf.h - what letrado.h and letrado_money.h both need, written
 * once: how their calls are called and linked, and, off Windows, the
 * stand-in for the Win32 global memory calls that hand their texts over.
 * Each of the two includes it; a host includes those, in any order, alone
 * or both.
 *
 * LETRADO_CALL, LETRADO_MONEY_CALL
 *   __stdcall on Windows, the DLLs' calling convention (a keyword to MSVC
 *   and clang-cl and a predefined macro of the mingw-w64 compilers, so the
 *   one spelling serves all three); nothing elsewhere.
 * LETRADO_API, LETRADO_MONEY_API
 *   On Windows __declspec(dllimport) for a host, and nothing while the DLL
 *   itself is built (LETRADO_BUILDING, LETRADO_MONEY_BUILDING); elsewhere
 *   the default visibility with GCC and clang, so that the shared library
 *   exports exactly the declared calls.
 * HGLOBAL, BOOL, UINT, SIZE_T, GMEM_*, GlobalAlloc ... GlobalFlags
 *   On Windows KERNEL32's, from <windows.h>. Elsewhere the stand-in that
 *   libletrado.so brings, with the same names and meanings, so that a host
 *   reads and frees a block the same way on every platform. A movable
 *   block's handle is not its text pointer: GlobalLock gives the pointer
 *   and counts the lock, GlobalUnlock drops it, GlobalFree releases the
 *   block. Unlike Windows, the stand-in makes every block movable, GMEM_FIXED
 *   ones too: their pointer also comes from GlobalLock.
 */
#ifndef LETRADO_CONF_H
#define LETRADO_CONF_H

#if defined(_WIN32)
#  include <windows.h>
#  define LETRADO_CALL __stdcall
#  define LETRADO_MONEY_CALL __stdcall
#  if defined(LETRADO_BUILDING)
#    define LETRADO_API
#  else
#    define LETRADO_API __declspec(dllimport)
#  endif
#  if defined(LETRADO_MONEY_BUILDING)
#    define LETRADO_MONEY_API
#  else
#    define LETRADO_MONEY_API __declspec(dllimport)
#  endif
#else
#  include <stddef.h>
#  define LETRADO_CALL
#  define LETRADO_MONEY_CALL
#  if defined(__GNUC__)
#    define LETRADO_API __attribute__((visibility("default")))
#  else
#    define LETRADO_API
#  endif
#  define LETRADO_MONEY_API LETRADO_API
#endif

#if !defined(_WIN32)
#  ifdef __cplusplus
extern "C" {
#  endif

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

#  ifdef __cplusplus
}
#  endif
#endif

#endif /* LETRADO_CONF_H */
