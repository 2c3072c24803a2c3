// The inputs the fuzz target has found failing, and its seed corpus of edge
// amounts, checked as the fuzz target checks every input (result_check.h).
// A new finding becomes a row here, with the bits the fuzzer printed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "result_check.h"

namespace {

struct Finding {
  const char* what;
  std::uint64_t amountBits;
  int places;
};

double FromBits(std::uint64_t bits) {
  double amount;
  std::memcpy(&amount, &bits, sizeof amount);
  return amount;
}

TEST(FuzzFindings, EachFoundInputGivesASoundResult) {
  const Finding findings[] = {
      // About -5.5e303: thirteen groups cut with a rest far beyond 2^64 left,
      // which was converted to an integer before the group count was looked at.
      {"rest above thirteen groups", 0xff00001540150000u, 0},
  };
  for (const Finding& finding : findings) {
    std::string text;
    const char* problem = CheckResult(FromBits(finding.amountBits), finding.places, &text);
    EXPECT_EQ(problem, nullptr) << finding.what << ": " << problem << " in \"" << Utf8(text)
                                << "\"";
  }
}

TEST(FuzzFindings, EverySeedGivesASoundResult) {
  std::size_t seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LETRADO_FUZZ_SEEDS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    bytes.resize(12, '\0');
    double amount;
    int places;
    std::memcpy(&amount, bytes.data(), sizeof amount);
    std::memcpy(&places, bytes.data() + 8, sizeof places);
    std::string text;
    const char* problem = CheckResult(amount, places, &text);
    EXPECT_EQ(problem, nullptr) << entry.path().filename() << ": " << problem << " in \""
                                << Utf8(text) << "\"";
    ++seeds;
  }
  EXPECT_GT(seeds, 0u) << "no seeds in " << LETRADO_FUZZ_SEEDS;
}

TEST(FuzzFindings, TheCheckRefusesWhatIsWrong) {
  // The oracle itself, on texts that are each wrong in one way.
  struct Wrong {
    double amount;
    int places;
    const char* text;
  };
  const Wrong wrongs[] = {
      {12.5, 2, "doce 50 / 100 "},       // a blank too many
      {12.5, 2, "trece 50 / 100"},       // another number
      {12.5, 2, "doce 5 / 100"},         // too few digits
      {12.5, 2, "doce 49 / 100"},        // other digits
      {12.5, 0, "trece 0 / 1"},          // a fraction without places
      {-12.5, 2, "doce 50 / 100"},       // the sign missing
      {0.25, 2, "menos cero 25 / 100"},  // a sign where none belongs
      {1e6, 0, "un mill\xF3n\x01"},      // a byte no word has
      {1.0 / 0.0, 0, "un"},              // words for infinity
      {0.0, 2, "un 00 / 100"},           // zero not spelled "cero"
      {1e300, 0, "un"},                  // words beyond the scale words
      {0x1p70, 0, "un quintill\xF3n"},   // another large number
      {0.1, 20, "cero 10000000000000000001 / 100000000000000000000"},  // digits beyond 2^53
  };
  for (const Wrong& wrong : wrongs) {
    EXPECT_NE(result_check::CheckText(wrong.amount, wrong.places, wrong.text), nullptr)
        << "\"" << Utf8(wrong.text) << "\" passed for " << wrong.amount << " with " << wrong.places;
  }
}

}  // namespace
