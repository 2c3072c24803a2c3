// The MXCSR switch around each call of the export (Windows on x86 and x64
// only; see fp_guard.h for why the x87 is left as the caller has it).
#include "platform/fp_guard.h"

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
