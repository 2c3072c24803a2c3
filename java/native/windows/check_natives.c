/*
 * check_natives.c - the Windows natives of the JAR called as a JVM calls
 * them, without a JVM: loads letrado_jni.dll, finds each native method the
 * direct buffers serve by its undecorated name, and calls it through a
 * pointer of the JNI convention our jni_md.h gives (JNICALL, __stdcall),
 * a thousand times over, checking every text. A 32-bit DLL compiled with
 * another convention would leave the stack unbalanced and fail here. These
 * natives take no JNI function, so a null JNIEnv serves.
 *
 *   check_natives.exe letrado_jni.dll     (prints "N checks" and exits 0)
 */
#include <jni.h>
#include <windows.h>

#include <stdio.h>
#include <string.h>

typedef jint(JNICALL *MoneyCall)(JNIEnv *, jclass, jlong, jlong, jint, jint, jint, jint);
typedef jint(JNICALL *MoneyDoubleCall)(JNIEnv *, jclass, jlong, jlong, jdouble, jint, jint, jint);
typedef jint(JNICALL *SpellCall)(JNIEnv *, jclass, jlong, jdouble, jint);
typedef jint(JNICALL *TextCall)(JNIEnv *, jclass, jlong, jlong, jint, jint);

static char in[512];
static char out[4096];
static int failures, checks;

static void Expect(const char *what, jint length, const char *expected) {
  ++checks;
  int wanted = expected[0] == '-' ? -(int)(expected[1] - '0') : (int)strlen(expected);
  if (length != wanted || (length >= 0 && memcmp(out, expected, (size_t)length) != 0)) {
    printf("FAIL: %s gave %d \"%.*s\", not \"%s\"\n", what, (int)length,
           length > 0 ? (int)length : 0, out, expected);
    ++failures;
  }
}

/* Writes the arguments "first\0second\0" into `in`; gives second's offset. */
static jint Arguments(const char *first, const char *second) {
  size_t at = strlen(first) + 1;
  memcpy(in, first, at);
  memcpy(in + at, second, strlen(second) + 1);
  return (jint)at;
}

static FARPROC Find(HMODULE dll, const char *name) {
  FARPROC found = GetProcAddress(dll, name);
  if (!found) {
    printf("FAIL: no export %s\n", name);
    ++failures;
  }
  return found;
}

int main(int argc, char **argv) {
  HMODULE dll = LoadLibraryA(argc > 1 ? argv[1] : "letrado_jni.dll");
  if (!dll) {
    printf("FAIL: cannot load %s\n", argc > 1 ? argv[1] : "letrado_jni.dll");
    return 1;
  }
  MoneyCall money = (MoneyCall)(void *)Find(dll, "Java_letrado_Native_spellMoney");
  MoneyDoubleCall money_double =
      (MoneyDoubleCall)(void *)Find(dll, "Java_letrado_Native_spellMoneyDouble");
  SpellCall spell = (SpellCall)(void *)Find(dll, "Java_letrado_Native_spell");
  TextCall decimal = (TextCall)(void *)Find(dll, "Java_letrado_Native_spellDecimal");
  TextCall number = (TextCall)(void *)Find(dll, "Java_letrado_Native_spellNumber");
  TextCall ordinal = (TextCall)(void *)Find(dll, "Java_letrado_Native_spellOrdinal");
  TextCall date = (TextCall)(void *)Find(dll, "Java_letrado_Native_spellDate");
  if (failures) return 1;
  jlong to = (jlong)(INT_PTR)out, from = (jlong)(INT_PTR)in;
  for (int round = 0; round < 1000; ++round) {
    jint currency = Arguments("1234.56", "MXN");
    Expect("spellMoney", money(NULL, NULL, to, from, 0, currency, -1, 4),
           "mil doscientos treinta y cuatro pesos 56/100 M.N.");
    currency = Arguments("12,50", "MXN");
    Expect("spellMoney of 12,50", money(NULL, NULL, to, from, 0, currency, -1, 4), "-1");
    currency = Arguments("118.50", "PEN");
    memcpy(in + currency + 4, "sunat", 6);
    Expect("spellMoney with sunat", money(NULL, NULL, to, from, 0, currency, currency + 4, 5),
           "CIENTO DIECIOCHO CON 50/100 SOLES");
    currency = Arguments("", "MXN");
    Expect("spellMoneyDouble", money_double(NULL, NULL, to, from, 0.285, currency, -1, 4),
           "cero pesos 29/100 M.N.");
    Expect("spell", spell(NULL, NULL, to, 0.285, 2), "cero 28 / 100");
    Arguments("0.285", "");
    Expect("spellDecimal", decimal(NULL, NULL, to, from, 0, 2), "cero 29 / 100");
    Arguments("3.05", "");
    Expect("spellNumber", number(NULL, NULL, to, from, 0, 4), "tres coma cero cinco");
    Arguments("121", "");
    Expect("spellOrdinal", ordinal(NULL, NULL, to, from, 0, 4), "cent\xC3\xA9simo vigesimoprimero");
    Arguments("2025-03-15", "");
    Expect("spellDate", date(NULL, NULL, to, from, 0, 4), "quince de marzo de dos mil veinticinco");
    if (failures) break;
  }
  printf("%d checks, %d failed\n", checks, failures);
  return failures ? 1 : 0;
}
