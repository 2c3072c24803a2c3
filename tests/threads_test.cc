// Calls on several threads at once: each call works on its own locals and
// heap blocks, so every result on every thread is the text the same call
// gives on one thread alone.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "result_text.h"

namespace {

constexpr int ThreadCount = 8;
constexpr int CallsPerThread = 50000;

struct Call {
  double amount;
  int places;
  std::string expected;
};

// Amounts of every magnitude and sign, with places from below 0 to above
// 20, and the amounts that are not finite.
std::vector<Call> SingleThreadedResults() {
  std::vector<Call> calls;
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> exponent(-4.0, 42.0);
  for (int i = 0; i < 500; ++i) {
    const double magnitude = std::pow(10.0, exponent(random));
    const double amount = random() % 2 ? -magnitude : magnitude;
    const int places = static_cast<int>(random() % 25) - 2;
    calls.push_back({amount, places, ""});
  }
  const double inf = std::numeric_limits<double>::infinity();
  for (double amount : {0.0, -0.0, -0.4, -0.5, inf, -inf, std::nan("")}) {
    for (int places : {0, 2, LETRADO_MAX_PLACES}) calls.push_back({amount, places, ""});
  }
  for (Call& call : calls) call.expected = Spell(call.amount, call.places);
  return calls;
}

TEST(Threads, EveryResultIsTheSingleThreadedOne) {
  const std::vector<Call> calls = SingleThreadedResults();
  std::atomic<long> wrong{0};
  std::vector<std::string> firstWrong(ThreadCount);
  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t) {
    threads.emplace_back([&, t] {
      // Each thread walks the calls in its own order, so that different
      // amounts run side by side.
      std::mt19937 order(static_cast<unsigned>(t));
      for (int i = 0; i < CallsPerThread; ++i) {
        const Call& call = calls[order() % calls.size()];
        const std::string text = Spell(call.amount, call.places);
        if (text != call.expected) {
          if (wrong.fetch_add(1) == 0) {
            firstWrong[t] = std::to_string(call.amount) + " with " + std::to_string(call.places) +
                            " gave \"" + Utf8(text) + "\"";
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  for (int t = 0; t < ThreadCount; ++t) {
    EXPECT_TRUE(firstWrong[t].empty()) << "thread " << t << ": " << firstWrong[t];
  }
}

}  // namespace
