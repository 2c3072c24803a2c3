// The plain reader the command is timed against (bench/command_bench.sh):
// reads standard input a line at a time with getline, parses each line's
// amount with strtod, and writes a fixed line of 46 bytes for it, about as
// long as the words of a cheque amount. What the command does beyond this
// (the exact decimal, the library call, the UTF-8 text) is its own cost.
#include <cstdio>
#include <cstdlib>

int main() {
  static const char Line[] = "dos mil trescientos cuarenta y cinco 67 / 100\n";
  static_assert(sizeof Line - 1 == 46, "the baseline writes 46 bytes a line");
  char* line = nullptr;
  std::size_t capacity = 0;
  double sum = 0.0;
  while (getline(&line, &capacity, stdin) > 0) {
    sum += std::strtod(line, nullptr);
    std::fwrite(Line, 1, sizeof Line - 1, stdout);
  }
  std::free(line);
  // The sum is used, so that no compiler drops the parsing.
  std::fprintf(stderr, sum < 0 ? "negative sum\n" : "");
  return 0;
}
