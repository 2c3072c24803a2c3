#include "platform/stand_in_faults.h"

#include <atomic>

namespace {

std::atomic<long> countdowns[2] = {};

std::atomic<long>& CountdownOf(StandInCall call) {
  return countdowns[call == StandInCall::GlobalAlloc ? 0 : 1];
}

}  // namespace

void FailStandInCall(StandInCall call, long n) { CountdownOf(call).store(n); }

bool StandInCallFails(StandInCall call) {
  std::atomic<long>& countdown = CountdownOf(call);
  // Only the call that takes the count from 1 to 0 fails; with no failure
  // asked for, the count stays at 0.
  long left = countdown.load();
  while (left > 0 && !countdown.compare_exchange_weak(left, left - 1)) {
  }
  return left == 1;
}
