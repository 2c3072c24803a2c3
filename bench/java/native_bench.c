/*
 * native_bench.c - the native call the JAR makes, timed alone: reads the
 * amounts (one a line) from the file it is given, then, in ROUNDS rounds,
 * makes each one's money line in MXN (UTF-8, no form) with
 * LetradoSpellMoneyInto, into a buffer of its own (the call the JAR makes),
 * and with SpellMoney, its block locked, read and freed (the call a C
 * program makes), and prints the fastest round of each in ns a call and
 * the total length of the texts, which the Java run prints too.
 *
 *   native_bench AMOUNTS ROUNDS
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <letrado_money.h>

static double Now(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec * 1e9 + (double)now.tv_nsec;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: native_bench AMOUNTS ROUNDS\n");
    return 2;
  }
  FILE *file = fopen(argv[1], "r");
  if (!file) return 1;
  size_t count = 0, room = 1024;
  char(*amounts)[40] = malloc(room * sizeof *amounts);
  while (amounts && fgets(amounts[count], sizeof amounts[count], file)) {
    amounts[count][strcspn(amounts[count], "\n")] = '\0';
    if (++count == room) amounts = realloc(amounts, (room *= 2) * sizeof *amounts);
  }
  fclose(file);
  if (!amounts || count == 0) return 1;
  int rounds = atoi(argv[2]);
  double best = 0;
  long long length = 0;
  for (int round = 0; round < rounds; ++round) {
    char text[LETRADO_MONEY_MAX_TEXT_SIZE];
    length = 0;
    double started = Now();
    for (size_t i = 0; i < count; ++i) {
      int written = LetradoSpellMoneyInto(text, (int)sizeof text, amounts[i], "MXN",
                                          LETRADO_MONEY_UTF8, NULL);
      if (written < 0) return 1;
      length += written;
    }
    double took = (Now() - started) / (double)count;
    if (round == 0 || took < best) best = took;
  }
  printf("native LetradoSpellMoneyInto\t%.1f ns\t%lld bytes\n", best, length);
  for (int round = 0; round < rounds; ++round) {
    length = 0;
    double started = Now();
    for (size_t i = 0; i < count; ++i) {
      HGLOBAL block = SpellMoney(amounts[i], "MXN", LETRADO_MONEY_UTF8);
      if (!block) return 1;
      const char *text = GlobalLock(block);
      length += (long long)strlen(text);
      GlobalUnlock(block);
      GlobalFree(block);
    }
    double took = (Now() - started) / (double)count;
    if (round == 0 || took < best) best = took;
  }
  printf("native SpellMoney\t%.1f ns\t%lld bytes\n", best, length);
  free(amounts);
  return 0;
}
