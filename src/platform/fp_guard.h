// fp_guard.h - the floating-point state the library computes in, whatever
// state the host program left the processor in.
//
// EnterLibraryFloatState() saves the calling thread's MXCSR, then sets it to
// rounding to nearest, every exception masked, no flag raised, neither
// flush-to-zero nor denormals-are-zero. The amount arithmetic then rounds as
// it does natively, and a NaN or an overflow raises a flag instead of a
// trap.
//
// RestoreCallerFloatState(saved) puts the caller's MXCSR back exactly as it
// was: its rounding, its masks and its flags, without any flag the
// library's work raised.
//
//   const CallerFloatState caller = EnterLibraryFloatState();
//   ... compute ...
//   RestoreCallerFloatState(caller);
//
// Why MXCSR and nothing of the x87. The library computes in SSE2 alone and
// runs no x87 instruction (its tests read the built DLL's disassembly), so:
//   - the x87 control word (precision, rounding, exception masks) steers
//     x87 instructions only, and none runs;
//   - an unmasked x87 exception the caller left pending is delivered by the
//     next waiting x87 instruction (or WAIT, or an MMX instruction); SSE
//     instructions neither check for it nor deliver it, so it stays pending
//     for the caller's own next x87 instruction, as it would without the
//     call;
//   - a full x87 register stack, or one left in MMX use without EMMS, makes
//     only a load onto that stack fail; the library loads nothing there,
//     and the export returns a pointer (EAX or RAX), not a double in st(0).
// MXCSR, however, steers every SSE2 operation of the library: its rounding
// control would move the product of the amount by 10^places and the half
// added to it; flush-to-zero and denormals-are-zero would change amounts
// and products below 2^-1022; an unmasked exception would trap on the
// inexact product of nearly every amount, on an overflowing one and on a
// NaN. So it is set for the call, and restored whole, since its six flags
// are sticky and only a load of the saved value drops the library's. Loading
// MXCSR never traps, whatever flags and masks it holds.
//
// Windows hosts need this most (Delphi and VB6 programs run with
// exceptions unmasked, some hosts leave MXCSR rounding down or with
// flush-to-zero), but a native program may call fesetround(FE_UPWARD) or
// feenableexcept too, and the texts must not change with it: so on x86 and
// x64 every system switches MXCSR (LETRADO_FP_GUARD 1 of target.h). Other
// targets save the caller's whole environment with fegetenv and compute
// under the default one, FE_DFL_ENV (rounding to nearest, no trap), until
// fesetenv gives the caller's back (LETRADO_FP_GUARD 2); on WebAssembly,
// which has no other state, both calls do nothing (0).
#ifndef LETRADO_PLATFORM_FP_GUARD_H
#define LETRADO_PLATFORM_FP_GUARD_H

#include "platform/target.h"

#if LETRADO_FP_GUARD == 1

struct CallerFloatState {
  unsigned mxcsr;
};

CallerFloatState EnterLibraryFloatState() noexcept;
void RestoreCallerFloatState(const CallerFloatState& saved) noexcept;

#elif LETRADO_FP_GUARD == 2

#  include <cfenv>

struct CallerFloatState {
  std::fenv_t environment;
};

CallerFloatState EnterLibraryFloatState() noexcept;
void RestoreCallerFloatState(const CallerFloatState& saved) noexcept;

#else

struct CallerFloatState {};

inline CallerFloatState EnterLibraryFloatState() noexcept { return {}; }
inline void RestoreCallerFloatState(const CallerFloatState&) noexcept {}

#endif

#endif
