/*
 * letrado_jni.c - the calls of letrado.Native: the library's texts for the
 * JAR, with the library linked in.
 *
 * Every text crosses as UTF-8 bytes (the Java side encodes and decodes them,
 * and refuses a NUL or a lone surrogate first), never through NewStringUTF
 * or GetStringUTFChars, whose modified UTF-8 writes a NUL as C0 80 and a
 * character beyond the BMP as two surrogates: in a thread's direct buffers
 * for the money and core calls, the most frequent, which write the text
 * there and give its length, or minus the cause, as the library's Into
 * calls do; in byte[] arrays for the others, which give the text's bytes in
 * a new byte[], or throw letrado.LetradoException(cause) and give null.
 * Nothing is kept between calls but the exception's class and constructor,
 * looked up once when the library is loaded: the calls may run on any
 * number of threads at once. Each creates at most one local reference, the
 * array it returns (or the exception it throws).
 */
#include <jni.h>

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <letrado.h>
#include <letrado_money.h>

static jclass exception_class;
static jmethodID exception_new;

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM *vm, void *reserved) {
  (void)reserved;
  JNIEnv *env;
  if ((*vm)->GetEnv(vm, (void **)&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  jclass found = (*env)->FindClass(env, "letrado/LetradoException");
  if (!found) return JNI_ERR;
  exception_class = (jclass)(*env)->NewGlobalRef(env, found);
  (*env)->DeleteLocalRef(env, found);
  exception_new = (*env)->GetMethodID(env, exception_class, "<init>", "(I)V");
  return exception_class && exception_new ? JNI_VERSION_1_6 : JNI_ERR;
}

/* Throws LetradoException(cause); gives null for the call to return. */
static jbyteArray Refuse(JNIEnv *env, int cause) {
  jobject thrown = (*env)->NewObject(env, exception_class, exception_new, (jint)cause);
  if (thrown) {
    (*env)->Throw(env, (jthrowable)thrown);
    (*env)->DeleteLocalRef(env, thrown);
  }
  return NULL;
}

static jbyteArray Bytes(JNIEnv *env, const char *text, int length) {
  jbyteArray bytes = (*env)->NewByteArray(env, length);
  if (bytes) (*env)->SetByteArrayRegion(env, bytes, 0, length, (const jbyte *)text);
  return bytes;
}

/* The written text, or the exception for minus its cause. */
static jbyteArray Written(JNIEnv *env, const char *text, int length) {
  return length < 0 ? Refuse(env, -length) : Bytes(env, text, length);
}

/* The money and core calls take their arguments from, and write their text
 * into, a thread's own pair of direct buffers, whose addresses the Java side
 * asked for once (Java_letrado_Native_address) and keeps the buffers alive
 * for: no array is copied and no JNI function runs in these calls. The
 * arguments are UTF-8, each NUL-terminated at its offset (-1 for a null
 * one), each cut by the Java side where the library stops reading. */
#define ARGUMENTS_SIZE 512

static const char *At(jlong in, jint at) {
  return at >= 0 && at < ARGUMENTS_SIZE ? (const char *)(intptr_t)in + at : NULL;
}

/* The arguments' buffer ends in a NUL, whatever was written into it. */
static void EndArguments(jlong in) { ((char *)(intptr_t)in)[ARGUMENTS_SIZE - 1] = '\0'; }

static char *Out(jlong out) { return (char *)(intptr_t)out; }

JNIEXPORT jlong JNICALL Java_letrado_Native_address(JNIEnv *env, jclass native, jobject buffer) {
  (void)native;
  return (jlong)(intptr_t)(*env)->GetDirectBufferAddress(env, buffer);
}

JNIEXPORT jint JNICALL Java_letrado_Native_spellMoney(JNIEnv *env, jclass native, jlong out,
                                                      jlong in, jint amountAt, jint currencyAt,
                                                      jint formAt, jint options) {
  (void)env, (void)native;
  EndArguments(in);
  return LetradoSpellMoneyInto(Out(out), LETRADO_MONEY_MAX_TEXT_SIZE, At(in, amountAt),
                               At(in, currencyAt), (unsigned)options, At(in, formAt));
}

JNIEXPORT jint JNICALL Java_letrado_Native_spellMoneyDouble(JNIEnv *env, jclass native, jlong out,
                                                            jlong in, jdouble amount,
                                                            jint currencyAt, jint formAt,
                                                            jint options) {
  (void)env, (void)native;
  EndArguments(in);
  return LetradoSpellMoneyDoubleInto(Out(out), LETRADO_MONEY_MAX_TEXT_SIZE, amount,
                                     At(in, currencyAt), (unsigned)options, At(in, formAt));
}

/* The core form's text, of a double or of typed decimal text: Windows-1252
 * bytes, all of them letters of Latin-1's range, which the Java side
 * decodes. */
JNIEXPORT jint JNICALL Java_letrado_Native_spell(JNIEnv *env, jclass native, jlong out,
                                                 jdouble amount, jint places) {
  (void)env, (void)native;
  return LetradoSpellInto(Out(out), LETRADO_MONEY_MAX_TEXT_SIZE, amount, (int)places);
}

JNIEXPORT jint JNICALL Java_letrado_Native_spellDecimal(JNIEnv *env, jclass native, jlong out,
                                                        jlong in, jint amountAt, jint places) {
  (void)env, (void)native;
  EndArguments(in);
  return LetradoSpellDecimalInto(Out(out), LETRADO_MONEY_MAX_TEXT_SIZE, At(in, amountAt),
                                 (int)places);
}

/* A number, an ordinal and a date in words, from their text. */
JNIEXPORT jint JNICALL Java_letrado_Native_spellNumber(JNIEnv *env, jclass native, jlong out,
                                                       jlong in, jint textAt, jint options) {
  (void)env, (void)native;
  EndArguments(in);
  return LetradoSpellNumberInto(Out(out), LETRADO_MONEY_MAX_TEXT_SIZE, At(in, textAt),
                                (unsigned)options);
}

JNIEXPORT jint JNICALL Java_letrado_Native_spellOrdinal(JNIEnv *env, jclass native, jlong out,
                                                        jlong in, jint textAt, jint options) {
  (void)env, (void)native;
  EndArguments(in);
  return LetradoSpellOrdinalInto(Out(out), LETRADO_MONEY_MAX_TEXT_SIZE, At(in, textAt),
                                 (unsigned)options);
}

JNIEXPORT jint JNICALL Java_letrado_Native_spellDate(JNIEnv *env, jclass native, jlong out,
                                                     jlong in, jint textAt, jint options) {
  (void)env, (void)native;
  EndArguments(in);
  return LetradoSpellDateInto(Out(out), LETRADO_MONEY_MAX_TEXT_SIZE, At(in, textAt),
                              (unsigned)options);
}

JNIEXPORT jbyteArray JNICALL Java_letrado_Native_chequeLines(JNIEnv *env, jclass native,
                                                             jbyteArray text, jint firstWidth,
                                                             jint width, jint lines, jint fill) {
  (void)native;
  if (!text) {
    return Written(env, NULL,
                   LetradoChequeLinesInto(NULL, 0, NULL, LETRADO_MONEY_UTF8, (int)firstWidth,
                                          (int)width, (int)lines, (int)fill));
  }
  jsize length = (*env)->GetArrayLength(env, text);
  /* The room the header gives, with the layout's numbers held to their
   * bounds (the library refuses the others before it writes a byte). */
  long room_first = firstWidth < 1                          ? 1
                    : firstWidth > LETRADO_CHEQUE_MAX_WIDTH ? LETRADO_CHEQUE_MAX_WIDTH
                                                            : firstWidth;
  long room_width = width < 1                          ? 1
                    : width > LETRADO_CHEQUE_MAX_WIDTH ? LETRADO_CHEQUE_MAX_WIDTH
                                                       : width;
  long room_lines = lines < 1                          ? 1
                    : lines > LETRADO_CHEQUE_MAX_LINES ? LETRADO_CHEQUE_MAX_LINES
                                                       : lines;
  size_t room = LETRADO_CHEQUE_LINES_SIZE((size_t)length, (size_t)room_first, (size_t)room_width,
                                          (size_t)room_lines);
  if (room > (size_t)0x7FFFFFFF - (size_t)length - 1)
    return Refuse(env, LETRADO_CAUSE_OUT_OF_MEMORY);
  char *words = malloc((size_t)length + 1 + room);
  if (!words) return Refuse(env, LETRADO_CAUSE_OUT_OF_MEMORY);
  char *laid = words + length + 1;
  (*env)->GetByteArrayRegion(env, text, 0, length, (jbyte *)words);
  words[length] = '\0';
  int written = LetradoChequeLinesInto(laid, (int)room, words, LETRADO_MONEY_UTF8, (int)firstWidth,
                                       (int)width, (int)lines, (int)fill);
  jbyteArray result = Written(env, laid, written);
  free(words);
  return result;
}

/* A byte[] copied into a new NUL-terminated text (null for null); *failed
 * is set when memory ran out. The caller frees it. */
static char *Text(JNIEnv *env, jbyteArray array, int *failed) {
  if (!array) return NULL;
  jsize length = (*env)->GetArrayLength(env, array);
  char *text = malloc((size_t)length + 1);
  if (!text) {
    *failed = 1;
    return NULL;
  }
  (*env)->GetByteArrayRegion(env, array, 0, length, (jbyte *)text);
  text[length] = '\0';
  return text;
}

/* LetradoReadMoney: the decimal the words say, written into `out` (ASCII),
 * its length or minus the cause; where[0] gets the byte offset of the word
 * at which the line stops, or -1. */
JNIEXPORT jint JNICALL Java_letrado_Native_readMoney(JNIEnv *env, jclass native, jbyteArray out,
                                                     jbyteArray text, jbyteArray currency,
                                                     jint options, jintArray where) {
  (void)native;
  int failed = 0;
  char *words = Text(env, text, &failed);
  char *code = Text(env, currency, &failed);
  char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  int at = -1;
  int length =
      failed ? -LETRADO_CAUSE_OUT_OF_MEMORY
             : LetradoReadMoney(amount, (int)sizeof amount, words, code, (unsigned)options, &at);
  free(words);
  free(code);
  jint offset = at;
  (*env)->SetIntArrayRegion(env, where, 0, 1, &offset);
  if (length > 0) (*env)->SetByteArrayRegion(env, out, 0, length, (const jbyte *)amount);
  return length;
}

/* LetradoCheckMoney: 0 when the words say the amount, else the cause. */
JNIEXPORT jint JNICALL Java_letrado_Native_checkMoney(JNIEnv *env, jclass native, jbyteArray amount,
                                                      jbyteArray currency, jbyteArray text,
                                                      jint options) {
  (void)native;
  int failed = 0;
  char *figures = Text(env, amount, &failed);
  char *code = Text(env, currency, &failed);
  char *words = Text(env, text, &failed);
  jint cause = failed ? LETRADO_CAUSE_OUT_OF_MEMORY
                      : LetradoCheckMoney(figures, code, words, (unsigned)options);
  free(figures);
  free(code);
  free(words);
  return cause;
}

static jbyteArray Static(JNIEnv *env, const char *text) {
  return text ? Bytes(env, text, (int)strlen(text)) : NULL;
}

JNIEXPORT jbyteArray JNICALL Java_letrado_Native_currencies(JNIEnv *env, jclass native) {
  (void)native;
  return Static(env, LetradoMoneyCurrencies());
}

JNIEXPORT jbyteArray JNICALL Java_letrado_Native_formNames(JNIEnv *env, jclass native) {
  (void)native;
  return Static(env, LetradoMoneyFormNames());
}

JNIEXPORT jbyteArray JNICALL Java_letrado_Native_causeName(JNIEnv *env, jclass native, jint cause) {
  (void)native;
  return Static(env, LetradoCauseName((int)cause));
}

JNIEXPORT jbyteArray JNICALL Java_letrado_Native_causeText(JNIEnv *env, jclass native, jint cause) {
  (void)native;
  return Static(env, LetradoCauseText((int)cause));
}

JNIEXPORT jbyteArray JNICALL Java_letrado_Native_version(JNIEnv *env, jclass native) {
  (void)native;
  return Static(env, LETRADO_VERSION);
}

/* The bounds the Java side needs: [0] the longest amount, [1] the longest
 * form, [2] the room for any money or core text, [3] the room for the
 * arguments of one call. */
JNIEXPORT jintArray JNICALL Java_letrado_Native_limits(JNIEnv *env, jclass native) {
  (void)native;
  const jint limits[] = {LETRADO_MONEY_MAX_AMOUNT_LENGTH, LETRADO_MONEY_MAX_FORM_LENGTH,
                         LETRADO_MONEY_MAX_TEXT_SIZE, ARGUMENTS_SIZE};
  jintArray array = (*env)->NewIntArray(env, 4);
  if (array) (*env)->SetIntArrayRegion(env, array, 0, 4, limits);
  return array;
}
