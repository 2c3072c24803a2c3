/*
 * A host program like the ones that load letrado.dll: it knows nothing of
 * the library but the DLL's name, the export's name and ordinal, and the
 * Windows API calling convention.
 *
 * It checks, under Wine or Windows:
 *   - the export is found by name and by ordinal 1 at the same address, and
 *     under no decorated name;
 *   - every result is a movable global block, unlocked on return, at least
 *     the text and its NUL long, zero-filled after the text, freed by
 *     GlobalFree;
 *   - the whole case table gives the same bytes under hostile floating-point
 *     states of the caller (x87 exceptions unmasked with 64-bit precision,
 *     24-bit precision, SSE rounding down, up and toward zero, SSE
 *     exceptions unmasked, flags
 *     left raised, an unmasked x87 exception left pending), and the
 *     caller's x87 control word, status flags and MXCSR come back as they
 *     were; on 32-bit the callee pops exactly its 12 bytes of arguments,
 *     whatever the stack's alignment;
 *   - 8 threads calling at once get the same results;
 *   - a million calls from 8 threads at once, each block freed, leave the
 *     process's private memory where it was, while keeping 100000 blocks
 *     visibly grows it.
 *
 * Usage: letrado_host_test [path of letrado.dll]   (default "letrado.dll")
 * Exit status 0 when every check passes; each failure is one line on stdout.
 */
#include <windows.h>
#include <psapi.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef HGLOBAL(WINAPI *TranslateFunction)(double amount, int places);

static TranslateFunction Translate;
static LONG Failures;

#define FAIL(...)                    \
  do {                               \
    printf("FAIL: " __VA_ARGS__);    \
    printf("\n");                    \
    InterlockedIncrement(&Failures); \
  } while (0)

/* ---- the case table ---------------------------------------------------- */

/* A case with no expected text must give, under every state and on every
 * thread, the bytes it gives under Windows' default state: these are the
 * amounts whose groups come from inexact double arithmetic and whose
 * integer conversions, compiled plainly, would go through the x87 on
 * 32-bit, where a caller's rounding or precision would show. */
/* The expected text of an amount that has no words: the handle is null. */
static const char NoText[] = "<null handle>";

struct Case {
  const char *name;
  double amount;
  int places;
  const char *expected; /* Windows-1252, NoText, or NULL */
};

static const struct Case Cases[] = {
    {"123456.78/2", 123456.78, 2,
     "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis 78 / 100"},
    {"0/0", 0.0, 0, "cero"},
    {"0/2", 0.0, 2, "cero 00 / 100"},
    {"0.004/2", 0.004, 2, "cero 00 / 100"},
    {"0.25/2", 0.25, 2, "cero 25 / 100"},
    {"-0.4/0", -0.4, 0, "cero"},
    {"-0.4/2", -0.4, 2, "menos cero 40 / 100"},
    {"-0.001/2", -0.001, 2, "menos cero 00 / 100"},
    {"-0.0/2", -0.0, 2, "cero 00 / 100"},
    {"-0.5/0", -0.5, 0, "menos un"},
    {"1/0", 1.0, 0, "un"},
    {"1/-5", 1.0, -5, "un"},
    {"21000/0", 21000.0, 0, "veintiun mil"},
    {"1001000000/0", 1001000000.0, 0, "mil millones un mill\xF3n"},
    {"1e15/0", 1e15, 0, "un trill\xF3n"},
    /* 0.15 * 10 is 1.5 only when the product rounds to nearest; rounding
     * down gives 1.4999999999999998 and "cero 1 / 10". */
    {"0.15/1", 0.15, 1, "cero 2 / 10"},
    /* Amounts without words: a null handle. */
    {"NaN/0", NAN, 0, NoText},
    {"NaN/2", NAN, 2, NoText},
    {"-NaN/2", -NAN, 2, NoText},
    {"+inf/0", INFINITY, 0, NoText},
    {"+inf/2", INFINITY, 2, NoText},
    {"-inf/0", -INFINITY, 0, NoText},
    {"-inf/2", -INFINITY, 2, NoText},
    {"next double after 1e39/0", 0x1.78287f49c4a1ep+129, 0, NoText},
    {"DBL_MAX/0", 1.7976931348623157e308, 0, NoText},
    {"DBL_MAX/20", 1.7976931348623157e308, 20, NoText},
    {"first product overflowing with 20 places", 0x1.79ca10c924223p+957, 20, NoText},
    /* From 2^53 up, the double's exact integer value. */
    {"2^60/0", 0x1p60, 0,
     "un cuatrill\xF3n ciento cincuenta y dos trillones novecientos veintiun billones "
     "quinientos cuatro mil millones seiscientos seis millones ochocientos cuarenta y "
     "seis mil novecientos setenta y seis"},
    {"2^70/0", 0x1p70, 0,
     "un quintill\xF3n ciento ochenta cuatrillones quinientos noventa y un trillones "
     "seiscientos veinte billones setecientos diecisiete mil millones cuatrocientos "
     "once millones trescientos tres mil cuatrocientos veinticuatro"},
    {"1e24/0", 1e24, 0,
     "novecientos noventa y nueve quintillones novecientos noventa y nueve "
     "cuatrillones novecientos noventa y nueve trillones novecientos noventa y nueve "
     "billones novecientos noventa y nueve mil millones novecientos ochenta y tres "
     "millones doscientos veintid\xF3s mil setecientos ochenta y cuatro"},
    {"(2-2^-52)*2^127/0", 0x1.fffffffffffffp+127, 0,
     "trescientos cuarenta decillones doscientos ochenta y dos nonillones trescientos "
     "sesenta y seis octillones novecientos veinte septillones novecientos treinta y "
     "ocho sextillones cuatrocientos veinticinco quintillones seiscientos ochenta y "
     "cuatro cuatrillones cuatrocientos cuarenta y dos trillones setecientos cuarenta "
     "y cuatro billones cuatrocientos setenta y cuatro mil millones seiscientos seis "
     "millones quinientos un mil ochocientos ochenta y ocho"},
    {"1e39/0", 1e39, 0,
     "novecientos noventa y nueve decillones novecientos noventa y nueve nonillones "
     "novecientos noventa y nueve octillones novecientos noventa y nueve septillones "
     "novecientos noventa y nueve sextillones novecientos treinta y nueve quintillones "
     "setecientos nueve cuatrillones ciento sesenta y seis trillones trescientos "
     "setenta y un billones seiscientos tres mil millones ciento setenta y ocho "
     "millones quinientos ochenta y seis mil ciento doce"},
    {"0.1/20", 0.1, 20, "cero 10000000000000000000 / 100000000000000000000"},
    {"0.1/21", 0.1, 21, "cero 10000000000000000000 / 100000000000000000000"},
    {"0.1/2147483647", 0.1, 2147483647, "cero 10000000000000000000 / 100000000000000000000"},
    {"2^53+1/0", 9007199254740993.0, 0,
     "nueve trillones siete billones ciento noventa y nueve mil millones doscientos "
     "cincuenta y cuatro millones setecientos cuarenta mil novecientos noventa y dos"},
    {"2^52+1.5/1", 4503599627370497.5, 1, NULL},
    /* Rounding upward, the product by 1000 and the half added to it give
     * another integral part. */
    {"2^52-0.5/3", 4503599627370495.5, 3,
     "cuatro trillones quinientos tres billones quinientos noventa y nueve mil millones "
     "seiscientos veintisiete millones trescientos setenta mil cuatrocientos noventa y "
     "cinco 488 / 1000"},
    {"2^63/0", 9223372036854775808.0, 0, NULL},
    {"2^64/0", 18446744073709551616.0, 0, NULL},
    {"1e21/2", 1e21, 2, NULL},
    {"123456789012345678901234567890/0", 123456789012345678901234567890.0, 0, NULL},
    {"2.675/2", 2.675, 2, NULL},
    {"1.005/2", 1.005, 2, NULL},
    {"0.285/2", 0.285, 2, NULL},
    {"123456789.987654321/20", 123456789.987654321, 20, NULL},
    {"-1e-300/20", -1e-300, 20, NULL},
    {"4.9e-324/20", 4.9e-324, 20, NULL},
};
#define CASE_COUNT ((int)(sizeof Cases / sizeof Cases[0]))

/* ---- the caller's floating-point state --------------------------------- */

struct FloatState {
  const char *name;
  unsigned short x87Control;
  unsigned short x87Flags; /* exception flags left raised, masked ones only */
  unsigned mxcsr;
};

static const struct FloatState WindowsDefault = {"Windows default", 0x027F, 0, 0x1F80};

static const struct FloatState HostileStates[] = {
    {"Windows default", 0x027F, 0, 0x1F80},
    /* Delphi- and VB6-style hosts: x87 traps on, extended precision. */
    {"x87 exceptions unmasked, 64-bit precision", 0x0340, 0, 0x1F80},
    /* Direct3D's default: single precision on the x87. */
    {"x87 24-bit precision", 0x007F, 0, 0x1F80},
    /* Plainly compiled 32-bit code converts 64-bit integers through the
     * x87, which rounds by its own control word. */
    {"x87 rounding down", 0x067F, 0, 0x1F80},
    {"MXCSR rounding down", 0x027F, 0, 0x3F80},
    {"MXCSR rounding up", 0x027F, 0, 0x5F80},
    {"MXCSR rounding toward zero", 0x027F, 0, 0x7F80},
    {"MXCSR exceptions unmasked", 0x027F, 0, 0x0000},
    {"everything at once: x87 unmasked 24-bit toward zero, MXCSR unmasked up FTZ DAZ", 0x0C40, 0,
     0xC040},
    {"flags left raised by the caller", 0x027F, 0x003D, 0x1FBD},
    /* An invalid-operation exception the caller left pending, unmasked:
     * the next waiting x87 instruction would trap, so the library must run
     * none, and leave it pending for the caller. */
    {"x87 exception pending, unmasked", 0x0340, 0x0081, 0x1F80},
};
#define STATE_COUNT ((int)(sizeof HostileStates / sizeof HostileStates[0]))

struct X87Environment {
  unsigned short control, unused1, status, unused2;
  unsigned rest[5];
};

static void LoadFloatState(const struct FloatState *state) {
  struct X87Environment environment;
  __asm__ __volatile__("fnclex\n\tfnstenv %0" : "=m"(environment));
  environment.control = state->x87Control;
  environment.status = (unsigned short)((environment.status & ~0x00FF) | state->x87Flags);
  __asm__ __volatile__("fldenv %0" : : "m"(environment) : "memory");
  __asm__ __volatile__("ldmxcsr %0" : : "m"(state->mxcsr) : "memory");
}

struct ObservedState {
  unsigned short x87Control, x87Status;
  unsigned mxcsr;
};

static struct ObservedState ObserveFloatState(void) {
  struct ObservedState observed;
  __asm__ __volatile__("fnstcw %0" : "=m"(observed.x87Control));
  __asm__ __volatile__("fnstsw %0" : "=m"(observed.x87Status));
  __asm__ __volatile__("stmxcsr %0" : "=m"(observed.mxcsr));
  return observed;
}

/* Flags, stack fault and error summary; not the condition codes or the
 * stack top, which no caller keeps across a call. */
#define X87_STATUS_FLAGS 0x00FF

static int SameFloatState(struct ObservedState a, struct ObservedState b) {
  return a.x87Control == b.x87Control &&
         (a.x87Status & X87_STATUS_FLAGS) == (b.x87Status & X87_STATUS_FLAGS) && a.mxcsr == b.mxcsr;
}

/* A trap the library lets through would kill the host; say where it
 * happened instead of dying silently. */
static const char *volatile CurrentState = "";
static const char *volatile CurrentCase = "";

static LONG CALLBACK ReportException(EXCEPTION_POINTERS *exception) {
  const DWORD code = exception->ExceptionRecord->ExceptionCode;
  const int floatingPoint =
      (code >= EXCEPTION_FLT_DENORMAL_OPERAND && code <= EXCEPTION_FLT_UNDERFLOW) ||
      code == 0xC00002B4 /* STATUS_FLOAT_MULTIPLE_FAULTS */ ||
      code == 0xC00002B5 /* STATUS_FLOAT_MULTIPLE_TRAPS */;
  if (!floatingPoint) return EXCEPTION_CONTINUE_SEARCH;
  printf("FAIL: exception 0x%08lX during case %s under state \"%s\"\n", (unsigned long)code,
         CurrentCase, CurrentState);
  fflush(stdout);
  ExitProcess(3);
}

/* ---- calling the export ------------------------------------------------ */

#if defined(__i386__)
/* Calls through the raw stack with `misalign` extra bytes below the
 * caller's frame, and measures what the callee pops: the Windows API
 * convention wants exactly the 12 bytes of the double and the int. */
static HGLOBAL CallCountingPops(double amount, int places, unsigned misalign, unsigned *popped) {
  unsigned halves[2];
  HGLOBAL result;
  unsigned before, after;
  memcpy(halves, &amount, sizeof halves);
  __asm__ __volatile__(
      "movl %%esp, %%esi\n\t"
      "subl %[misalign], %%esp\n\t"
      "movl %%esp, %%edi\n\t"
      "pushl %%eax\n\t"
      "pushl %%edx\n\t"
      "pushl %%ecx\n\t"
      "call *%%ebx\n\t"
      "subl %%esp, %%edi\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(result), "=&S"(before), "=&D"(after), "+c"(halves[0]), "+d"(halves[1])
      : "0"(places), "b"(Translate), [misalign] "m"(misalign)
      : "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7");
  (void)before;
  /* edi held the stack pointer before the pushes; after the call it holds
   * how far below that the stack was left: 0 when all 12 bytes were popped. */
  *popped = 12u - after;
  return result;
}
#endif

/* Reads the block the way a host does, checks it against the expected
 * text, and frees it. */
static void CheckAndFreeBlock(HGLOBAL block, const struct Case *c, const char *expected,
                              const char *state) {
  if (expected == NoText) {
    if (block != NULL) {
      FAIL("%s [%s]: a block where the handle must be null", c->name, state);
      GlobalFree(block);
    }
    return;
  }
  if (block == NULL) {
    FAIL("%s [%s]: null handle", c->name, state);
    return;
  }
  const UINT flags = GlobalFlags(block);
  if (flags == GMEM_INVALID_HANDLE) {
    FAIL("%s [%s]: GlobalFlags says the handle is invalid", c->name, state);
    return;
  }
  if ((flags & GMEM_LOCKCOUNT) != 0)
    FAIL("%s [%s]: returned with lock count %u", c->name, state, flags & GMEM_LOCKCOUNT);
  if ((flags & (GMEM_DISCARDABLE | GMEM_DISCARDED)) != 0)
    FAIL("%s [%s]: discardable block (flags 0x%X)", c->name, state, flags);

  const SIZE_T size = GlobalSize(block);
  const char *text = (const char *)GlobalLock(block);
  if (text == NULL) {
    FAIL("%s [%s]: GlobalLock failed", c->name, state);
    GlobalFree(block);
    return;
  }
  /* A movable block's handle is not its address, and locking it counts. */
  if ((const void *)text == (const void *)block)
    FAIL("%s [%s]: handle is the text's address: a fixed block, not a movable one", c->name, state);
  if ((GlobalFlags(block) & GMEM_LOCKCOUNT) != 1)
    FAIL("%s [%s]: GlobalLock did not count a lock: not a movable block", c->name, state);
  if (GlobalHandle(text) != block)
    FAIL("%s [%s]: GlobalHandle does not give the handle back", c->name, state);

  const size_t length = strnlen(text, size);
  const size_t expectedLength = strlen(expected);
  if (length == size) {
    FAIL("%s [%s]: no NUL within the block's %lu bytes", c->name, state, (unsigned long)size);
  } else {
    if (length != expectedLength || memcmp(text, expected, length) != 0)
      FAIL("%s [%s]: got \"%.*s\" (%lu bytes), want \"%s\"", c->name, state, (int)length, text,
           (unsigned long)length, expected);
    if (size < expectedLength + 1)
      FAIL("%s [%s]: block of %lu bytes for a text of %lu", c->name, state, (unsigned long)size,
           (unsigned long)expectedLength);
    for (size_t i = length; i < size; ++i) {
      if (text[i] != 0) {
        FAIL("%s [%s]: byte %lu of %lu after the text is 0x%02X, not zero", c->name, state,
             (unsigned long)i, (unsigned long)size, (unsigned char)text[i]);
        break;
      }
    }
  }
  GlobalUnlock(block);
  if (GlobalFree(block) != NULL) FAIL("%s [%s]: GlobalFree refused the block", c->name, state);
}

/* ---- the checks -------------------------------------------------------- */

static int FindExport(const char *path) {
  HMODULE module = LoadLibraryA(path);
  if (module == NULL) {
    FAIL("LoadLibraryA(\"%s\") failed with error %lu", path, (unsigned long)GetLastError());
    return 0;
  }
  char loaded[MAX_PATH];
  GetModuleFileNameA(module, loaded, sizeof loaded);
  printf("loaded %s\n", loaded);

  FARPROC byName = GetProcAddress(module, "TranslateNumberToWords");
  FARPROC byOrdinal = GetProcAddress(module, MAKEINTRESOURCEA(1));
  if (byName == NULL) FAIL("no export named TranslateNumberToWords");
  if (byOrdinal == NULL) FAIL("no export at ordinal 1");
  if (byName != byOrdinal) FAIL("the export by name and ordinal 1 are different functions");
  if (GetProcAddress(module, MAKEINTRESOURCEA(2)) != NULL) FAIL("an export at ordinal 2");
  static const char *const Decorated[] = {"_TranslateNumberToWords@12", "TranslateNumberToWords@12",
                                          "_TranslateNumberToWords"};
  for (size_t i = 0; i < sizeof Decorated / sizeof Decorated[0]; ++i)
    if (GetProcAddress(module, Decorated[i]) != NULL) FAIL("exported as %s", Decorated[i]);
  /* Through void (*)(void), the generic function pointer, as GetProcAddress
   * callers must: FARPROC's own type says nothing about the arguments. */
  Translate = (TranslateFunction)(void (*)(void))byName;
  return Translate != NULL;
}

/* What each case gives under Windows' default state: its expected text
 * when it has one (checked here), else the bytes of that first call. */
static char *Reference[CASE_COUNT];

static void TakeReferenceTexts(void) {
  LoadFloatState(&WindowsDefault);
  for (int i = 0; i < CASE_COUNT; ++i) {
    const struct Case *c = &Cases[i];
    HGLOBAL block = Translate(c->amount, c->places);
    const char *text = block != NULL ? (const char *)GlobalLock(block) : NULL;
    const char *source = c->expected != NULL ? c->expected : text != NULL ? text : "";
    if (source == NoText) {
      Reference[i] = (char *)NoText;
    } else {
      Reference[i] = (char *)malloc(strlen(source) + 1);
      strcpy(Reference[i], source);
    }
    if (block != NULL) GlobalUnlock(block);
    CheckAndFreeBlock(block, c, Reference[i], WindowsDefault.name);
  }
}

static void CheckCasesUnderHostileStates(void) {
  for (int s = 0; s < STATE_COUNT; ++s) {
    const struct FloatState *state = &HostileStates[s];
    CurrentState = state->name;
    for (int i = 0; i < CASE_COUNT; ++i) {
      const struct Case *c = &Cases[i];
      CurrentCase = c->name;
#if defined(__i386__)
      for (unsigned misalign = 0; misalign < 16; misalign += 4) {
        unsigned popped;
        LoadFloatState(state);
        const struct ObservedState before = ObserveFloatState();
        HGLOBAL block = CallCountingPops(c->amount, c->places, misalign, &popped);
        const struct ObservedState after = ObserveFloatState();
        LoadFloatState(&WindowsDefault);
        if (popped != 12)
          FAIL("%s [%s, stack misaligned by %u]: callee popped %u bytes, not 12", c->name,
               state->name, misalign, popped);
#else
      {
        LoadFloatState(state);
        const struct ObservedState before = ObserveFloatState();
        HGLOBAL block = Translate(c->amount, c->places);
        const struct ObservedState after = ObserveFloatState();
        LoadFloatState(&WindowsDefault);
#endif
        if (!SameFloatState(before, after))
          FAIL(
              "%s [%s]: caller's state changed: x87 control 0x%04X -> 0x%04X, "
              "x87 status 0x%04X -> 0x%04X, MXCSR 0x%08X -> 0x%08X",
              c->name, state->name, before.x87Control, after.x87Control, before.x87Status,
              after.x87Status, before.mxcsr, after.mxcsr);
        CheckAndFreeBlock(block, c, Reference[i], state->name);
      }
    }
  }
  CurrentState = CurrentCase = "";
  printf("%d cases under %d floating-point states checked\n", CASE_COUNT, STATE_COUNT);
}

enum { ThreadCount = 8, RoundsPerThread = 400 };

static HANDLE StartTogether;

static DWORD WINAPI CallFromThread(void *argument) {
  const struct FloatState *state = &HostileStates[(size_t)argument % STATE_COUNT];
  WaitForSingleObject(StartTogether, INFINITE);
  for (int round = 0; round < RoundsPerThread; ++round) {
    for (int i = 0; i < CASE_COUNT; ++i) {
      LoadFloatState(state);
      HGLOBAL block = Translate(Cases[i].amount, Cases[i].places);
      LoadFloatState(&WindowsDefault);
      CheckAndFreeBlock(block, &Cases[i], Reference[i], state->name);
    }
  }
  return 0;
}

static void CheckThreadsAtOnce(void) {
  HANDLE threads[ThreadCount];
  const LONG failuresBefore = Failures;
  StartTogether = CreateEventA(NULL, TRUE, FALSE, NULL);
  for (size_t t = 0; t < ThreadCount; ++t) {
    threads[t] = CreateThread(NULL, 0, CallFromThread, (void *)t, 0, NULL);
    if (threads[t] == NULL)
      FAIL("CreateThread failed with error %lu", (unsigned long)GetLastError());
  }
  SetEvent(StartTogether);
  WaitForMultipleObjects(ThreadCount, threads, TRUE, INFINITE);
  for (int t = 0; t < ThreadCount; ++t) CloseHandle(threads[t]);
  CloseHandle(StartTogether);
  printf("%d threads x %d rounds of %d cases: %ld failures\n", ThreadCount, RoundsPerThread,
         CASE_COUNT, (long)(Failures - failuresBefore));
}

/* The commit charge: the private memory committed for the process, which
 * Windows also reports as PrivateUsage (Wine fills in only this one). */
static SIZE_T PrivateBytes(void) {
  PROCESS_MEMORY_COUNTERS counters;
  memset(&counters, 0, sizeof counters);
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.PagefileUsage;
}

/* Varied amounts and places, so every branch and block size recurs. */
static HGLOBAL CallNumber(int i) {
  const double amount = (double)(i % 1000003) * 1234.5678 - 1e8;
  return Translate(amount, i % 23 - 1);
}

enum { Calls = 1000000, WarmUpCalls = 20000, KeptBlocks = 100000 };
/* Far below what keeping a fraction of the blocks would cost, far above
 * the heap's own slack. */
static const SIZE_T GrowthBound = 1u << 20;

static volatile LONG BadBlocks;

/* Thread t makes calls t, t + ThreadCount, ... below Calls, freeing each. */
static DWORD WINAPI CallAndFreeSlice(void *argument) {
  for (int i = (int)(size_t)argument; i < Calls; i += ThreadCount) {
    HGLOBAL block = CallNumber(i);
    if (block == NULL || GlobalFree(block) != NULL) InterlockedIncrement(&BadBlocks);
  }
  return 0;
}

static void CheckMemoryStaysFlat(void) {
  for (int i = 0; i < WarmUpCalls; ++i) GlobalFree(CallNumber(i));
  const SIZE_T start = PrivateBytes();
  if (start == 0) {
    FAIL("GetProcessMemoryInfo failed with error %lu", (unsigned long)GetLastError());
    return;
  }
  const ULONGLONG ticks = GetTickCount64();
  HANDLE threads[ThreadCount];
  for (size_t t = 0; t < ThreadCount; ++t) {
    threads[t] = CreateThread(NULL, 0, CallAndFreeSlice, (void *)t, 0, NULL);
    if (threads[t] == NULL)
      FAIL("CreateThread failed with error %lu", (unsigned long)GetLastError());
  }
  WaitForMultipleObjects(ThreadCount, threads, TRUE, INFINITE);
  for (int t = 0; t < ThreadCount; ++t) CloseHandle(threads[t]);
  const ULONGLONG elapsed = GetTickCount64() - ticks;
  const SIZE_T end = PrivateBytes();
  const long long growth = (long long)end - (long long)start;
  printf("%d calls from %d threads in %llu ms: private bytes %lu -> %lu (%+lld)\n", Calls,
         ThreadCount, (unsigned long long)elapsed, (unsigned long)start, (unsigned long)end,
         growth);
  if (BadBlocks != 0)
    FAIL("%ld of %d calls gave a null or unfreeable block", (long)BadBlocks, Calls);
  if (growth > (long long)GrowthBound)
    FAIL("private bytes grew by %lld over %d calls (bound %lu)", growth, Calls,
         (unsigned long)GrowthBound);

  /* The same measure must see blocks that are not freed, or the flat line
   * above proves nothing. */
  static HGLOBAL kept[KeptBlocks];
  memset(kept, 0, sizeof kept); /* its own pages are not the blocks' cost */
  const SIZE_T beforeKeeping = PrivateBytes();
  for (int i = 0; i < KeptBlocks; ++i) kept[i] = CallNumber(i);
  const SIZE_T whileKeeping = PrivateBytes();
  for (int i = 0; i < KeptBlocks; ++i) GlobalFree(kept[i]);
  const long long keptGrowth = (long long)whileKeeping - (long long)beforeKeeping;
  printf("keeping %d blocks: private bytes %+lld\n", KeptBlocks, keptGrowth);
  if (keptGrowth <= (long long)GrowthBound)
    FAIL("keeping %d blocks grew private bytes by only %lld: the measure cannot see a leak",
         KeptBlocks, keptGrowth);
}

int main(int argc, char **argv) {
  setvbuf(stdout, NULL, _IONBF, 0);
  AddVectoredExceptionHandler(1, ReportException);
  if (!FindExport(argc > 1 ? argv[1] : "letrado.dll")) return 1;
  TakeReferenceTexts();
  CheckCasesUnderHostileStates();
  CheckThreadsAtOnce();
  CheckMemoryStaysFlat();
  if (Failures != 0) {
    printf("%ld failures\n", (long)Failures);
    return 1;
  }
  printf("all checks passed\n");
  return 0;
}
