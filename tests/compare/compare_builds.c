/*
 * compare_builds - calls two builds of the library with the same few
 * million amounts and places and counts the results that differ in any
 * byte: whether the handle is null, the block's size, and every byte of the
 * block.
 *
 * The amounts are drawn from a fixed-seed generator, so every run (and every
 * platform) sees the same calls, in families that reach each path of a
 * call:
 *   bits       every bit pattern of a double: all magnitudes, subnormals,
 *              NaNs with any payload, both infinities, both zeros
 *   cheque     0.01 .. 10^9 by their cents, and a random double between
 *   halfway    (n + 1/2) / 10^p and the doubles either side of it
 *   whole      whole numbers of 1 to 39 digits, and their neighbours
 *   near2^53   2^53 + k for small k, scaled down by 10^p
 *   near10^39  the doubles around 10^39, scaled down by 10^p
 *   special    NaN, the infinities, the largest and smallest doubles
 * each with places drawn from -5..25, and each also negated.
 *
 * Usage: compare_builds OLD-LIBRARY NEW-LIBRARY [CALLS]   (default 3000000)
 * Prints the calls made in each family, the null results, and the
 * differences (the first few in full); exit status 0 when none differ.
 * Built natively it loads two shared libraries (dlopen), built for Windows
 * two DLLs (LoadLibrary): the two must have different file names there.
 */
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32)
#  include <windows.h>
typedef HGLOBAL(WINAPI *TranslateFunction)(double amount, int places);
#else
#  include <dlfcn.h>
typedef void *HGLOBAL;
typedef HGLOBAL (*TranslateFunction)(double amount, int places);
#endif

typedef void *(*LockFunction)(HGLOBAL block);
typedef size_t (*SizeFunction)(HGLOBAL block);
typedef HGLOBAL (*FreeFunction)(HGLOBAL block);

struct Library {
  const char *path;
  TranslateFunction translate;
#if !defined(_WIN32)
  /* Each native build brings its own stand-in for the memory calls. */
  LockFunction lock;
  SizeFunction size;
  FreeFunction free;
#endif
};

static int Load(struct Library *library, const char *path) {
  library->path = path;
#if defined(_WIN32)
  HMODULE module = LoadLibraryA(path);
  if (module == NULL) return 0;
  library->translate =
      (TranslateFunction)(void (*)(void))GetProcAddress(module, "TranslateNumberToWords");
  return library->translate != NULL;
#else
  void *handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (handle == NULL) return 0;
  *(void **)&library->translate = dlsym(handle, "TranslateNumberToWords");
  *(void **)&library->lock = dlsym(handle, "GlobalLock");
  *(void **)&library->size = dlsym(handle, "GlobalSize");
  *(void **)&library->free = dlsym(handle, "GlobalFree");
  return library->translate && library->lock && library->size && library->free;
#endif
}

/* One call's result: null, or the block's size and bytes (malloc'd). */
struct Result {
  int null;
  size_t size;
  unsigned char *bytes;
};

static struct Result Call(const struct Library *library, double amount, int places) {
  struct Result result = {1, 0, NULL};
  HGLOBAL block = library->translate(amount, places);
  if (block == NULL) return result;
#if defined(_WIN32)
  result.size = GlobalSize(block);
  const void *text = GlobalLock(block);
#else
  result.size = library->size(block);
  const void *text = library->lock(block);
#endif
  result.null = 0;
  result.bytes = malloc(result.size + 1);
  if (result.bytes == NULL || text == NULL) {
    fprintf(stderr, "no memory or no lock for a result of %s\n", library->path);
    exit(2);
  }
  memcpy(result.bytes, text, result.size);
#if defined(_WIN32)
  GlobalUnlock(block);
  GlobalFree(block);
#else
  library->free(block);
#endif
  return result;
}

/* splitmix64: a fixed sequence on every platform. */
static uint64_t state = 0x6C657472616430ULL;

static uint64_t Next(void) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

static uint64_t Below(uint64_t n) { return Next() % n; }

static double FromBits(uint64_t bits) {
  double x;
  memcpy(&x, &bits, sizeof x);
  return x;
}

static double Step(double x, int steps) {
  for (; steps > 0; --steps) x = nextafter(x, INFINITY);
  for (; steps < 0; ++steps) x = nextafter(x, -INFINITY);
  return x;
}

static const double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

enum Family { Bits, Cheque, Halfway, Whole, NearTwoTo53, NearTenTo39, Special, Families };
static const char *const FamilyNames[Families] = {"bits",     "cheque",    "halfway", "whole",
                                                  "near2^53", "near10^39", "special"};

static double Draw(enum Family family, int *places) {
  *places = (int)Below(31) - 5;
  const int p = *places < 0 ? 0 : *places > 20 ? 20 : *places;
  switch (family) {
    case Bits:
      return FromBits(Next());
    case Cheque:
      *places = Below(4) == 0 ? *places : 2;
      return Below(2) ? (double)(Below(100000000000ULL) + 1) / 100.0
                      : 0.01 + (double)(Next() >> 11) * 0x1p-53 * 1e9;
    case Halfway: {
      const double scale = PowersOfTen[p];
      const double n = (double)(Next() >> (11 + Below(53)));
      return Step((n + 0.5) / scale, (int)Below(5) - 2);
    }
    case Whole: {
      const int digits = 1 + (int)Below(39);
      double x = 0.0;
      for (int d = 0; d < digits; ++d) x = x * 10.0 + (double)Below(10);
      return Step(x, (int)Below(5) - 2);
    }
    case NearTwoTo53:
      return (0x1p53 + ((double)Below(4001) - 2000.0)) / PowersOfTen[Below(p + 1)];
    case NearTenTo39:
      return Step(1e39, (int)Below(41) - 20) / PowersOfTen[Below(p + 1)];
    default: {
      static const double specials[] = {0.0, DBL_MAX, DBL_MIN, 5e-324, 1e308, 1e300, 1e39, 1e38};
      const uint64_t pick = Below(11);
      if (pick == 8) return NAN;
      if (pick == 9) return INFINITY;
      if (pick == 10) return FromBits(0x7FF0000000000000ULL | (Next() >> 12) | 1);
      return specials[pick];
    }
  }
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: compare_builds OLD-LIBRARY NEW-LIBRARY [CALLS]\n");
    return 2;
  }
  struct Library old, new_;
  if (!Load(&old, argv[1]) || !Load(&new_, argv[2])) {
    fprintf(stderr, "cannot load %s or %s\n", argv[1], argv[2]);
    return 2;
  }
  const long calls = argc > 3 ? atol(argv[3]) : 3000000L;
  long made[Families] = {0}, nulls = 0, texts = 0, differences = 0;
  for (long i = 0; i < calls; ++i) {
    const enum Family family = (enum Family)(i % Families);
    int places;
    double amount = Draw(family, &places);
    if (Below(2)) amount = -amount;
    const struct Result a = Call(&old, amount, places);
    const struct Result b = Call(&new_, amount, places);
    ++made[family];
    nulls += a.null;
    texts += !a.null;
    if (a.null != b.null || a.size != b.size ||
        (!a.null && memcmp(a.bytes, b.bytes, a.size) != 0)) {
      if (++differences <= 10) {
        printf("DIFFERS: %a (%.17g) places %d: old %s%.*s, new %s%.*s\n", amount, amount, places,
               a.null ? "null" : "", a.null ? 0 : (int)a.size, a.null ? "" : (const char *)a.bytes,
               b.null ? "null" : "", b.null ? 0 : (int)b.size, b.null ? "" : (const char *)b.bytes);
      }
    }
    free(a.bytes);
    free(b.bytes);
  }
  for (int f = 0; f < Families; ++f) printf("%-10s %ld calls\n", FamilyNames[f], made[f]);
  printf("%ld calls: %ld texts, %ld null handles, %ld differences\n", calls, texts, nulls,
         differences);
  return differences == 0 ? 0 : 1;
}
