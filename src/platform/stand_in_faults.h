// stand_in_faults.h - makes the native stand-in's GlobalAlloc or GlobalLock
// fail on request, so that tests can show what a call gives when its result
// block cannot be allocated or locked.
//
// FailStandInCall(call, n) makes the n-th call of `call` from now on (1 = the
// next) fail once: GlobalAlloc then gives a null handle without allocating,
// GlobalLock a null pointer without counting a lock. 0 cancels. The stand-in
// asks StandInCallFails(call) before it does its work.
//
// stand_in_faults.cc is linked into test programs only. The stand-in refers
// to StandInCallFails weakly and with hidden visibility, so in the shared
// library (and in any program without the test file) the reference is null
// and no call ever fails; nothing of this is exported.
// Example: FailStandInCall(StandInCall::GlobalLock, 1);
//          TranslateNumberToWords(1.0, 2) -> a zero-filled block.
#ifndef LETRADO_PLATFORM_STAND_IN_FAULTS_H
#define LETRADO_PLATFORM_STAND_IN_FAULTS_H

enum class StandInCall { GlobalAlloc, GlobalLock };

void FailStandInCall(StandInCall call, long n);

__attribute__((weak, visibility("hidden"))) bool StandInCallFails(StandInCall call);

#endif
