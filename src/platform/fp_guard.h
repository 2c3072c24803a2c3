// fp_guard.h - the floating-point state the library computes in, whatever
// state the host program left the processor in.
//
// EnterLibraryFloatState() saves the calling thread's x87 environment
// (control word and status flags) and MXCSR, then sets the x87 to double
// precision, rounding to nearest, every exception masked and no flag raised,
// and MXCSR to rounding to nearest, every exception masked, no flag raised,
// no flush-to-zero. The amount arithmetic then rounds as it does natively,
// and a NaN or an overflow raises a flag instead of a trap.
//
// RestoreCallerFloatState(saved) drops every flag the library's work raised
// and puts back the caller's control word, MXCSR and status flags exactly as
// they were, so that nothing pending fires in the caller afterwards.
//
//   const CallerFloatState caller = EnterLibraryFloatState();
//   ... compute ...
//   RestoreCallerFloatState(caller);
//
// Only Windows hosts on x86 and x64 need this (Delphi and VB6 programs run
// with x87 exceptions unmasked and 64-bit precision, DirectX switches the
// x87 to 24 bits, some hosts leave MXCSR at round-down). Elsewhere both
// calls do nothing.
#ifndef LETRADO_PLATFORM_FP_GUARD_H
#define LETRADO_PLATFORM_FP_GUARD_H

#if defined(_WIN32) && (defined(__i386__) || defined(__x86_64__))
#  define LETRADO_FP_GUARD 1
#else
#  define LETRADO_FP_GUARD 0
#endif

#if LETRADO_FP_GUARD

struct CallerFloatState {
  // The 28-byte image fnstenv writes: control word, status word, tag word
  // and the last instruction's pointers.
  unsigned char x87Environment[28];
  unsigned mxcsr;
};

CallerFloatState EnterLibraryFloatState() noexcept;
void RestoreCallerFloatState(const CallerFloatState& saved) noexcept;

#else

struct CallerFloatState {};

inline CallerFloatState EnterLibraryFloatState() noexcept { return {}; }
inline void RestoreCallerFloatState(const CallerFloatState&) noexcept {}

#endif

#endif
