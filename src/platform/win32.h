// win32.h - the KERNEL32 calls the library makes: the global memory block
// that carries a result (GlobalAlloc, GlobalLock, GlobalUnlock, GlobalFree).
//
// On Windows they are KERNEL32's own. Elsewhere they are the library's
// stand-in (stand_in_memory.cc), declared in letrado.h with the same names
// and meanings, so no code above this header needs to know which platform
// it runs on.
#ifndef LETRADO_PLATFORM_WIN32_H
#define LETRADO_PLATFORM_WIN32_H

#if defined(_WIN32)
#  ifndef WIN32_LEAN_AND_MEAN
#    define WIN32_LEAN_AND_MEAN
#  endif
#  include <windows.h>
#endif
#include "letrado.h"

#endif
