// The built command names exactly the decimal that was typed, rounded half
// up to its places, or, when it is 10^39 or more once rounded, refuses it
// with an empty line, a message and exit 1.
// The words are read back into digits by the tests' own reader, and the
// rounded decimal is worked out here on digit strings, apart from the
// command's code.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "hardening/run_program.h"
#include "letrado_money.h"
#include "spoken_number.h"

namespace {

// The typed amount's digits, rounded half up at `places`: the whole number
// of units of 10^-places, without leading zeros ("0" for none).
std::string RoundedUnits(const std::string& integral, std::string fraction, int places) {
  fraction.resize(static_cast<std::size_t>(places) + 1, '0');
  std::string units = integral + fraction.substr(0, static_cast<std::size_t>(places));
  if (fraction[static_cast<std::size_t>(places)] >= '5') {
    std::size_t at = units.size();
    while (at > 0 && units[at - 1] == '9') units[--at] = '0';
    if (at == 0) {
      units.insert(units.begin(), '1');
    } else {
      ++units[at - 1];
    }
  }
  const std::size_t first = units.find_first_not_of('0');
  return first == std::string::npos ? "0" : units.substr(first);
}

// What a text of the command names: its sign and the whole number of units
// of 10^-places ("menos un 05 / 100" is negative, 105), or false when the
// text is not the words of an amount with that many places.
bool NamedUnits(std::string text, int places, bool* negative, std::string* units) {
  *negative = text.rfind("menos ", 0) == 0;
  if (*negative) text.erase(0, 6);
  std::string fraction;
  if (places > 0) {
    const std::string denominator = " / 1" + std::string(static_cast<std::size_t>(places), '0');
    const std::size_t over = text.size() - std::min(text.size(), denominator.size());
    if (text.compare(over, std::string::npos, denominator) != 0) return false;
    const std::size_t blank = text.rfind(' ', over - 1);
    if (blank == std::string::npos) return false;
    fraction = text.substr(blank + 1, over - blank - 1);
    if (fraction.size() != static_cast<std::size_t>(places)) return false;
    text.erase(blank);
  }
  std::string integral;
  if (text == "cero") {
    integral = "0";
  } else if (!spoken::ReadSpokenDecimal(text, integral)) {
    return false;
  }
  *units = RoundedUnits(integral, fraction, places);
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

ProgramRun RunCommand(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::vector<std::string> argv = {LETRADO_COMMAND};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunProgram(argv, Stdin::Bytes(input), std::chrono::seconds(120));
}

// The library's cause for 10^39 or more, as the command names it.
const std::string TooLarge = std::string(LetradoCauseName(LETRADO_CAUSE_TOO_LARGE)) + " (" +
                             LetradoCauseText(LETRADO_CAUSE_TOO_LARGE) + ")";

// Amounts that the nearest double would spell as another amount, or not
// at all.
TEST(TypedAmount, IsSpelledAsTypedOrRefused) {
  const struct {
    const char* amount;
    int places;
    const char* units;    // what the words must name, or nullptr: refused
    std::string message;  // for a refusal, what the message must say
  } rows[] = {
      {"0.285", 2, "29", ""},
      {"1.005", 2, "101", ""},
      {"-1.005", 2, "101", ""},
      {"0.125", 2, "13", ""},
      {"2.675", 2, "268", ""},
      {"1.15", 1, "12", ""},
      {"28.5e-2", 2, "29", ""},
      {"0.0000285e4", 2, "29", ""},
      {"99999999999999.99", 2, "9999999999999999", ""},
      {"12345678901234567.89", 2, "1234567890123456789", ""},
      // 2^53 + 1, which no double holds.
      {"9007199254740993", 0, "9007199254740993", ""},
      // 2^52 + 1 is a double, but the core's "+ 0.5" in doubles ties to even.
      {"4503599627370497", 0, "4503599627370497", ""},
      {"1e39", 0, nullptr, TooLarge},
      {"999999999999999999999999999999999999999.5", 0, nullptr, TooLarge},
      // Fifteen digits down to the last place are always named exactly.
      {"9999999999999.99", 2, "999999999999999", ""},
      {"999999999999999", 0, "999999999999999", ""},
      {"0.00000999999999999999", 20, "999999999999999", ""},
      {"-9999999999999.995", 2, "1000000000000000", ""},
      {"1e15", 0, "1000000000000000", ""},
      {"1e22", 0, "10000000000000000000000", ""},
      {"0.1", 20, "10000000000000000000", ""},
      {"1", 20, "100000000000000000000", ""},
      {"1.005", 20, "100500000000000000000", ""},
      {"999999999999999999999999999999999999999.995", 2, nullptr, TooLarge},
      {"999999999999999999999999999999999999999.994", 2,
       "99999999999999999999999999999999999999999", ""},
  };
  for (const auto& row : rows) {
    const std::string name = std::string(row.amount) + " " + std::to_string(row.places);
    const ProgramRun run = RunCommand({"--", row.amount, std::to_string(row.places)});
    ASSERT_TRUE(run.exited) << name << ": " << run.Describe();
    if (row.units != nullptr) {
      EXPECT_EQ(run.status, 0) << name << ": " << run.errors;
      EXPECT_EQ(run.errors, "") << name;
      const std::vector<std::string> lines = Lines(run.output);
      ASSERT_EQ(lines.size(), 1u) << name;
      bool negative = false;
      std::string units;
      EXPECT_TRUE(NamedUnits(lines[0], row.places, &negative, &units)) << name << ": " << lines[0];
      EXPECT_EQ(units, row.units) << name << ": " << lines[0];
      EXPECT_EQ(negative, row.amount[0] == '-') << name << ": " << lines[0];
    } else {
      EXPECT_EQ(run.status, 1) << name;
      EXPECT_EQ(run.output, "\n") << name;
      EXPECT_NE(run.errors.find(row.message), std::string::npos) << name << ": " << run.errors;
      EXPECT_EQ(run.errors.rfind("letrado: \"" + std::string(row.amount) + "\": ", 0), 0u)
          << name << ": " << run.errors;
    }
  }
}

// A hexadecimal literal is the double itself, spelled by the library's own
// steps: what a host passing that double gets, even where that is not the
// decimal a person would read in it.
TEST(TypedAmount, AHexadecimalLiteralKeepsTheLibrarysSteps) {
  const ProgramRun nearest = RunCommand({"0x1.23d70a3d70a3dp-2", "2"});  // the double nearest 0.285
  EXPECT_EQ(nearest.output, "cero 28 / 100\n") << nearest.errors;
  const ProgramRun large = RunCommand({"0x1p53", "0"});
  EXPECT_EQ(large.status, 0) << large.errors;
  std::string digits;
  ASSERT_TRUE(spoken::ReadSpokenDecimal(Lines(large.output).at(0), digits)) << large.output;
  EXPECT_EQ(digits, "9007199254740992");
}

struct TypedLine {
  std::string text;
  bool negative = false;
  bool zero = false;  // every typed digit is 0
  int places = 0;
  std::string units;  // the rounded decimal in units of 10^-places
};

std::string RandomDigits(std::mt19937_64& random, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// Random decimal amounts of every length, places and way of writing:
// cheque amounts, long fractions, halves exactly at the rounding digit,
// integral parts up to 40 digits, exponents and leading zeros.
TypedLine RandomLine(std::mt19937_64& random) {
  TypedLine line;
  const int shape = static_cast<int>(random() % 4);
  std::string integral, fraction;
  if (shape == 0) {
    // A cheque or invoice amount.
    line.places = static_cast<int>(random() % 5);
    integral = RandomDigits(random, static_cast<int>(random() % 13));
    fraction = RandomDigits(random, static_cast<int>(random() % (line.places + 3)));
  } else {
    line.places = static_cast<int>(random() % 21);
    integral = RandomDigits(random, static_cast<int>(random() % 41));
    fraction = RandomDigits(random, static_cast<int>(random() % 24));
  }
  if (shape == 1) {
    // A half exactly at the digit that rounds.
    fraction = RandomDigits(random, line.places) + "5" +
               std::string(static_cast<std::size_t>(random() % 3), '0');
  }
  if (integral.empty() && fraction.empty()) integral = "0";
  line.negative = random() % 3 == 0;
  line.zero = (integral + fraction).find_first_not_of('0') == std::string::npos;
  line.units = RoundedUnits(integral, fraction, line.places);

  std::string amount;
  if (random() % 4 == 0) {
    // The same value with its point moved into an exponent.
    const int shift = static_cast<int>(random() % 7) - 3;
    std::string digits = integral + fraction;
    long long exponent = -static_cast<long long>(fraction.size());
    if (shift > 0) {
      digits += std::string(static_cast<std::size_t>(shift), '0');
      exponent -= shift;
    }
    amount = (digits.empty() ? "0" : digits) + "e" + std::to_string(exponent);
  } else {
    if (random() % 8 == 0) integral = "00" + integral;
    amount = integral + (fraction.empty() && random() % 2 ? "" : "." + fraction);
    if (amount == ".") amount = "0";
  }
  line.text = (line.negative ? "-" : (random() % 8 == 0 ? "+" : "")) + amount + " " +
              std::to_string(line.places);
  return line;
}

// Two million random decimal amounts through batch mode: every line is
// named exactly, whatever its length, or, when it is 10^39 or more once
// rounded, refused with the library's cause.
TEST(TypedAmount, EveryRandomDecimalIsNamedExactlyOrRefused) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  constexpr int Batches = 1;
#else
  constexpr int Batches = 8;
#endif
  constexpr int LinesPerBatch = 250000;
  std::mt19937_64 random(19);
  long long named = 0, namedLong = 0, refusedLarge = 0;
  for (int batch = 0; batch < Batches; ++batch) {
    std::vector<TypedLine> lines;
    std::string input;
    for (int i = 0; i < LinesPerBatch; ++i) {
      lines.push_back(RandomLine(random));
      input += lines.back().text + "\n";
    }
    const ProgramRun run = RunCommand({}, input);
    ASSERT_TRUE(run.exited) << run.Describe();
    const std::vector<std::string> output = Lines(run.output);
    ASSERT_EQ(output.size(), lines.size());
    std::map<long long, std::string> messages;
    for (const std::string& message : Lines(run.errors)) {
      long long number = 0;
      ASSERT_EQ(std::sscanf(message.c_str(), "letrado: line %lld:", &number), 1) << message;
      messages[number] = message;
    }
    int failures = 0;
    for (std::size_t i = 0; i < lines.size() && failures < 10; ++i) {
      const TypedLine& line = lines[i];
      const auto message = messages.find(static_cast<long long>(i) + 1);
      if (!output[i].empty()) {
        bool negative = false;
        std::string units;
        const bool read = NamedUnits(output[i], line.places, &negative, &units);
        const bool signShown = line.negative && !line.zero && (units != "0" || line.places > 0);
        if (!read || units != line.units || negative != signShown || message != messages.end()) {
          ADD_FAILURE() << "\"" << line.text << "\" gave \"" << output[i] << "\", not "
                        << line.units << " units";
          ++failures;
        }
        ++named;
        if (line.units.size() > 15) ++namedLong;
        continue;
      }
      const std::string cause = message == messages.end() ? "" : message->second;
      const bool tooLarge = cause.find(TooLarge) != std::string::npos;
      // A refusal needs an integral part of more than 39 digits.
      const bool fair = tooLarge && line.units.size() > 39u + line.places;
      if (!fair) {
        ADD_FAILURE() << "\"" << line.text << "\" (" << line.units << " units) refused: " << cause;
        ++failures;
      }
      ++refusedLarge;
    }
    EXPECT_EQ(run.status, messages.empty() ? 0 : 1);
  }
  std::printf(
      "named %lld (%lld of more than 15 digits, beyond a double), refused %lld as 10^39 "
      "or more\n",
      named, namedLong, refusedLarge);
  // Each kind of answer was met, or the run proved little.
  EXPECT_GT(namedLong, 0);
  EXPECT_GT(refusedLarge, 0);
}

}  // namespace
