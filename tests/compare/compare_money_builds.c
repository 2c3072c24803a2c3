/*
 * compare_money_builds - calls two builds of letrado_money with the same
 * million or so varied arguments and counts the results that differ in any
 * byte, for every call an older build has: SpellMoney, SpellMoneyDouble,
 * SpellMoneyForm, SpellMoneyDoubleForm, ChequeLines (the handle, the
 * block's size and every byte), their cause and buffer calls, the core
 * form's (LetradoCoreCause, LetradoSpellInto), and the lists and names
 * (LetradoCauseName and LetradoCauseText of the older build's codes,
 * LetradoMoneyCurrencies, LetradoMoneyFormNames, LetradoMoneyNamedForm).
 *
 * A difference the changelog documents is counted apart, by its reason,
 * and is not a failure:
 *   places-range   LetradoSpellInto with places outside 0..20
 *   form-name      a form with no '{', now a named form's name in any case
 *   letter-case    the options capitalize (128) and title (256), and the
 *                  forms' fields written capitalized ({Words}, {NOUN}, ...)
 *   and named forms added after the old ones in LetradoMoneyFormNames.
 * Every other difference is one.
 *
 * The arguments come from a fixed-seed generator, the same on every
 * platform: amounts as text (digits of every length, signs, fractions,
 * leading zeros, the edges of rounding and of 10^39, and text that is not
 * an amount), doubles (any bit pattern, cents, whole numbers, halves),
 * every currency and a few that are not, any options, the named forms, forms
 * of our own and broken ones, and cheque layouts of the texts.
 *
 * Usage: compare_money_builds OLD-LIBRARY NEW-LIBRARY [CALLS] (default 1000000)
 * Natively each library is loaded in a namespace of its own (dlmopen), so
 * that each finds its own libletrado.so; for Windows the two DLLs must have
 * different file names. Exit status 0 when no call differs but as
 * documented.
 */
#if !defined(_WIN32)
#  define _GNU_SOURCE
#endif
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32)
#  include <windows.h>
/* Every function pointer type below carries this calling convention. It has to match the DLL's
   exports, since a mismatch on 32-bit Windows would unbalance the stack. */
#  define CALL WINAPI
#else
#  include <dlfcn.h>
typedef void *HGLOBAL;
#  define CALL
#endif

/* A symbol lookup returns a bare address, so the compiler cannot check these types against the
   libraries. A parameter changed there has to be changed here by hand. */
typedef HGLOBAL(CALL *SpellMoneyFunction)(const char *, const char *, unsigned);
typedef HGLOBAL(CALL *SpellMoneyDoubleFunction)(double, const char *, unsigned);
typedef HGLOBAL(CALL *SpellMoneyFormFunction)(const char *, const char *, unsigned, const char *);
typedef HGLOBAL(CALL *SpellMoneyDoubleFormFunction)(double, const char *, unsigned, const char *);
typedef HGLOBAL(CALL *ChequeLinesFunction)(const char *, unsigned, int, int, int, int);
typedef int(CALL *MoneyCauseFunction)(const char *, const char *, unsigned, const char *);
typedef int(CALL *MoneyDoubleCauseFunction)(double, const char *, unsigned, const char *);
typedef int(CALL *CoreCauseFunction)(double, int);
typedef int(CALL *ChequeCauseFunction)(const char *, unsigned, int, int, int, int);
typedef const char *(CALL *NameFunction)(int);
typedef const char *(CALL *ListFunction)(void);
typedef const char *(CALL *NamedFormFunction)(const char *);
/* The calls that fill a caller's buffer take the buffer and its capacity first, then the same
   arguments as the calls that return a block. */
typedef int(CALL *MoneyIntoFunction)(char *, int, const char *, const char *, unsigned,
                                     const char *);
typedef int(CALL *MoneyDoubleIntoFunction)(char *, int, double, const char *, unsigned,
                                           const char *);
typedef int(CALL *CoreIntoFunction)(char *, int, double, int);
typedef int(CALL *ChequeIntoFunction)(char *, int, const char *, unsigned, int, int, int, int);
typedef void *(CALL *LockFunction)(HGLOBAL);
typedef size_t(CALL *SizeFunction)(HGLOBAL);
typedef HGLOBAL(CALL *FreeFunction)(HGLOBAL);

/* One loaded build. The path is borrowed from the caller, and the function pointers may be used
   only after Load has returned 1, which means that none of them is null. */
struct Library {
  const char *path;
  SpellMoneyFunction spellMoney;
  SpellMoneyDoubleFunction spellMoneyDouble;
  SpellMoneyFormFunction spellMoneyForm;
  SpellMoneyDoubleFormFunction spellMoneyDoubleForm;
  ChequeLinesFunction chequeLines;
  MoneyCauseFunction moneyCause;
  MoneyDoubleCauseFunction moneyDoubleCause;
  CoreCauseFunction coreCause;
  ChequeCauseFunction chequeCause;
  NameFunction causeName, causeText;
  ListFunction currencies, formNames;
  NamedFormFunction namedForm;
  MoneyIntoFunction moneyInto;
  MoneyDoubleIntoFunction moneyDoubleInto;
  CoreIntoFunction coreInto;
  ChequeIntoFunction chequeInto;
  /* Natively these come from the loaded build itself, on Windows from kernel32, so a block goes
     back to the allocator that made it. */
  LockFunction lock;
  SizeFunction size;
  FreeFunction free;
};

/* Gives null for a name the module does not export; FIND turns that into the name to report. */
static void *Find(void *module, const char *name) {
#if defined(_WIN32)
  return (void *)(intptr_t)GetProcAddress((HMODULE)module, name);
#else
  return dlsym(module, name);
#endif
}

/* Relies on the locals library, module and missing of the function that uses it. The address is
   stored through a void pointer because C has no portable cast from an object pointer to a
   function pointer. The first name not found is kept and later ones do not replace it. */
#define FIND(field, name)                                          \
  do {                                                             \
    *(void **)&library->field = Find(module, name);                \
    if (library->field == NULL && missing == NULL) missing = name; \
  } while (0)

/* Returns 1 only when every function was found, otherwise prints why and returns 0. The module is
   not unloaded, so the pointers stay valid until the program ends. */
static int Load(struct Library *library, const char *path) {
  library->path = path;
#if defined(_WIN32)
  void *module = (void *)LoadLibraryA(path);
  void *memory = (void *)GetModuleHandleA("kernel32.dll");
#else
  /* RTLD_NOW resolves the library's own symbols here, so an unresolved one fails the load instead
     of stopping a call halfway through the run. */
  void *module = dlmopen(LM_ID_NEWLM, path, RTLD_NOW | RTLD_LOCAL);
  /* A lookup through this handle also searches the libraries it depends on, so the memory calls
     may live in either. */
  void *memory = module;
#endif
  if (module == NULL || memory == NULL) {
    fprintf(stderr, "cannot load %s\n", path);
    return 0;
  }
  const char *missing = NULL;
  FIND(spellMoney, "SpellMoney");
  FIND(spellMoneyDouble, "SpellMoneyDouble");
  FIND(spellMoneyForm, "SpellMoneyForm");
  FIND(spellMoneyDoubleForm, "SpellMoneyDoubleForm");
  FIND(chequeLines, "ChequeLines");
  FIND(moneyCause, "LetradoMoneyCause");
  FIND(moneyDoubleCause, "LetradoMoneyDoubleCause");
  FIND(coreCause, "LetradoCoreCause");
  FIND(chequeCause, "LetradoChequeLinesCause");
  FIND(causeName, "LetradoCauseName");
  FIND(causeText, "LetradoCauseText");
  FIND(currencies, "LetradoMoneyCurrencies");
  FIND(formNames, "LetradoMoneyFormNames");
  FIND(namedForm, "LetradoMoneyNamedForm");
  FIND(moneyInto, "LetradoSpellMoneyInto");
  FIND(moneyDoubleInto, "LetradoSpellMoneyDoubleInto");
  FIND(coreInto, "LetradoSpellInto");
  FIND(chequeInto, "LetradoChequeLinesInto");
  /* FIND looks names up in whatever module holds at that moment, so the memory calls have to come
     after the library's own functions. */
  module = memory;
  FIND(lock, "GlobalLock");
  FIND(size, "GlobalSize");
  FIND(free, "GlobalFree");
  if (missing != NULL) fprintf(stderr, "%s has no %s\n", path, missing);
  return missing == NULL;
}

/* ---- one result as bytes ------------------------------------------------ */

struct Text {
  char bytes[4096];
  /* Bytes in use, at most the size of the array. What lies past it is left over from earlier calls
     and must not be compared. */
  size_t length;
};

/* Appends, cutting off what does not fit: with 4090 bytes in use, 10 more add only 6. As the
   length never passes the capacity, the subtraction cannot wrap below zero. */
static void Put(struct Text *text, const void *bytes, size_t length) {
  if (text->length + length > sizeof text->bytes) length = sizeof text->bytes - text->length;
  memcpy(text->bytes + text->length, bytes, length);
  text->length += length;
}

/* The bar ends the field, so 1 then 23 gives "1\|23\|" and cannot be mistaken for 12 then 3. A
   64-bit number takes at most 20 characters, so the 32 bytes are enough; the terminator is not
   copied. */
static void PutNumber(struct Text *text, long number) {
  char digits[32];
  Put(text, digits, (size_t)snprintf(digits, sizeof digits, "%ld|", number));
}

/* Needs a terminated string, or null, which is written as a word of its own so that it differs
   from an empty string. */
static void PutString(struct Text *text, const char *string) {
  if (string == NULL) {
    Put(text, "NULL|", 5);
    return;
  }
  Put(text, string, strlen(string));
  Put(text, "|", 1);
}

/* The block whole: its size and every byte; null as "NULL". */
static void PutBlock(struct Text *text, const struct Library *library, HGLOBAL block) {
  if (block == NULL) {
    Put(text, "NULL|", 5);
    return;
  }
  const size_t size = library->size(block);
  const char *bytes = library->lock(block);
  /* The size goes in ahead of the bytes, so blocks that hold the same text but differ in size
     still count as different. */
  PutNumber(text, (long)size);
  /* A block that cannot be locked leaves its size and an empty field, and is still released below. */
  if (bytes != NULL) Put(text, bytes, size);
  Put(text, "|", 1);
#if defined(_WIN32)
  GlobalUnlock(block);
#endif
  library->free(block);
}

/* Takes the buffer as a pointer and reads it only here, after the call that filled it has
   returned, so callers may make that call within the argument list. Bytes after the terminator are
   not compared. */
static void PutBuffer(struct Text *text, int written, const char *buffer) {
  PutNumber(text, written);
  PutString(text, buffer);
}

/* ---- the arguments ------------------------------------------------------- */

static uint64_t state = 0x6D6F6E657931ULL;

/* Every draw moves the one shared state on, with unsigned arithmetic that wraps alike on every
   platform. Adding, dropping or reordering a draw therefore changes all the arguments after it. */
static uint64_t Next(void) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

/* Gives 0 to n - 1; n must not be zero, as it is a divisor. */
static uint64_t Below(uint64_t n) { return Next() % n; }

/* The null at the end is one of the values to draw, not an end mark: CURRENCY_COUNT includes it,
   so the calls also see a null currency. */
static const char *const Currencies[] = {"",    "MXN", "USD", "EUR", "ARS", "COP", "CLP", "PEN",
                                         "GBP", "UYU", "BOB", "PYG", "GTQ", "CRC", "DOP", "CUP",
                                         "VES", "NIO", "HNL", "PAB", "VED", "mxn", "XXX", NULL};
#define CURRENCY_COUNT (sizeof Currencies / sizeof Currencies[0])

/* The null and the empty form have to stay the first two: main draws from just those entries three
   times in four. */
static const char *const Forms[] = {
    NULL,
    "",
    "{words} {noun} {cents}/100",
    "{words} {noun} {cents}/100 M.N.",
    "{words} {noun} {cents}/100 M.E.",
    "{words} {noun} con {cents}/100",
    "{words} con {cents}/100 {noun}",
    "{words} {noun}[ con {cents}/100] M/CTE",
    "{words} {noun}[ con {cents words}]",
    "SON {words} {noun}[ con {cents words}] ({cents}/100)",
    "({words} {noun} {cents}/100 M.N.)",
    "{{{words}}} [[{noun}]] \xE7\xE0\xFF\x9A \xC3\xA7\xC5\xA1",
    "[{words}] {noun}",
    "{words} {words}",
    "{words} {plural}",
    "{words",
    "{words}]",
    "{words}\x01",
    "{words}\x81",
    "{noun}",
    "{Words} {noun}",
    "{WORDS} {NOUN} {cents}/100",
    /* no '{': names, and what is none */
    "sunat",
    "SUNAT",
    "m-cte",
    "sunta",
    "SON PESOS",
};
#define FORM_COUNT (sizeof Forms / sizeof Forms[0])

/* All of these are below 32, so none sets 128 or 256, and a difference under them is not put down
   to letter case on account of the options. */
static const unsigned OptionSets[] = {0, 1, 2, 3, 4, 5, 8, 16, 17, 20, 25, 29, 31};

/* Of 16 draws, about 14 take a listed set, one takes 32 random bits and one a single bit. The
   shift reaches 31, which is defined because the 1 is unsigned. */
static unsigned DrawOptions(void) {
  switch (Below(16)) {
    case 0:
      return (unsigned)Next();
    case 1:
      return 1u << Below(32);
    default:
      return OptionSets[Below(sizeof OptionSets / sizeof OptionSets[0])];
  }
}

/* Holds values next to a limit as well as texts that are malformed. For instance, the long run of
   nines ending in .994 stays below 10^39 when rounded half up to two decimals, while .995 carries
   into one more digit. */
static const char *const Edges[] = {
    "0",
    "-0",
    "1",
    "-1",
    "21",
    "21000",
    "1000000",
    "1001000",
    "0.285",
    "999.995",
    "-0.004",
    "-0.005",
    "-12.5",
    "21.01",
    "1500.5",
    "31.21",
    "201000",
    "12.00",
    "1,000",
    "",
    "+1",
    " 1",
    "1e3",
    ".5",
    "5.",
    "--1",
    "0x10",
    "1.2.3",
    "999999999999999999999999999999999999999.994",
    "999999999999999999999999999999999999999.995",
    "1000000000000000000000000000000000000000",
};
#define EDGE_COUNT (sizeof Edges / sizeof Edges[0])

/* An amount as text: an edge, digits of any length, or bytes that are
 * mostly amounts but need not be. */
static void DrawAmount(char *amount) {
  /* Counts the characters written. The caller's array must hold the longest text, which is case 2:
     104 zeros, one digit and the terminator, 106 bytes in all. */
  size_t at = 0;
  switch (Below(8)) {
    case 0:
      strcpy(amount, Edges[Below(EDGE_COUNT)]);
      return;
    case 1: {
      static const char bytes[] = "0123456789.-+e ,";
      const size_t length = (size_t)Below(12);
      /* The - 1 leaves out the array's terminator, which would otherwise be drawn and cut the text
         short. A length of 0 gives an empty amount. */
      for (size_t i = 0; i < length; ++i) amount[at++] = bytes[Below(sizeof bytes - 1)];
      break;
    }
    case 2: /* about the longest the calls read */
      /* 95 to 104 zeros come before a single digit from 1 to 9, so a reader that gave up within
         the zeros would take the amount for zero. */
      for (size_t i = 0, n = 95 + (size_t)Below(10); i < n; ++i) amount[at++] = '0';
      amount[at++] = (char)('1' + Below(9));
      break;
    default: {
      if (Below(4) == 0) amount[at++] = '-';
      /* Half the amounts have 1 to 9 digits, the others 1 to 42, which goes past the 39 digits
         below 10^39. The first digit may be 0, so leading zeros turn up here too. */
      const size_t digits = 1 + (size_t)Below(Below(2) ? 9 : 42);
      for (size_t i = 0; i < digits; ++i) amount[at++] = (char)('0' + Below(10));
      /* Three times in four there are 0 to 2 decimals, otherwise 0 to 24; with none, the point is
         left out as well. */
      const size_t fraction = (size_t)Below(Below(4) ? 3 : 25);
      if (fraction > 0) amount[at++] = '.';
      for (size_t i = 0; i < fraction; ++i) amount[at++] = (char)('0' + Below(10));
      break;
    }
  }
  amount[at] = '\0';
}

/* Copies the bits rather than converting the number, so any pattern can come out, NaNs and
   infinities included. */
static double FromBits(uint64_t bits) {
  double x;
  memcpy(&x, &bits, sizeof x);
  return x;
}

static double DrawDouble(void) {
  double x;
  switch (Below(5)) {
    case 0:
      x = FromBits(Next());
      break;
    case 1:
      x = (double)Below(100000000000ULL) / 100.0;
      break;
    case 2:
      /* The shift runs from 11 to 63 and leaves 53 bits down to 1, so small numbers are as likely
         as large ones and each converts to a double exactly. */
      x = (double)(Next() >> (11 + Below(53)));
      break;
    case 3:
      /* Aims at rounding ties: 28 drawn with a divisor of 100 gives 28.5 / 100 = 0.285, halfway
         between two cents. */
      x = ((double)Below(10000000) + 0.5) / (double)(1 + Below(1000));
      break;
    default:
      /* The top 53 bits make a fraction from 0 up to but not including 1, which is spread up to
         10^39 or, half the time, up to about 10^19. */
      x = (double)(Next() >> 11) * 0x1p-53 * 1e39 * (Below(2) ? 1.0 : 1e-20);
      break;
  }
  /* One in three is negated, zero too, so negative zero can be drawn. */
  return Below(3) == 0 ? -x : x;
}

/* ---- the documented differences ----------------------------------------- */

enum Reason { Undocumented, PlacesRange, FormName, LetterCase, Reasons };
/* Indexed by enum Reason, so the two have to keep the same order. */
static const char *const ReasonNames[Reasons] = {"undocumented", "places-range", "form-name",
                                                 "letter-case"};

static int FieldsCapitalized(const char *form) {
  return form != NULL &&
         (strstr(form, "{W") != NULL || strstr(form, "{N") != NULL || strstr(form, "{C") != NULL);
}

/* Says which documented change could explain a difference; the results are compared either way.
   The name test comes first, so "SUNAT" with option 128 counts as a form name, not as letter case.
   Null and the empty form are not names. */
static enum Reason MoneyReason(unsigned options, const char *form) {
  if (form != NULL && form[0] != '\0' && strchr(form, '{') == NULL) return FormName;
  if ((options & (128u | 256u)) != 0 || FieldsCapitalized(form)) return LetterCase;
  return Undocumented;
}

/* ---- the calls ----------------------------------------------------------- */

enum Kind { Money, MoneyDouble, Cheque, Core, Kinds };
static const char *const KindNames[Kinds] = {"money text", "money double", "cheque lines",
                                             "core form"};

/* Counts comparisons, not library calls: one money comparison covers four calls to each build, or
   five when the form is null. */
static long made[Kinds], differing[Kinds][Reasons];

/* Appends all that one build answers for one set of arguments. Only one of amount and value is
   used, as isDouble tells. Both builds must be run with equal arguments and make their calls in
   the same order, as the results are compared as one run of bytes. */
static void MoneyCalls(const struct Library *library, struct Text *text, const char *amount,
                       double value, int isDouble, const char *currency, unsigned options,
                       const char *form) {
  char buffer[1024];
  if (isDouble) {
    /* This call takes no form, so it is made only when the form is null, and its result stands
       beside that of the call given a null form. */
    if (form == NULL) PutBlock(text, library, library->spellMoneyDouble(value, currency, options));
    PutBlock(text, library, library->spellMoneyDoubleForm(value, currency, options, form));
    PutNumber(text, library->moneyDoubleCause(value, currency, options, form));
    PutBuffer(text, library->moneyDoubleInto(buffer, sizeof buffer, value, currency, options, form),
              buffer);
    /* Twelve bytes are too few for a text such as "UN PESO 00/100 M.N.", which needs 20 with its
       terminator, so this compares what the builds do when the result does not fit. */
    PutBuffer(text, library->moneyDoubleInto(buffer, 12, value, currency, options, form), buffer);
  } else {
    if (form == NULL) PutBlock(text, library, library->spellMoney(amount, currency, options));
    PutBlock(text, library, library->spellMoneyForm(amount, currency, options, form));
    PutNumber(text, library->moneyCause(amount, currency, options, form));
    PutBuffer(text, library->moneyInto(buffer, sizeof buffer, amount, currency, options, form),
              buffer);
    PutBuffer(text, library->moneyInto(buffer, 12, amount, currency, options, form), buffer);
  }
}

static void ChequeCalls(const struct Library *library, struct Text *text, const char *words,
                        unsigned options, int first, int width, int lines, int fill) {
  char buffer[4096];
  PutBlock(text, library, library->chequeLines(words, options, first, width, lines, fill));
  PutNumber(text, library->chequeCause(words, options, first, width, lines, fill));
  PutBuffer(text,
            library->chequeInto(buffer, sizeof buffer, words, options, first, width, lines, fill),
            buffer);
}

static void CoreCalls(const struct Library *library, struct Text *text, double amount, int places) {
  char buffer[1024];
  /* The core form is compared by its cause and its buffer text; no block is requested here. */
  PutNumber(text, library->coreCause(amount, places));
  PutBuffer(text, library->coreInto(buffer, sizeof buffer, amount, places), buffer);
}

/* The old build's results go in a, the new one's in b. Compare reads both, so each comparison has
   to set both lengths to 0 before filling them. */
static struct Text a, b;

/* 1, and the two texts shown, when two static texts differ; else 0. */
static int Differ(const char *what, const char *x, const char *y) {
  /* Equal means that both are present and the same, so a null on either side is reported. */
  if (x != NULL && y != NULL && strcmp(x, y) == 0) return 0;
  printf("DIFFERS: %s: old \"%s\", new \"%s\"\n", what, x ? x : "(null)", y ? y : "(null)");
  return 1;
}

/* Lengths are compared first, so memcmp reads only bytes that both texts have. Every difference is
   counted, but only the undocumented ones are printed, and no more than five for each kind of
   call. */
static void Compare(enum Kind kind, enum Reason reason, const char *what) {
  ++made[kind];
  if (a.length == b.length && memcmp(a.bytes, b.bytes, a.length) == 0) return;
  if (++differing[kind][reason] <= 5 && reason == Undocumented) {
    printf("DIFFERS (%s): %s\n  old %.*s\n  new %.*s\n", KindNames[kind], what, (int)a.length,
           a.bytes, (int)b.length, b.bytes);
  }
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: compare_money_builds OLD-LIBRARY NEW-LIBRARY [CALLS]\n");
    return 2;
  }
  struct Library old, new_;
  if (!Load(&old, argv[1]) || !Load(&new_, argv[2])) return 2;
  /* Text that is not a number gives 0 calls, and then only the lists and names are compared. */
  const long calls = argc > 3 ? atol(argv[3]) : 1000000L;
  char what[1024];

  /* The lists, the named forms by name, and the older build's causes. */
  int lists = 0, listDifferences = 0;
  /* Stops at the first code the old build has no name for, so codes that only the new build knows
     are not looked at. */
  for (int code = 0; old.causeName(code) != NULL; ++code) {
    lists += 2;
    listDifferences += Differ("a cause's name", old.causeName(code), new_.causeName(code));
    listDifferences += Differ("a cause's text", old.causeText(code), new_.causeText(code));
  }
  listDifferences += Differ("the currencies", old.currencies(), new_.currencies());
  /* New named forms come after the old ones, which keep their order. */
  const size_t oldNames = strlen(old.formNames());
  /* The new list must begin with the whole old one and go on with a space: "a b" to "a b c" is an
     addition, "a b" to "a bc" is not. The index is read only after the beginnings match, so it
     stays within the new list. Identical lists give 0 here and then pass Differ. */
  const int namesAdded = strncmp(old.formNames(), new_.formNames(), oldNames) == 0 &&
                         new_.formNames()[oldNames] == ' ';
  if (!namesAdded) listDifferences += Differ("the form names", old.formNames(), new_.formNames());
  lists += 2;
  for (const char *name = old.formNames(); *name != '\0'; ++lists) {
    /* Filled with zeros, so the copied name is terminated. A name of 32 characters or more is not
       copied, and the empty name is looked up instead. */
    char one[32] = "";
    const size_t length = strcspn(name, " ");
    if (length < sizeof one) memcpy(one, name, length);
    listDifferences += Differ("a named form", old.namedForm(one), new_.namedForm(one));
    /* Steps over the space only if there is one, so after the last name the pointer rests on the
       terminator and the loop ends. */
    name += length + (name[length] == ' ');
  }

  for (long i = 0; i < calls; ++i) {
    char amount[128];
    DrawAmount(amount);
    const double value = DrawDouble();
    const char *currency = Currencies[Below(CURRENCY_COUNT)];
    const unsigned options = DrawOptions();
    /* A quarter of the draws use the whole table; the others take null or the empty form, the
       first two entries. */
    const char *form = Forms[Below(4) == 0 ? Below(FORM_COUNT) : Below(2)];
    const enum Reason reason = MoneyReason(options, form);
    const char *cur = currency != NULL ? currency : "(null)";
    const char *shown = form != NULL ? form : "(null)";

    a.length = b.length = 0;
    MoneyCalls(&old, &a, amount, value, 0, currency, options, form);
    MoneyCalls(&new_, &b, amount, value, 0, currency, options, form);
    snprintf(what, sizeof what, "\"%s\" \"%s\" %u form \"%s\"", amount, cur, options, shown);
    Compare(Money, reason, what);

    a.length = b.length = 0;
    MoneyCalls(&old, &a, amount, value, 1, currency, options, form);
    MoneyCalls(&new_, &b, amount, value, 1, currency, options, form);
    snprintf(what, sizeof what, "%a \"%s\" %u form \"%s\"", value, cur, options, shown);
    Compare(MoneyDouble, reason, what);

    /* A cheque of the old build's words (or of bytes that are none). */
    char words[1024] = "UN PESO 00/100 M.N.";
    /* The old build alone writes the words, so both builds lay out the same text and a difference
       in the spelling does not show up again as one in the cheque lines. The mask keeps just the
       option bits 1 and 4. */
    old.moneyInto(words, sizeof words, amount, "MXN", options & 5u, NULL);
    /* An empty result, and about one in eight of the others, is replaced by words with a leading
       and a double space or with a line break. */
    if (words[0] == '\0' || Below(8) == 0) strcpy(words, Below(2) ? " DOS  PESOS" : "UNO\nDOS");
    static const int fills[] = {0, '*', '-', '#', ' ', 0x7F, 0xE9, '~'};
    /* Mostly 1 to 60, but up to 1100 in one draw of eight; the width below is drawn in the same
       way. */
    const int first = 1 + (int)Below(Below(8) ? 60 : 1100);
    const int width = 1 + (int)Below(Below(8) ? 60 : 1100);
    /* Gives -1 to 6, or 19 to 26 one time in sixteen, so negative, zero and large counts are all
       tried. */
    const int lines = (int)Below(8) - 1 + (Below(16) == 0 ? 20 : 0);
    const int fill = fills[Below(sizeof fills / sizeof fills[0])];
    const unsigned chequeOptions = Below(4) == 0 ? DrawOptions() : (options & 4u);
    a.length = b.length = 0;
    ChequeCalls(&old, &a, words, chequeOptions, first, width, lines, fill);
    ChequeCalls(&new_, &b, words, chequeOptions, first, width, lines, fill);
    snprintf(what, sizeof what, "\"%s\" %u %d %d %d %d", words, chequeOptions, first, width, lines,
             fill);
    /* No documented change covers the cheque lines, so any difference in them makes the run fail. */
    Compare(Cheque, Undocumented, what);

    const int places = (int)Below(31) - 5;
    a.length = b.length = 0;
    CoreCalls(&old, &a, value, places);
    CoreCalls(&new_, &b, value, places);
    snprintf(what, sizeof what, "%a at %d", value, places);
    /* The places run from -5 to 25; a difference outside 0 to 20 is documented, while one at 0 or
       at 20 itself is not. */
    Compare(Core, places < 0 || places > 20 ? PlacesRange : Undocumented, what);
  }

  long undocumented = listDifferences;
  printf("%d lists, names and causes: %d differences%s\n", lists, listDifferences,
         namesAdded ? " (and named forms added after the old ones: documented)" : "");
  for (int k = 0; k < Kinds; ++k) {
    printf("%-13s %9ld calls:", KindNames[k], made[k]);
    for (int r = 0; r < Reasons; ++r) printf(" %s %ld", ReasonNames[r], differing[k][r]);
    printf("\n");
    /* Only this column is added to the list differences; the documented reasons are printed but do
       not affect the exit status. */
    undocumented += differing[k][Undocumented];
  }
  printf("%ld undocumented differences\n", undocumented);
  /* Status 1 means that differences were found; 2 is kept for wrong usage or a library that could
     not be loaded. */
  return undocumented == 0 ? 0 : 1;
}
