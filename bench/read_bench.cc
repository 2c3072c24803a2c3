// The cost of reading an amount line back beside the cost of spelling it,
// on cheque amounts, in one process, natively (linking
// libletrado_money.so as a host does):
//   spell  SpellMoney(amount text, currency, options), then GlobalFree;
//   into   LetradoSpellMoneyInto of the same line into a buffer;
//   read   LetradoReadMoney of that line back to its amount;
//   check  LetradoCheckMoney of the amount against the line.
// The corpora are the money benchmark's: cheque amounts (log-uniform from
// 1.00 to 10^9, two places, as text) with MXN and no option, with EUR and
// the cents in words, and with USD in upper case and UTF-8; and the core
// form of the same amounts (LetradoSpellDecimalInto at 2 places, read with
// LETRADO_READ_CORE). The thread is pinned to one processor; each round
// times every call on every corpus, in an order that turns from round to
// round; the result is the median over the rounds, in ns a call.
// Output: a Markdown table, a row a corpus.
// Usage: letrado_read_bench [rounds]
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "letrado_money.h"

namespace {

constexpr int CallsPerCorpus = 20000;

struct Corpus {
  const char* name;
  const char* currency;  // "" for the core form
  unsigned options;
  std::vector<std::string> amounts;
  std::vector<std::string> texts;
};

std::uint64_t seed = 20261224;
double Uniform() {
  seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(seed >> 11) * 0x1p-53;
}

bool IsCore(const Corpus& corpus) { return corpus.currency[0] == '\0'; }

int SpellInto(const Corpus& corpus, const std::string& amount, char* text, int size) {
  return IsCore(corpus) ? LetradoSpellDecimalInto(text, size, amount.c_str(), 2)
                        : LetradoSpellMoneyInto(text, size, amount.c_str(), corpus.currency,
                                                corpus.options, nullptr);
}

unsigned ReadOptions(const Corpus& corpus) {
  return IsCore(corpus) ? LETRADO_READ_CORE : corpus.options & LETRADO_MONEY_UTF8;
}

Corpus Make(const char* name, const char* currency, unsigned options) {
  Corpus corpus{name, currency, options, {}, {}};
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  char read[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  for (int i = 0; i < CallsPerCorpus; ++i) {
    const double amount = std::pow(10.0, 9 * Uniform());  // 1 .. 10^9
    const long long cents = static_cast<long long>(amount * 100);
    char figures[32];
    std::snprintf(figures, sizeof figures, "%lld.%02lld", cents / 100, cents % 100);
    if (SpellInto(corpus, figures, text, sizeof text) <= 0 ||
        LetradoReadMoney(read, sizeof read, text, currency, ReadOptions(corpus), nullptr) <= 0 ||
        std::strcmp(read, figures) != 0) {
      std::fprintf(stderr, "%s does not read back from \"%s\"\n", figures, text);
      std::exit(1);
    }
    corpus.amounts.push_back(figures);
    corpus.texts.push_back(text);
  }
  return corpus;
}

using Clock = std::chrono::steady_clock;

double PerCall(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / CallsPerCorpus;
}

double Spell(const Corpus& corpus) {
  return PerCall([&] {
    for (const std::string& amount : corpus.amounts) {
      GlobalFree(IsCore(corpus) ? SpellDecimal(amount.c_str(), 2)
                                : SpellMoney(amount.c_str(), corpus.currency, corpus.options));
    }
  });
}

double Into(const Corpus& corpus) {
  return PerCall([&] {
    char text[LETRADO_MONEY_MAX_TEXT_SIZE];
    for (const std::string& amount : corpus.amounts) SpellInto(corpus, amount, text, sizeof text);
  });
}

double Read(const Corpus& corpus) {
  return PerCall([&] {
    char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
    const unsigned options = ReadOptions(corpus);
    for (const std::string& text : corpus.texts) {
      LetradoReadMoney(amount, sizeof amount, text.c_str(), corpus.currency, options, nullptr);
    }
  });
}

double Check(const Corpus& corpus) {
  return PerCall([&] {
    const unsigned options = ReadOptions(corpus);
    for (std::size_t i = 0; i < corpus.texts.size(); ++i) {
      LetradoCheckMoney(corpus.amounts[i].c_str(), corpus.currency, corpus.texts[i].c_str(),
                        options);
    }
  });
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Pin() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set)) {
      CPU_ZERO(&set);
      CPU_SET(cpu, &set);
      sched_setaffinity(0, sizeof set, &set);
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  Pin();
  std::vector<Corpus> corpora;
  corpora.push_back(Make("MXN", "MXN", 0));
  corpora.push_back(Make("EUR, cents in words", "EUR", LETRADO_MONEY_CENTS_WORDS));
  corpora.push_back(
      Make("USD, upper case, UTF-8", "USD", LETRADO_MONEY_UPPER | LETRADO_MONEY_UTF8));
  corpora.push_back(Make("core form, 2 places", "", 0));
  double (*const calls[])(const Corpus&) = {Spell, Into, Read, Check};
  constexpr int CallCount = sizeof calls / sizeof calls[0];
  std::vector<std::vector<std::vector<double>>> times(corpora.size(),
                                                      std::vector<std::vector<double>>(CallCount));
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t c = 0; c < corpora.size(); ++c) {
      for (int k = 0; k < CallCount; ++k) {
        const int call = (k + round) % CallCount;
        times[c][call].push_back(calls[call](corpora[c]));
      }
    }
  }
  std::printf(
      "| corpus | spell (block) ns | spell into ns | read ns | read / spell | "
      "read / into | check ns |\n|---|---|---|---|---|---|---|\n");
  for (std::size_t c = 0; c < corpora.size(); ++c) {
    const double spell = Median(times[c][0]);
    const double into = Median(times[c][1]);
    const double read = Median(times[c][2]);
    const double check = Median(times[c][3]);
    std::printf("| %s | %.1f | %.1f | %.1f | %.2f | %.2f | %.1f |\n", corpora[c].name, spell, into,
                read, read / spell, read / into, check);
  }
  return 0;
}
