// The MXCSR switch around each call of the export, for the Windows DLL on
// x86 and x64 only. The x87 stays as the caller has it: the library runs no
// x87 instruction, so its state neither reaches nor is touched by a call.
#include "platform/fp_guard.h"

#if LETRADO_FP_GUARD

namespace {

// Rounding to nearest, the six exception masks set, no flags, neither
// flush-to-zero nor denormals-are-zero.
constexpr unsigned LibraryMxcsr = 0x1F80;

}  // namespace

CallerFloatState EnterLibraryFloatState() noexcept {
  CallerFloatState saved;
  const unsigned mxcsr = LibraryMxcsr;
  __asm__ __volatile__("stmxcsr %0\n\tldmxcsr %1" : "=m"(saved.mxcsr) : "m"(mxcsr) : "memory");
  return saved;
}

void RestoreCallerFloatState(const CallerFloatState& saved) noexcept {
  __asm__ __volatile__("ldmxcsr %0" : : "m"(saved.mxcsr) : "memory");
}

#endif
