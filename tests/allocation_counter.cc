/*
 * Defines the C allocation functions over glibc's own when no sanitizer is in use; elsewhere the
 * control functions are inert stubs. Allocating calls consult a shared countdown before reaching
 * the library, and a second atomic tracks live blocks.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

// Calling plain malloc from the replacements would re-enter them.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
extern "C" void __libc_free(void*);

namespace {

std::atomic<long> live{0};
std::atomic<long> countdown{0};

bool ShouldFail() {
  if (countdown.load(std::memory_order_relaxed) == 0) return false;
  // fetch_sub returns the old value: from 2, the first call sees 2 and passes, the second sees 1
  // and fails, leaving 0, which is idle.
  return countdown.fetch_sub(1) == 1;
}

void* Counted(void* block) {
  if (block != nullptr) live.fetch_add(1, std::memory_order_relaxed);
  return block;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return ShouldFail() ? nullptr : Counted(__libc_malloc(size)); }

void* calloc(std::size_t count, std::size_t size) {
  return ShouldFail() ? nullptr : Counted(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) {
  // Delegating makes malloc do the counting and the single countdown step.
  if (block == nullptr) return malloc(size);
  if (ShouldFail()) return nullptr;
  void* moved = __libc_realloc(block, size);
  // glibc frees the block for size 0; after any other null result the old block is still alive.
  if (moved == nullptr && size == 0) live.fetch_sub(1, std::memory_order_relaxed);
  return moved;
}

void free(void* block) {
  if (block == nullptr) return;
  live.fetch_sub(1, std::memory_order_relaxed);
  __libc_free(block);
}

}  // extern "C"

bool AllocationCounterWorks() { return true; }
long LiveAllocations() { return live.load(); }
void FailAllocation(long n) { countdown.store(n); }

#else

bool AllocationCounterWorks() { return false; }
long LiveAllocations() { return 0; }
void FailAllocation(long) {}

#endif
