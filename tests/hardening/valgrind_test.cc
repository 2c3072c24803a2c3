// The native command under valgrind over a batch of many thousand lines:
// no memory error and no byte left allocated at exit, on the good path and
// on the path of bad lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "result_text.h"
#include "run_program.h"

namespace {

// Lines of amounts of every magnitude and sign, with and without places;
// every `badEvery`-th line cannot be read (0: none).
std::string Batch(int lines, int badEvery, std::string* expected) {
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> exponent(-3.0, 38.5);
  std::string input;
  for (int i = 1; i <= lines; ++i) {
    if (badEvery != 0 && i % badEvery == 0) {
      input += i % 2 ? "12,5\n" : "1e400\n";
      *expected += "\n";
      continue;
    }
    char amount[64];
    std::snprintf(amount, sizeof amount, "%.17g",
                  std::pow(10.0, exponent(random)) * (i % 3 ? 1 : -1));
    const int places = static_cast<int>(random() % 21);
    input += std::string(amount) + " " + std::to_string(places) + "\n";
    *expected += SpellUtf8(std::strtod(amount, nullptr), places) + "\n";
  }
  return input;
}

ProgramRun UnderValgrind(const std::string& input, const char* errorExit) {
  return RunProgram({LETRADO_VALGRIND, "-q", errorExit, "--leak-check=full",
                     "--show-leak-kinds=all", "--errors-for-leak-kinds=all", LETRADO_COMMAND},
                    Stdin::Bytes(input), std::chrono::minutes(4));
}

TEST(CommandUnderValgrind, ManyThousandGoodLines) {
  std::string expected;
  const std::string input = Batch(20000, 0, &expected);
  const ProgramRun run = UnderValgrind(input, "--error-exitcode=1");
  ASSERT_TRUE(run.exited && !run.timedOut) << run.Describe();
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "") << "valgrind or the command reported something";
  EXPECT_TRUE(run.output == expected) << "the answers differ from the library's";
}

TEST(CommandUnderValgrind, ManyThousandLinesWithBadOnes) {
  std::string expected;
  const std::string input = Batch(5000, 13, &expected);
  // The command itself exits 1 for the bad lines; valgrind's findings get a
  // status of their own.
  const ProgramRun run = UnderValgrind(input, "--error-exitcode=99");
  ASSERT_TRUE(run.exited && !run.timedOut) << run.Describe();
  EXPECT_EQ(run.status, 1) << run.errors.substr(0, 4000);
  EXPECT_EQ(run.errors.find("=="), std::string::npos) << run.errors.substr(0, 4000);
  EXPECT_TRUE(run.output == expected) << "the answers differ from the library's";
}

}  // namespace
