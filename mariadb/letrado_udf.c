/*
 * letrado_udf.c - the library's texts as MariaDB and MySQL loadable
 * functions (CREATE FUNCTION ... SONAME 'letrado_udf.so'):
 *
 *   letrado_spell_money(amount, currency [, options [, form]])  STRING
 *     SpellMoneyForm's line: letrado_spell_money(118.50, 'PEN', 1, 'sunat')
 *     is "CIENTO DIECIOCHO CON 50/100 SOLES". A DECIMAL or a string amount
 *     is the decimal text it arrives as, taken exactly; an integer its
 *     digits; a REAL (1e0, a DOUBLE column) takes SpellMoneyDoubleForm.
 *     options are the library's bits as an integer; form a named form or
 *     a template; NULL or '' is SpellMoney's own line.
 *   letrado_spell(amount, places)  STRING
 *     TranslateNumberToWords' text for a REAL; for a DECIMAL, an integer
 *     or a string, the core form of the typed decimal (SpellDecimal).
 *   letrado_cheque_lines(text, width, lines [, first_width [, fill]])  STRING
 *     ChequeLines' lines joined by "\n"; first_width NULL is width, fill
 *     NULL or '' none.
 *   letrado_currencies()  STRING
 *     The codes the library knows, blank-separated, in its order.
 *   letrado_spell_number(number [, options])  STRING
 *   letrado_spell_ordinal(number [, options])  STRING
 *   letrado_spell_date(date [, options])  STRING
 *     SpellNumber's, SpellOrdinal's and SpellDate's texts: the number as a
 *     DECIMAL, an integer or a string (letrado_spell_number(3.05) is "tres
 *     coma cero cinco"), the date as a DATE or 'YYYY-MM-DD'.
 *   letrado_read_money(text, currency [, options])  STRING
 *     LetradoReadMoney's exact decimal for an amount line ("1000000.00" for
 *     'un millón de pesos 00/100 M.N.', 'MXN'); options 4096 (READ_CORE)
 *     with '' reads the core form.
 *   letrado_check_money(amount, currency, text [, options])  INTEGER
 *     1 when the words say the amount (LetradoCheckMoney), 0 when they say
 *     another; NULL when they cannot be read, or the figures are refused.
 *   letrado_cause(function, arguments...)  STRING
 *     The library's short name of the cause for which that function gives
 *     NULL on these arguments (letrado_cause('letrado_spell_money', x,
 *     'MXN') is 'malformed-amount' for x = '12,50'), NULL when it gives a
 *     text.
 *
 * Every text is UTF-8 bytes (the UTF8 option is implied): a loadable
 * function sees no character set, and its result is binary to the server.
 * String arguments arrive as bytes and a length, without a NUL; they are
 * copied by their lengths, a NUL inside one as the byte 0xFF, which no
 * UTF-8 text holds: the library refuses that argument with its own cause
 * for it, in its own order of checks, and never reads a text cut short.
 *
 * A wrong argument count or type, and a constant argument the library
 * refuses (an unknown currency, a bad form, an undefined option), fail the
 * statement when it is prepared, with a message naming the function and the
 * argument. A row the library refuses gives NULL (through *is_null, so the
 * other rows go on), and letrado_cause says why. Each call of a statement
 * has its own state (initid->ptr): nothing is shared between threads.
 */
#include <mysql.h>

#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <letrado.h>
#include <letrado_money.h>

/* The server cuts an init function's message at this length. */
#define MESSAGE_SIZE 80

/* The longest currency copied: longer text is no code, and stays none. */
#define CURRENCY_COPY 15

/* A call's state: its arguments copied and NUL-terminated, and room for
 * the text it gives, grown when a row needs more. */
typedef struct Scratch {
  char *bytes;
  size_t size;
} Scratch;

static int Reserve(Scratch *scratch, size_t size) {
  if (size <= scratch->size) return 1;
  char *grown = realloc(scratch->bytes, size);
  if (!grown) return 0;
  scratch->bytes = grown;
  scratch->size = size;
  return 1;
}

/* What one function takes: the arguments start at args[first] (1 for
 * letrado_cause, whose first names the function). */
typedef struct Call Call;
struct Call {
  const char *name;
  unsigned least, most;
  /* Checks the arguments' types and the constant ones; writes the message
   * and gives 0 when the statement cannot run. */
  int (*prepare)(const Call *call, UDF_ARGS *args, unsigned first, char *message);
  /* Gives 0 and the text in *text, *length, or the cause. */
  int (*run)(const Call *call, Scratch *scratch, UDF_ARGS *args, unsigned first, const char **text,
             unsigned long *length);
  unsigned long max_length;
  /* For the calls of a text and options: the library's Into call. */
  int(LETRADO_MONEY_CALL *into)(char *buffer, int size, const char *text, unsigned options);
};

/* --- arguments ----------------------------------------------------------- */

/* Writes "function: what" as the message (cut at its size); gives 0. */
static int Fail(char *message, const Call *call, const char *format, ...) {
  int prefix = snprintf(message, MESSAGE_SIZE, "%s: ", call->name);
  if (prefix > 0 && prefix < MESSAGE_SIZE) {
    va_list what;
    va_start(what, format);
    vsnprintf(message + prefix, (size_t)(MESSAGE_SIZE - prefix), format, what);
    va_end(what);
  }
  return 0;
}

static int IsConstant(UDF_ARGS *args, unsigned i) { return args->args[i] != NULL; }

/* An integer argument: its type must be one the server gives as an
 * integer. The NULL literal comes as a string of no value and at most no
 * bytes, and is let be (its rows are NULL); a string column, whose text
 * the server would turn into a number however it reads, is refused. */
static int WantInteger(const Call *call, UDF_ARGS *args, unsigned i, const char *name,
                       char *message) {
  if (args->arg_type[i] == INT_RESULT) return 1;
  if (args->arg_type[i] == STRING_RESULT && !IsConstant(args, i) && args->maybe_null[i] &&
      args->lengths[i] == 0) {
    args->arg_type[i] = INT_RESULT;
    return 1;
  }
  return Fail(message, call, "%s must be an integer", name);
}

static int WantString(const Call *call, UDF_ARGS *args, unsigned i, const char *name,
                      char *message) {
  if (args->arg_type[i] == STRING_RESULT) return 1;
  return Fail(message, call, "%s must be a string", name);
}

static int Present(UDF_ARGS *args, unsigned i) { return i < args->arg_count; }

/* A NULL argument makes the row NULL, as for the server's own functions
 * (but the form and the first width, whose NULL means none). */
static int IsNull(UDF_ARGS *args, unsigned i) { return Present(args, i) && !args->args[i]; }

/* An integer argument as an int; a value beyond int becomes `beyond`, one
 * the library refuses for that argument. */
static int IntArgument(UDF_ARGS *args, unsigned i, int beyond) {
  long long value = *(long long *)args->args[i];
  return value < INT_MIN || value > INT_MAX ? beyond : (int)value;
}

/* The options as the library's bits, UTF-8 implied; a negative or too
 * large value keeps an undefined bit, so that the library refuses it. */
static unsigned OptionsArgument(UDF_ARGS *args, unsigned i) {
  if (!Present(args, i)) return LETRADO_MONEY_UTF8;
  long long value = *(long long *)args->args[i];
  unsigned bits = value < 0 || value > (long long)UINT_MAX ? UINT_MAX : (unsigned)value;
  return bits | LETRADO_MONEY_UTF8;
}

/* `length` bytes copied to `to` and NUL-terminated, each NUL among them
 * as 0xFF (see above). */
static void CopyBytes(char *to, const char *from, size_t length) {
  for (size_t i = 0; i < length; ++i) to[i] = from[i] ? from[i] : (char)0xFF;
  to[length] = '\0';
}

/* A string argument copied NUL-terminated into `to` (room for `most`
 * bytes and the NUL). Longer text is cut at `most` bytes, which the
 * library still refuses as too long. */
static void CopyString(char *to, size_t most, UDF_ARGS *args, unsigned i) {
  unsigned long length = args->lengths[i];
  CopyBytes(to, args->args[i], length < most ? length : most);
}

/* The amount as decimal text (LETRADO_MONEY_MAX_AMOUNT_LENGTH + 2 bytes);
 * is_real is set for a REAL, which takes the double call. */
typedef struct Amount {
  char text[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 2];
  int is_real;
  double real;
} Amount;

static void ReadAmount(Amount *amount, UDF_ARGS *args, unsigned i) {
  amount->is_real = 0;
  switch (args->arg_type[i]) {
    case REAL_RESULT:
      amount->is_real = 1;
      amount->real = *(double *)args->args[i];
      return;
    case INT_RESULT:
      snprintf(amount->text, sizeof amount->text, "%lld", *(long long *)args->args[i]);
      return;
    default: /* DECIMAL_RESULT and STRING_RESULT: the text as it is. */
      CopyString(amount->text, sizeof amount->text - 1, args, i);
  }
}

/* --- letrado_spell_money ------------------------------------------------- */

typedef struct MoneyArguments {
  Amount amount;
  char currency[CURRENCY_COPY + 1];
  unsigned options;
  char form[LETRADO_MONEY_MAX_FORM_LENGTH + 2];
  int has_form;
} MoneyArguments;

/* Reads the arguments after the amount. */
static void ReadMoneyArguments(MoneyArguments *money, UDF_ARGS *args, unsigned first) {
  CopyString(money->currency, CURRENCY_COPY, args, first + 1);
  money->options = OptionsArgument(args, first + 2);
  money->has_form = Present(args, first + 3) && args->args[first + 3];
  if (money->has_form) CopyString(money->form, LETRADO_MONEY_MAX_FORM_LENGTH + 1, args, first + 3);
}

static int PrepareMoney(const Call *call, UDF_ARGS *args, unsigned first, char *message) {
  if (args->arg_type[first] == ROW_RESULT) return Fail(message, call, "amount must be a number");
  if (!WantString(call, args, first + 1, "currency", message)) return 0;
  if (Present(args, first + 2) && !WantInteger(call, args, first + 2, "options", message)) {
    return 0;
  }
  if (Present(args, first + 3) && !WantString(call, args, first + 3, "form", message)) return 0;

  /* The constant arguments, each with neutral stand-ins for the others
   * (a whole amount, a currency with cents, no form): a cause found so is
   * every row's. */
  MoneyArguments money;
  strcpy(money.currency, "MXN");
  money.options = LETRADO_MONEY_UTF8;
  money.has_form = 0;
  const char *argument = NULL;
  if (IsConstant(args, first + 1)) CopyString(money.currency, CURRENCY_COPY, args, first + 1);
  if (Present(args, first + 2) && IsConstant(args, first + 2)) {
    money.options = OptionsArgument(args, first + 2);
  }
  if (Present(args, first + 3) && IsConstant(args, first + 3)) {
    money.has_form = 1;
    CopyString(money.form, LETRADO_MONEY_MAX_FORM_LENGTH + 1, args, first + 3);
  }
  int cause =
      LetradoMoneyCause("0", money.currency, money.options, money.has_form ? money.form : NULL);
  if (!cause) return 1;
  /* The library checks the options, the currency, then the form. */
  argument = cause == LETRADO_CAUSE_UNDEFINED_OPTION   ? "options"
             : cause == LETRADO_CAUSE_UNKNOWN_CURRENCY ? "currency"
                                                       : "form";
  return Fail(message, call, "%s is refused: %s", argument, LetradoCauseName(cause));
}

static int RunMoney(const Call *call, Scratch *scratch, UDF_ARGS *args, unsigned first,
                    const char **text, unsigned long *length) {
  (void)call;
  MoneyArguments money;
  ReadAmount(&money.amount, args, first);
  ReadMoneyArguments(&money, args, first);
  const char *form = money.has_form ? money.form : NULL;
  int size = (int)scratch->size;
  int written = money.amount.is_real
                    ? LetradoSpellMoneyDoubleInto(scratch->bytes, size, money.amount.real,
                                                  money.currency, money.options, form)
                    : LetradoSpellMoneyInto(scratch->bytes, size, money.amount.text, money.currency,
                                            money.options, form);
  if (written < 0) return -written;
  *text = scratch->bytes;
  *length = (unsigned long)written;
  return 0;
}

/* --- letrado_spell ------------------------------------------------------- */

static int PrepareSpell(const Call *call, UDF_ARGS *args, unsigned first, char *message) {
  if (args->arg_type[first] == ROW_RESULT) return Fail(message, call, "amount must be a number");
  return WantInteger(call, args, first + 1, "places", message);
}

/* The core's bytes are Windows-1252 letters of Latin-1's upper half (the
 * accents and the ñ), which map to the code points of the same values. */
static int Latin1ToUtf8(Scratch *scratch, const char *latin1, int length, unsigned long *written) {
  if (!Reserve(scratch, 2 * (size_t)length + 1)) return LETRADO_CAUSE_OUT_OF_MEMORY;
  char *out = scratch->bytes;
  for (int i = 0; i < length; ++i) {
    unsigned char byte = (unsigned char)latin1[i];
    if (byte < 0x80) {
      *out++ = (char)byte;
    } else {
      *out++ = (char)(0xC0 | byte >> 6);
      *out++ = (char)(0x80 | (byte & 0x3F));
    }
  }
  *out = '\0';
  *written = (unsigned long)(out - scratch->bytes);
  return 0;
}

static int RunSpell(const Call *call, Scratch *scratch, UDF_ARGS *args, unsigned first,
                    const char **text, unsigned long *length) {
  (void)call;
  Amount amount;
  ReadAmount(&amount, args, first);
  int places = IntArgument(args, first + 1, -1);
  char latin1[LETRADO_MONEY_MAX_TEXT_SIZE];
  int written = amount.is_real
                    ? LetradoSpellInto(latin1, (int)sizeof latin1, amount.real, places)
                    : LetradoSpellDecimalInto(latin1, (int)sizeof latin1, amount.text, places);
  if (written < 0) return -written;
  int cause = Latin1ToUtf8(scratch, latin1, written, length);
  *text = scratch->bytes;
  return cause;
}

/* --- letrado_cheque_lines ------------------------------------------------ */

static int PrepareCheque(const Call *call, UDF_ARGS *args, unsigned first, char *message) {
  static const char *const names[] = {"text", "width", "lines", "first_width", "fill"};
  for (unsigned i = 0; i < 5 && Present(args, first + i); ++i) {
    int ok = i == 0 || i == 4 ? WantString(call, args, first + i, names[i], message)
                              : WantInteger(call, args, first + i, names[i], message);
    if (!ok) return 0;
  }
  /* The layout, when every number of it is constant: its cause is every
   * row's. */
  int constant = IsConstant(args, first + 1) && IsConstant(args, first + 2) &&
                 (!Present(args, first + 3) || IsConstant(args, first + 3));
  if (!constant) return 1;
  int width = IntArgument(args, first + 1, 0);
  int lines = IntArgument(args, first + 2, 0);
  int first_width = Present(args, first + 3) ? IntArgument(args, first + 3, 0) : width;
  if (width < 1 || width > LETRADO_CHEQUE_MAX_WIDTH || first_width < 1 ||
      first_width > LETRADO_CHEQUE_MAX_WIDTH || lines < 1 || lines > LETRADO_CHEQUE_MAX_LINES) {
    return Fail(message, call, "width, first_width or lines out of range: cheque-layout");
  }
  return 1;
}

/* The fill: NULL or '' none, one byte itself, anything else (a NUL, two
 * characters) a value the library refuses as the layout's. */
static int FillArgument(UDF_ARGS *args, unsigned i) {
  if (!Present(args, i) || !args->args[i] || args->lengths[i] == 0) return 0;
  unsigned char byte = (unsigned char)args->args[i][0];
  return args->lengths[i] == 1 && byte != 0 ? byte : 0x100;
}

static int RunCheque(const Call *call, Scratch *scratch, UDF_ARGS *args, unsigned first,
                     const char **text, unsigned long *length) {
  (void)call;
  int width = IntArgument(args, first + 1, 0);
  int lines = IntArgument(args, first + 2, 0);
  int first_width =
      Present(args, first + 3) && args->args[first + 3] ? IntArgument(args, first + 3, 0) : width;
  int fill = FillArgument(args, first + 4);
  unsigned long text_length = args->lengths[first];

  /* The words, then the room the header gives for their lines, with the
   * layout's numbers held to their bounds (the library refuses the others
   * before it writes anything). */
  int room_width = width < 1                          ? 1
                   : width > LETRADO_CHEQUE_MAX_WIDTH ? LETRADO_CHEQUE_MAX_WIDTH
                                                      : width;
  int room_first = first_width < 1                          ? 1
                   : first_width > LETRADO_CHEQUE_MAX_WIDTH ? LETRADO_CHEQUE_MAX_WIDTH
                                                            : first_width;
  int room_lines = lines < 1                          ? 1
                   : lines > LETRADO_CHEQUE_MAX_LINES ? LETRADO_CHEQUE_MAX_LINES
                                                      : lines;
  size_t room = LETRADO_CHEQUE_LINES_SIZE((size_t)text_length, (size_t)room_first,
                                          (size_t)room_width, (size_t)room_lines);
  if (text_length > INT_MAX / 2 || !Reserve(scratch, text_length + 1 + room)) {
    return LETRADO_CAUSE_OUT_OF_MEMORY;
  }
  char *words = scratch->bytes + room;
  CopyBytes(words, args->args[first], text_length);
  int written = LetradoChequeLinesInto(scratch->bytes, (int)room, words, LETRADO_MONEY_UTF8,
                                       first_width, width, lines, fill);
  if (written < 0) return -written;
  *text = scratch->bytes;
  *length = (unsigned long)written;
  return 0;
}

/* --- letrado_currencies -------------------------------------------------- */

static int PrepareNothing(const Call *call, UDF_ARGS *args, unsigned first, char *message) {
  (void)call, (void)args, (void)first, (void)message;
  return 1;
}

static int RunCurrencies(const Call *call, Scratch *scratch, UDF_ARGS *args, unsigned first,
                         const char **text, unsigned long *length) {
  (void)call, (void)scratch, (void)args, (void)first;
  *text = LetradoMoneyCurrencies();
  *length = (unsigned long)strlen(*text);
  return 0;
}

/* --- letrado_spell_number, letrado_spell_ordinal, letrado_spell_date ---- */

/* The text: a DECIMAL or a string as it arrives, an integer as its digits;
 * a REAL has no exact digits to give, and is refused when prepared. */
static int PrepareText(const Call *call, UDF_ARGS *args, unsigned first, char *message) {
  enum Item_result type = args->arg_type[first];
  if (type == REAL_RESULT || type == ROW_RESULT) {
    return Fail(message, call, "the argument must be a DECIMAL, an integer or a string");
  }
  if (Present(args, first + 1) && !WantInteger(call, args, first + 1, "options", message)) {
    return 0;
  }
  if (!Present(args, first + 1) || !IsConstant(args, first + 1)) return 1;
  /* Constant options: the call's own refusal of them (undefined or
   * conflicting bits), found before it reads any text. */
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  int written = call->into(text, (int)sizeof text, "", OptionsArgument(args, first + 1));
  if (written == -LETRADO_CAUSE_UNDEFINED_OPTION || written == -LETRADO_CAUSE_CONFLICTING_OPTIONS) {
    return Fail(message, call, "options is refused: %s", LetradoCauseName(-written));
  }
  return 1;
}

static int RunText(const Call *call, Scratch *scratch, UDF_ARGS *args, unsigned first,
                   const char **text, unsigned long *length) {
  char copied[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 2];
  if (args->arg_type[first] == INT_RESULT) {
    snprintf(copied, sizeof copied, "%lld", *(long long *)args->args[first]);
  } else {
    CopyString(copied, sizeof copied - 1, args, first);
  }
  int written =
      call->into(scratch->bytes, (int)scratch->size, copied, OptionsArgument(args, first + 1));
  if (written < 0) return -written;
  *text = scratch->bytes;
  *length = (unsigned long)written;
  return 0;
}

/* --- letrado_read_money, letrado_check_money ----------------------------- */

/* The options and the currency, when constant, as the reading checks them
 * first (undefined-option, unknown-currency, conflicting-options), with
 * neutral stand-ins for the others: no options, the bare number. */
static int PrepareReading(const Call *call, UDF_ARGS *args, unsigned currency, unsigned options,
                          char *message) {
  if (!WantString(call, args, currency, "currency", message)) return 0;
  if (Present(args, options) && !WantInteger(call, args, options, "options", message)) return 0;
  char code[CURRENCY_COPY + 1] = "";
  if (IsConstant(args, currency)) CopyString(code, CURRENCY_COPY, args, currency);
  unsigned bits = Present(args, options) && IsConstant(args, options)
                      ? OptionsArgument(args, options)
                      : LETRADO_MONEY_UTF8;
  char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  int cause = -LetradoReadMoney(amount, (int)sizeof amount, "cero", code, bits, NULL);
  if (cause == LETRADO_CAUSE_UNDEFINED_OPTION || cause == LETRADO_CAUSE_CONFLICTING_OPTIONS) {
    return Fail(message, call, "options is refused: %s", LetradoCauseName(cause));
  }
  if (cause == LETRADO_CAUSE_UNKNOWN_CURRENCY) {
    return Fail(message, call, "currency is refused: %s", LetradoCauseName(cause));
  }
  return 1;
}

static int PrepareRead(const Call *call, UDF_ARGS *args, unsigned first, char *message) {
  return WantString(call, args, first, "text", message) &&
         PrepareReading(call, args, first + 1, first + 2, message);
}

static int PrepareCheck(const Call *call, UDF_ARGS *args, unsigned first, char *message) {
  enum Item_result type = args->arg_type[first];
  if (type == REAL_RESULT || type == ROW_RESULT) {
    return Fail(message, call, "amount must be a DECIMAL, an integer or a string");
  }
  return WantString(call, args, first + 2, "text", message) &&
         PrepareReading(call, args, first + 1, first + 3, message);
}

/* The words as a NUL-terminated text in the scratch, after `before` bytes
 * kept for the call's own use. */
static int CopyWords(Scratch *scratch, size_t before, UDF_ARGS *args, unsigned i,
                     const char **words) {
  unsigned long length = args->lengths[i];
  if (!Reserve(scratch, before + length + 1)) return LETRADO_CAUSE_OUT_OF_MEMORY;
  CopyBytes(scratch->bytes + before, args->args[i], length);
  *words = scratch->bytes + before;
  return 0;
}

static int RunRead(const Call *call, Scratch *scratch, UDF_ARGS *args, unsigned first,
                   const char **text, unsigned long *length) {
  (void)call;
  char code[CURRENCY_COPY + 1];
  CopyString(code, CURRENCY_COPY, args, first + 1);
  const char *words = NULL;
  int cause = CopyWords(scratch, LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1, args, first, &words);
  if (cause) return cause;
  int written = LetradoReadMoney(scratch->bytes, LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1, words, code,
                                 OptionsArgument(args, first + 2), NULL);
  if (written < 0) return -written;
  *text = scratch->bytes;
  *length = (unsigned long)written;
  return 0;
}

/* Gives "1" when the words say the amount, "0" when they say another. */
static int RunCheck(const Call *call, Scratch *scratch, UDF_ARGS *args, unsigned first,
                    const char **text, unsigned long *length) {
  (void)call;
  Amount amount;
  ReadAmount(&amount, args, first);
  char code[CURRENCY_COPY + 1];
  CopyString(code, CURRENCY_COPY, args, first + 1);
  const char *words = NULL;
  int cause = CopyWords(scratch, 0, args, first + 2, &words);
  if (!cause) {
    cause = LetradoCheckMoney(amount.text, code, words, OptionsArgument(args, first + 3));
  }
  if (cause && cause != LETRADO_CAUSE_WORDS_DIFFER) return cause;
  *text = cause ? "0" : "1";
  *length = 1;
  return 0;
}

/* --- the table, and the server's entry points ---------------------------- */

static const Call Calls[] = {
    {"letrado_spell_money", 2, 4, PrepareMoney, RunMoney, LETRADO_MONEY_MAX_TEXT_SIZE - 1, NULL},
    {"letrado_spell", 2, 2, PrepareSpell, RunSpell, 2 * LETRADO_MONEY_MAX_TEXT_SIZE, NULL},
    /* Each line's characters of up to 4 bytes, and the line feeds. */
    {"letrado_cheque_lines", 3, 5, PrepareCheque, RunCheque,
     LETRADO_CHEQUE_MAX_LINES *(4 * LETRADO_CHEQUE_MAX_WIDTH + 1), NULL},
    {"letrado_currencies", 0, 0, PrepareNothing, RunCurrencies, 1024, NULL},
    {"letrado_spell_number", 1, 2, PrepareText, RunText, LETRADO_MONEY_MAX_TEXT_SIZE - 1,
     LetradoSpellNumberInto},
    {"letrado_spell_ordinal", 1, 2, PrepareText, RunText, LETRADO_MONEY_MAX_TEXT_SIZE - 1,
     LetradoSpellOrdinalInto},
    {"letrado_spell_date", 1, 2, PrepareText, RunText, LETRADO_MONEY_MAX_TEXT_SIZE - 1,
     LetradoSpellDateInto},
    {"letrado_read_money", 2, 3, PrepareRead, RunRead, LETRADO_MONEY_MAX_AMOUNT_LENGTH, NULL},
    {"letrado_check_money", 3, 4, PrepareCheck, RunCheck, 1, NULL},
};
#define CALL_COUNT (sizeof Calls / sizeof Calls[0])

typedef struct State {
  const Call *call;
  unsigned first;
  Scratch scratch;
} State;

static int CheckCount(const Call *call, unsigned count, char *message) {
  if (count >= call->least && count <= call->most) return 1;
  if (call->least == call->most) return Fail(message, call, "takes %u arguments", call->least);
  return Fail(message, call, "takes %u to %u arguments", call->least, call->most);
}

static my_bool Start(UDF_INIT *initid, UDF_ARGS *args, char *message, const Call *call,
                     unsigned first) {
  if (!CheckCount(call, args->arg_count - first, message)) return 1;
  if (!call->prepare(call, args, first, message)) return 1;
  State *state = calloc(1, sizeof *state);
  if (!state || !Reserve(&state->scratch, LETRADO_MONEY_MAX_TEXT_SIZE)) {
    free(state);
    Fail(message, call, "out of memory");
    return 1;
  }
  state->call = call;
  state->first = first;
  initid->ptr = (char *)state;
  initid->maybe_null = 1;
  initid->const_item = 0;
  initid->max_length = call->max_length;
  return 0;
}

static void Stop(UDF_INIT *initid) {
  State *state = (State *)initid->ptr;
  if (state) free(state->scratch.bytes);
  free(state);
  initid->ptr = NULL;
}

/* Gives the cause of the row; 0 with the text in *text and *length. */
static int Row(UDF_INIT *initid, UDF_ARGS *args, const char **text, unsigned long *length) {
  State *state = (State *)initid->ptr;
  const Call *call = state->call;
  unsigned count = args->arg_count - state->first;
  for (unsigned i = 0; i < count; ++i) {
    /* A NULL form or first width means none; any other NULL, no row. */
    int may_be_null = (call->run == RunMoney && i == 3) || (call->run == RunCheque && i >= 3);
    if (!may_be_null && IsNull(args, state->first + i)) return -1;
  }
  return call->run(call, &state->scratch, args, state->first, text, length);
}

static char *Answer(UDF_INIT *initid, UDF_ARGS *args, unsigned long *length, char *is_null) {
  const char *text = NULL;
  if (Row(initid, args, &text, length) != 0) {
    *is_null = 1;
    *length = 0;
    return NULL;
  }
  return (char *)text;
}

#define ENTRY(name, index)                                                                         \
  my_bool name##_init(UDF_INIT *initid, UDF_ARGS *args, char *message) {                           \
    return Start(initid, args, message, &Calls[index], 0);                                         \
  }                                                                                                \
  void name##_deinit(UDF_INIT *initid) { Stop(initid); }                                           \
  char *name(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length, char *is_null, \
             char *error) {                                                                        \
    (void)result, (void)error;                                                                     \
    return Answer(initid, args, length, is_null);                                                  \
  }

my_bool letrado_spell_money_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_spell_money_deinit(UDF_INIT *initid);
char *letrado_spell_money(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                          char *is_null, char *error);
my_bool letrado_spell_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_spell_deinit(UDF_INIT *initid);
char *letrado_spell(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                    char *is_null, char *error);
my_bool letrado_cheque_lines_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_cheque_lines_deinit(UDF_INIT *initid);
char *letrado_cheque_lines(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                           char *is_null, char *error);
my_bool letrado_currencies_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_currencies_deinit(UDF_INIT *initid);
char *letrado_currencies(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                         char *is_null, char *error);
my_bool letrado_spell_number_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_spell_number_deinit(UDF_INIT *initid);
char *letrado_spell_number(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                           char *is_null, char *error);
my_bool letrado_spell_ordinal_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_spell_ordinal_deinit(UDF_INIT *initid);
char *letrado_spell_ordinal(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                            char *is_null, char *error);
my_bool letrado_spell_date_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_spell_date_deinit(UDF_INIT *initid);
char *letrado_spell_date(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                         char *is_null, char *error);
my_bool letrado_read_money_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_read_money_deinit(UDF_INIT *initid);
char *letrado_read_money(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                         char *is_null, char *error);
my_bool letrado_check_money_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_check_money_deinit(UDF_INIT *initid);
long long letrado_check_money(UDF_INIT *initid, UDF_ARGS *args, char *is_null, char *error);
my_bool letrado_cause_init(UDF_INIT *initid, UDF_ARGS *args, char *message);
void letrado_cause_deinit(UDF_INIT *initid);
char *letrado_cause(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                    char *is_null, char *error);

ENTRY(letrado_spell_money, 0)
ENTRY(letrado_spell, 1)
ENTRY(letrado_cheque_lines, 2)
ENTRY(letrado_currencies, 3)
ENTRY(letrado_spell_number, 4)
ENTRY(letrado_spell_ordinal, 5)
ENTRY(letrado_spell_date, 6)
ENTRY(letrado_read_money, 7)

/* letrado_check_money RETURNS INTEGER: 1 or 0, or NULL with the cause. */
my_bool letrado_check_money_init(UDF_INIT *initid, UDF_ARGS *args, char *message) {
  return Start(initid, args, message, &Calls[8], 0);
}

void letrado_check_money_deinit(UDF_INIT *initid) { Stop(initid); }

long long letrado_check_money(UDF_INIT *initid, UDF_ARGS *args, char *is_null, char *error) {
  (void)error;
  const char *text = NULL;
  unsigned long length = 0;
  if (Row(initid, args, &text, &length) != 0) {
    *is_null = 1;
    return 0;
  }
  return text[0] == '1';
}

/* letrado_cause: its first argument, a constant string, names the function
 * whose arguments follow; they are checked as that function checks them. */
my_bool letrado_cause_init(UDF_INIT *initid, UDF_ARGS *args, char *message) {
  if (args->arg_count < 1 || args->arg_type[0] != STRING_RESULT || !args->args[0]) {
    snprintf(message, MESSAGE_SIZE, "letrado_cause: the first argument names a letrado function");
    return 1;
  }
  for (size_t i = 0; i < CALL_COUNT; ++i) {
    const char *name = Calls[i].name;
    if (args->lengths[0] == strlen(name) && memcmp(args->args[0], name, args->lengths[0]) == 0) {
      if (Start(initid, args, message, &Calls[i], 1)) return 1;
      initid->max_length = 64;
      return 0;
    }
  }
  snprintf(message, MESSAGE_SIZE, "letrado_cause: no letrado function %.*s",
           (int)(args->lengths[0] > 40 ? 40 : args->lengths[0]), args->args[0]);
  return 1;
}

void letrado_cause_deinit(UDF_INIT *initid) { Stop(initid); }

char *letrado_cause(UDF_INIT *initid, UDF_ARGS *args, char *result, unsigned long *length,
                    char *is_null, char *error) {
  (void)result, (void)error;
  const char *text = NULL;
  unsigned long text_length = 0;
  int cause = Row(initid, args, &text, &text_length);
  const char *name = cause > 0 ? LetradoCauseName(cause) : NULL;
  if (!name) {
    *is_null = 1;
    *length = 0;
    return NULL;
  }
  *length = (unsigned long)strlen(name);
  return (char *)name;
}
