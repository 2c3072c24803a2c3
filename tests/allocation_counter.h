// allocation_counter.h - counts the C heap blocks alive in the test process,
// and can make one of the coming allocations fail.
//
// On glibc without a sanitizer the test binary puts its own malloc, calloc,
// realloc and free in front of the C library's (AllocationCounterWorks()
// then says true). LiveAllocations() is the number of blocks allocated and
// not yet freed, by any code in the process. FailAllocation(n) makes the
// n-th allocation from now on (1 = the next) return null, once; 0 cancels.
// Example: auto before = LiveAllocations(); HGLOBAL b = Call();
//          LiveAllocations() == before + 1 while only b is alive.
#ifndef LETRADO_TESTS_ALLOCATION_COUNTER_H
#define LETRADO_TESTS_ALLOCATION_COUNTER_H

#include <cstddef>

bool AllocationCounterWorks();
long LiveAllocations();
void FailAllocation(long n);

#endif
