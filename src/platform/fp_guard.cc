// The switch of the floating-point state around each call that computes in
// doubles. On x86 and x64 it is MXCSR alone: the x87 stays as the caller
// has it, as the library runs no x87 instruction, so its state neither
// reaches nor is touched by a call.
#include "platform/fp_guard.h"

#if LETRADO_FP_GUARD == 2

CallerFloatState EnterLibraryFloatState() noexcept {
  CallerFloatState saved;
  std::fegetenv(&saved.environment);
  std::fesetenv(FE_DFL_ENV);
  return saved;
}

void RestoreCallerFloatState(const CallerFloatState& saved) noexcept {
  std::fesetenv(&saved.environment);
}

#elif LETRADO_FP_GUARD == 1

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
