// The x87 and SSE state switch around each call of the export (Windows on
// x86 and x64 only; see fp_guard.h).
#include "platform/fp_guard.h"

namespace {

// Precision control 10 (53-bit mantissa), rounding control 00 (nearest),
// the six exception masks set: Windows' own default.
constexpr unsigned short LibraryX87Control = 0x027F;
// Rounding to nearest, the six exception masks set, no flags, neither
// flush-to-zero nor denormals-are-zero.
constexpr unsigned LibraryMxcsr = 0x1F80;

}  // namespace

CallerFloatState EnterLibraryFloatState() noexcept {
  CallerFloatState saved;
  // fnstenv masks every x87 exception once it has stored the environment;
  // fnclex then starts the library's work with no flag raised, so the
  // caller's own flags come back only from the saved image.
  __asm__ __volatile__("fnstenv %0\n\tfnclex" : "=m"(saved.x87Environment) : : "memory");
  __asm__ __volatile__("stmxcsr %0" : "=m"(saved.mxcsr) : : "memory");
  const unsigned short control = LibraryX87Control;
  const unsigned mxcsr = LibraryMxcsr;
  __asm__ __volatile__("fldcw %0" : : "m"(control) : "memory");
  __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr) : "memory");
  return saved;
}

void RestoreCallerFloatState(const CallerFloatState& saved) noexcept {
  // Loading MXCSR never traps, even with an unmasked flag in it; it brings
  // back the caller's masks, rounding and flags and drops the library's.
  __asm__ __volatile__("ldmxcsr %0" : : "m"(saved.mxcsr) : "memory");
  // fnclex first, so that no flag the library raised is pending while the
  // caller's unmasked control word comes back; fldenv then restores the
  // caller's control word and status flags as they were.
  __asm__ __volatile__("fnclex\n\tfldenv %0" : : "m"(saved.x87Environment) : "memory");
}
