// The cost of the numbers, ordinals and dates as a host sees them, beside
// SpellMoney on texts of comparable length and, for the dates, beside
// strftime, in one process:
//   number   SpellNumber of cheque amounts ("123456.78") against SpellMoney
//            of the same amounts in MXN, and of whole numbers against
//            SpellMoney's bare number (the very same texts);
//   ordinal  SpellOrdinal of 1..9999 against SpellMoney's bare number of
//            the same values;
//   date     SpellDate of the days of 1900..2099 against SpellMoney of the
//            MXN cheque amounts (texts of about the same length); and
//            LetradoSpellDateInto into a buffer against strftime with
//            "%d de <month> de %Y" from a table of the twelve Spanish
//            formats, into a buffer, from a struct tm already filled.
// Each block call is timed with the GlobalFree of its block. Natively it
// links libletrado_money.so (whose GlobalAlloc is libletrado's stand-in).
// The thread is pinned to one processor; each round times every pair in
// an order that turns from round to round; the result is the median over
// the rounds, in ns a call. Output: a row a pair,
//   pair<TAB>ours ns<TAB>ours bytes<TAB>other ns<TAB>other bytes<TAB>ours/other
// Usage: letrado_numbers_bench [rounds]
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "letrado_money.h"

namespace {

constexpr int Calls = 20000;

std::uint64_t seed = 20270104;
double Uniform() {
  seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(seed >> 11) * 0x1p-53;
}

using Clock = std::chrono::steady_clock;

struct Timed {
  const char* name;
  std::function<void(int)> call;  // the i-th call of the corpus
  double bytes;                   // the mean length of its texts
};

struct Pair {
  const char* name;
  Timed ours;
  Timed other;
};

double Time(const Timed& timed) {
  const auto start = Clock::now();
  for (int i = 0; i < Calls; ++i) timed.call(i);
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / Calls;
}

double MeanLength(const std::vector<std::string>& inputs,
                  const std::function<HGLOBAL(const char*)>& spell) {
  double total = 0;
  for (const std::string& input : inputs) {
    HGLOBAL block = spell(input.c_str());
    if (block == nullptr) {
      std::fprintf(stderr, "no text for %s\n", input.c_str());
      std::exit(1);
    }
    total += static_cast<double>(std::strlen(static_cast<const char*>(GlobalLock(block))));
    GlobalUnlock(block);
    GlobalFree(block);
  }
  return total / static_cast<double>(inputs.size());
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Pin() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &set)) {
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof set, &set);
        break;
      }
    }
  }
}

const char* const Formats[12] = {
    "%d de enero de %Y",   "%d de febrero de %Y",   "%d de marzo de %Y",
    "%d de abril de %Y",   "%d de mayo de %Y",      "%d de junio de %Y",
    "%d de julio de %Y",   "%d de agosto de %Y",    "%d de septiembre de %Y",
    "%d de octubre de %Y", "%d de noviembre de %Y", "%d de diciembre de %Y",
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  Pin();
  std::vector<std::string> amounts, wholes, ordinals, dates;
  std::vector<std::tm> days;
  for (int i = 0; i < Calls; ++i) {
    const double amount = std::pow(10.0, 9 * Uniform());  // 1 .. 10^9
    const long long cents = static_cast<long long>(amount * 100);
    char text[64];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    amounts.push_back(text);
    wholes.push_back(std::to_string(static_cast<long long>(std::pow(10.0, 9 * Uniform()))));
    ordinals.push_back(std::to_string(1 + static_cast<int>(Uniform() * LETRADO_ORDINAL_MAX)));
    // A day of 1900..2099: a day of the month that every month has, or the
    // month's end.
    std::tm day = {};
    day.tm_year = static_cast<int>(Uniform() * 200);
    day.tm_mon = static_cast<int>(Uniform() * 12);
    day.tm_mday = 1 + static_cast<int>(Uniform() * 28);
    days.push_back(day);
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.tm_year + 1900, day.tm_mon + 1,
                  day.tm_mday);
    dates.push_back(text);
  }
  char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
  const auto money = [&](const char* amount) { return SpellMoney(amount, "MXN", 0); };
  const auto bare = [&](const char* number) { return SpellMoney(number, "", 0); };
  const auto number = [&](const char* text) { return SpellNumber(text, 0); };
  const auto ordinal = [&](const char* text) { return SpellOrdinal(text, 0); };
  const auto date = [&](const char* text) { return SpellDate(text, 0); };
  double strftimeBytes = 0;
  for (const std::tm& day : days) {
    strftimeBytes +=
        static_cast<double>(std::strftime(buffer, sizeof buffer, Formats[day.tm_mon], &day));
  }
  strftimeBytes /= Calls;

  const auto blocks = [](const std::vector<std::string>& inputs,
                         HGLOBAL (*spell)(const char*, unsigned)) {
    return [&inputs, spell](int i) { GlobalFree(spell(inputs[i].c_str(), 0)); };
  };
  const std::vector<Pair> pairs = {
      {"SpellNumber vs SpellMoney, cheque amounts",
       {"SpellNumber", blocks(amounts, SpellNumber), MeanLength(amounts, number)},
       {"SpellMoney MXN", [&](int i) { GlobalFree(SpellMoney(amounts[i].c_str(), "MXN", 0)); },
        MeanLength(amounts, money)}},
      {"SpellNumber vs SpellMoney, whole numbers (the same texts)",
       {"SpellNumber", blocks(wholes, SpellNumber), MeanLength(wholes, number)},
       {"SpellMoney bare", [&](int i) { GlobalFree(SpellMoney(wholes[i].c_str(), "", 0)); },
        MeanLength(wholes, bare)}},
      {"SpellOrdinal vs SpellMoney, 1..9999",
       {"SpellOrdinal", blocks(ordinals, SpellOrdinal), MeanLength(ordinals, ordinal)},
       {"SpellMoney bare", [&](int i) { GlobalFree(SpellMoney(ordinals[i].c_str(), "", 0)); },
        MeanLength(ordinals, bare)}},
      {"SpellDate vs SpellMoney, days of 1900..2099 and cheque amounts",
       {"SpellDate", blocks(dates, SpellDate), MeanLength(dates, date)},
       {"SpellMoney MXN", [&](int i) { GlobalFree(SpellMoney(amounts[i].c_str(), "MXN", 0)); },
        MeanLength(amounts, money)}},
      {"LetradoSpellDateInto vs strftime, into a buffer",
       {"LetradoSpellDateInto",
        [&](int i) { LetradoSpellDateInto(buffer, sizeof buffer, dates[i].c_str(), 0); },
        MeanLength(dates, date)},
       {"strftime",
        [&](int i) { std::strftime(buffer, sizeof buffer, Formats[days[i].tm_mon], &days[i]); },
        strftimeBytes}},
  };
  std::vector<std::vector<double>> ours(pairs.size()), others(pairs.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      const std::size_t at = (k + static_cast<std::size_t>(round)) % pairs.size();
      if (round % 2 == 0) {
        ours[at].push_back(Time(pairs[at].ours));
        others[at].push_back(Time(pairs[at].other));
      } else {
        others[at].push_back(Time(pairs[at].other));
        ours[at].push_back(Time(pairs[at].ours));
      }
    }
  }
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const double o = Median(ours[k]);
    const double t = Median(others[k]);
    std::printf("%s\t%s\t%.1f\t%.0f\t%s\t%.1f\t%.0f\t%.2f\n", pairs[k].name, pairs[k].ours.name, o,
                pairs[k].ours.bytes, pairs[k].other.name, t, pairs[k].other.bytes, o / t);
  }
  return 0;
}
