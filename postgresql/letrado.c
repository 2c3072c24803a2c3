/*
 * letrado.c - the letrado extension for PostgreSQL: the library's texts as
 * SQL functions (declared in letrado--1.0.sql and the update scripts after
 * it, which CREATE EXTENSION runs in turn).
 *
 * letrado_spell(numeric, places integer) -> text
 *   The core form of the numeric's exact digits (SpellDecimal):
 *   letrado_spell(118.5, 20) is "ciento dieciocho 50000000000000000000 /
 *   100000000000000000000".
 * letrado_spell(double precision, places integer) -> text
 *   TranslateNumberToWords' text of a double: letrado_spell(0.25::float8)
 *   is "cero 25 / 100".
 * letrado_spell_money(numeric, currency, upper, cents_in_words, form,
 *                     un_mil, ascii) -> text
 *   The numeric's own digits (its text, without the zeros its scale adds)
 *   go to SpellMoney, never through a double:
 *   letrado_spell_money(118.50, 'PEN', true, form => 'sunat') is
 *   "CIENTO DIECIOCHO CON 50/100 SOLES". A form is a template or one of the
 *   named forms' names ("sunat", "mx", ...).
 * letrado_cheque_lines(words, width, lines, first_width, fill) -> text[]
 *   ChequeLines, one element a line; '' as fill adds none.
 * letrado_currencies() -> SETOF text
 *   The codes the library knows, in its order.
 * letrado_form_names() -> SETOF text
 *   The named forms' names, in the library's order.
 * letrado_spell_number, letrado_spell_ordinal, letrado_spell_date -> text
 *   Numbers, ordinals and dates in words, each option a boolean argument.
 * letrado_read_money(words, currency, core) -> numeric
 * letrado_check_money(numeric, currency, words, core) -> boolean
 *   The words read back: the exact amount a line says, and whether it is
 *   the figures' (false when it says another; an error when unreadable).
 * letrado_version() -> text
 *   The library's version.
 *
 * Texts come and go in the database's encoding: the library works in
 * UTF-8, and PostgreSQL's own conversions turn it into the server's
 * encoding and the arguments back. SQL_ASCII says nothing of what its bytes
 * mean, so it gets an error unless the text is plain ASCII by request.
 *
 * A call that gives no text raises ERROR with the library's cause as it
 * is: SQLSTATE 22003 for too-large and scaled-overflow, 22023 for every
 * other cause, the message naming the cause and the input, as given, in
 * DETAIL. Each such function has a letrado_try_ twin (the same C code,
 * asked to be quiet) that gives NULL for a refused row instead, so one bad
 * row does not abort a report. Nothing here keeps state, so every function
 * is safe in parallel workers.
 */
#include "postgres.h"

#include "catalog/pg_type.h"
#include "fmgr.h"
#include "funcapi.h"
#include "mb/pg_wchar.h"
#include "utils/array.h"
#include "utils/builtins.h"
#include "utils/date.h"
#include "utils/datetime.h"
#include "utils/float.h"
#include "utils/numeric.h"

#include <letrado.h>
#include <letrado_money.h>

PG_MODULE_MAGIC;

/* Raises the library's cause: its name leads the message, so that a
 * program can tell causes apart, then the library's text of it; or, for a
 * letrado_try_ function, gives NULL. */
static Datum Refuse(FunctionCallInfo fcinfo, bool quiet, int cause, const char *detail) {
  if (quiet) {
    PG_RETURN_NULL();
  }
  bool out_of_range = cause == LETRADO_CAUSE_TOO_LARGE || cause == LETRADO_CAUSE_SCALED_OVERFLOW;
  ereport(ERROR, (errcode(out_of_range ? ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE
                                       : ERRCODE_INVALID_PARAMETER_VALUE),
                  errmsg("letrado: %s: %s", LetradoCauseName(cause), LetradoCauseText(cause)),
                  errdetail("%s", detail)));
  pg_unreachable();
}

/* A numeric as given (118.50, its scale's zeros kept), for a message: at
 * most the longest amount the library takes, then its length. */
static const char *NumericAsGiven(Numeric amount) {
  char *text = DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(amount)));
  size_t length = strlen(text);
  if (length <= LETRADO_MONEY_MAX_AMOUNT_LENGTH) {
    return text;
  }
  return psprintf("%.*s... (%zu characters)", LETRADO_MONEY_MAX_AMOUNT_LENGTH, text, length);
}

/* Each function that refuses a row, as its SQL name and its letrado_try_
 * twin, both calling its code (SqlSpell for letrado_spell, ...) with
 * whether to be quiet. */
#define LETRADO_REFUSING_FUNCTION(sql_name, code)                            \
  PG_FUNCTION_INFO_V1(letrado_##sql_name);                                   \
  Datum letrado_##sql_name(PG_FUNCTION_ARGS) { return code(fcinfo, false); } \
  PG_FUNCTION_INFO_V1(letrado_try_##sql_name);                               \
  Datum letrado_try_##sql_name(PG_FUNCTION_ARGS) { return code(fcinfo, true); }

/* SQL_ASCII stores bytes without saying their encoding, so no conversion
 * can give it letters like the words' accents: plain ASCII (the ascii
 * option, or words already in ASCII) is the only text it holds faithfully. */
static void RequireEncodingFor(bool ascii_only) {
  if (GetDatabaseEncoding() == PG_SQL_ASCII && !ascii_only) {
    ereport(ERROR,
            (errcode(ERRCODE_CHARACTER_NOT_IN_REPERTOIRE),
             errmsg("letrado: the database encoding SQL_ASCII cannot hold Spanish words"),
             errdetail("SQL_ASCII stores bytes without naming their encoding, so the words' "
                       "accented letters have no conversion to it."),
             errhint("Use a database created with ENCODING 'UTF8' (or LATIN1, WIN1252), or ask "
                     "for plain ASCII letters with ascii => true.")));
  }
}

static bool IsAscii(const char *text) {
  for (; *text; ++text) {
    if ((unsigned char)*text >= 0x80) {
      return false;
    }
  }
  return true;
}

/* An argument in the library's encoding, UTF-8, NUL-terminated. A NUL
 * cannot come from text, so the C string holds the whole argument. */
static char *ArgumentUtf8(text *argument) {
  char *server = text_to_cstring(argument);
  return (char *)pg_server_to_any(server, (int)strlen(server), PG_UTF8);
}

/* The library's UTF-8 text as a text datum in the database's encoding. */
static text *TextFromUtf8(const char *utf8, int length) {
  char *server = pg_any_to_server(utf8, length, PG_UTF8);
  return cstring_to_text(server);
}

static Datum SqlSpell(FunctionCallInfo fcinfo, bool quiet) {
  double amount = PG_GETARG_FLOAT8(0);
  int32 places = PG_GETARG_INT32(1);
  RequireEncodingFor(false);

  char latin1[LETRADO_MONEY_MAX_TEXT_SIZE];
  int length = LetradoSpellInto(latin1, (int)sizeof latin1, amount, places);
  if (length < 0) {
    return Refuse(fcinfo, quiet, -length,
                  psprintf("amount %s, places %d", float8out_internal(amount), places));
  }
  /* The core's bytes are Windows-1252 without any of 0x80-0x9F, which
   * Latin-1 reads exactly; UTF-8 has a conversion to every server
   * encoding. */
  char *utf8 =
      (char *)pg_do_encoding_conversion((unsigned char *)latin1, length, PG_LATIN1, PG_UTF8);
  PG_RETURN_TEXT_P(TextFromUtf8(utf8, (int)strlen(utf8)));
}
LETRADO_REFUSING_FUNCTION(spell, SqlSpell)

/* The library's cause for a numeric NaN or infinity, which has no
 * decimal text: the arguments it checks first asked with a plain "0"
 * (check gives a cause, or 0). */
static bool IsNonFinite(Numeric amount) { return numeric_is_nan(amount) || numeric_is_inf(amount); }

static int NonFiniteCause(Numeric amount, int check) {
  if (check != 0) {
    return check;
  }
  return numeric_is_nan(amount) ? LETRADO_CAUSE_NOT_A_NUMBER : LETRADO_CAUSE_INFINITE;
}

static Datum SqlSpellNumeric(FunctionCallInfo fcinfo, bool quiet) {
  Numeric amount = PG_GETARG_NUMERIC(0);
  int32 places = PG_GETARG_INT32(1);
  RequireEncodingFor(false);

  /* The numeric's digits exactly, as SpellDecimal takes them. */
  char latin1[LETRADO_MONEY_MAX_TEXT_SIZE];
  int length;
  if (IsNonFinite(amount)) {
    int check = LetradoSpellDecimalInto(latin1, (int)sizeof latin1, "0", places);
    length = -NonFiniteCause(amount, check < 0 ? -check : 0);
  } else {
    length = LetradoSpellDecimalInto(latin1, (int)sizeof latin1, numeric_normalize(amount), places);
  }
  if (length < 0) {
    return Refuse(fcinfo, quiet, -length,
                  psprintf("amount %s, places %d", NumericAsGiven(amount), places));
  }
  char *utf8 =
      (char *)pg_do_encoding_conversion((unsigned char *)latin1, length, PG_LATIN1, PG_UTF8);
  PG_RETURN_TEXT_P(TextFromUtf8(utf8, (int)strlen(utf8)));
}
LETRADO_REFUSING_FUNCTION(spell_numeric, SqlSpellNumeric)

static Datum SqlSpellMoney(FunctionCallInfo fcinfo, bool quiet) {
  /* Not STRICT in SQL, because a NULL form means none: every other NULL
   * gives NULL, as STRICT would. */
  for (int i = 0; i < PG_NARGS(); ++i) {
    if (i != 4 && PG_ARGISNULL(i)) {
      PG_RETURN_NULL();
    }
  }
  Numeric amount = PG_GETARG_NUMERIC(0);
  char *currency = ArgumentUtf8(PG_GETARG_TEXT_PP(1));
  unsigned options = LETRADO_MONEY_UTF8;
  options |= PG_GETARG_BOOL(2) ? LETRADO_MONEY_UPPER : 0;
  options |= PG_GETARG_BOOL(3) ? LETRADO_MONEY_CENTS_WORDS : 0;
  options |= PG_GETARG_BOOL(5) ? LETRADO_MONEY_UN_MIL : 0;
  options |= PG_GETARG_BOOL(6) ? LETRADO_MONEY_ASCII : 0;
  /* The letter cases came in 1.4.0 (1.0's function had seven arguments). */
  if (PG_NARGS() > 8) {
    options |= PG_GETARG_BOOL(7) ? LETRADO_MONEY_CAPITALIZE : 0;
    options |= PG_GETARG_BOOL(8) ? LETRADO_MONEY_TITLE : 0;
  }
  const char *form = PG_ARGISNULL(4) ? NULL : ArgumentUtf8(PG_GETARG_TEXT_PP(4));
  RequireEncodingFor((options & LETRADO_MONEY_ASCII) != 0);

  /* The numeric's digits exactly, trailing fraction zeros dropped (they
   * change no rounding), so that numeric(1000, 500) columns fit too. The
   * library judges them, however long: its cause is the one reported. */
  int cause = IsNonFinite(amount)
                  ? NonFiniteCause(amount, LetradoMoneyCause("0", currency, options, form))
                  : LETRADO_CAUSE_NONE;
  char utf8[LETRADO_MONEY_MAX_TEXT_SIZE];
  int length = cause ? -cause
                     : LetradoSpellMoneyInto(utf8, (int)sizeof utf8, numeric_normalize(amount),
                                             currency, options, form);
  if (length < 0) {
    return Refuse(fcinfo, quiet, -length,
                  psprintf("amount %s, currency \"%s\"%s%s%s", NumericAsGiven(amount),
                           text_to_cstring(PG_GETARG_TEXT_PP(1)), form ? ", form \"" : "",
                           form ? text_to_cstring(PG_GETARG_TEXT_PP(4)) : "", form ? "\"" : ""));
  }
  PG_RETURN_TEXT_P(TextFromUtf8(utf8, length));
}
LETRADO_REFUSING_FUNCTION(spell_money, SqlSpellMoney)

static Datum SqlChequeLines(FunctionCallInfo fcinfo, bool quiet) {
  /* Not STRICT, because a NULL first_width means the width: every other
   * NULL gives NULL, as STRICT would. */
  for (int i = 0; i < PG_NARGS(); ++i) {
    if (i != 3 && PG_ARGISNULL(i)) {
      PG_RETURN_NULL();
    }
  }
  char *words = ArgumentUtf8(PG_GETARG_TEXT_PP(0));
  RequireEncodingFor(IsAscii(words));
  int32 width = PG_GETARG_INT32(1);
  int32 lines = PG_GETARG_INT32(2);
  int32 first_width = PG_ARGISNULL(3) ? width : PG_GETARG_INT32(3);
  /* '' is no fill, one ASCII character the fill itself; anything else is
   * passed as a value the library refuses, so that it names the cause. */
  char *fill_text = ArgumentUtf8(PG_GETARG_TEXT_PP(4));
  size_t fill_length = strlen(fill_text);
  int fill = fill_length == 0 ? 0 : fill_length == 1 ? (unsigned char)fill_text[0] : 0x100;

  /* The library's room for the lines, within its bounds (which it checks
   * itself): a text is at most 1 GB, so the room fits an int. */
  int size = 1;
  if (lines >= 1 && lines <= LETRADO_CHEQUE_MAX_LINES && width >= 1 &&
      width <= LETRADO_CHEQUE_MAX_WIDTH && first_width >= 1 &&
      first_width <= LETRADO_CHEQUE_MAX_WIDTH) {
    size = LETRADO_CHEQUE_LINES_SIZE((int)strlen(words), first_width, width, lines);
  }
  char *laid = palloc(size);
  int length = LetradoChequeLinesInto(laid, size, words, LETRADO_MONEY_UTF8, first_width, width,
                                      lines, fill);
  if (length < 0) {
    return Refuse(fcinfo, quiet, -length,
                  psprintf("words \"%s\", width %d, lines %d, first width %d, fill \"%s\"",
                           text_to_cstring(PG_GETARG_TEXT_PP(0)), width, lines, first_width,
                           text_to_cstring(PG_GETARG_TEXT_PP(4))));
  }

  Datum *elements = palloc(sizeof(Datum) * (size_t)lines);
  int count = 0;
  for (char *line = laid;; ++count) {
    char *feed = strchr(line, '\n');
    if (feed) {
      *feed = '\0';
    }
    elements[count] = PointerGetDatum(TextFromUtf8(line, (int)strlen(line)));
    if (!feed) {
      break;
    }
    line = feed + 1;
  }
  PG_RETURN_ARRAYTYPE_P(construct_array(elements, count + 1, TEXTOID, -1, false, TYPALIGN_INT));
}
LETRADO_REFUSING_FUNCTION(cheque_lines, SqlChequeLines)

/* The options of the number, ordinal and date functions: each boolean
 * argument from the first'th on, by the library's bit for it. */
static unsigned BoolOptions(FunctionCallInfo fcinfo, int first, const unsigned *bits, int count) {
  unsigned options = LETRADO_MONEY_UTF8;
  for (int i = 0; i < count; ++i) {
    options |= PG_GETARG_BOOL(first + i) ? bits[i] : 0;
  }
  return options;
}

/* The text of a number, an ordinal or a date by one of the library's Into
 * calls (SpellNumber's, SpellOrdinal's, SpellDate's), from the argument's
 * text, or refused with its cause and the argument as given. */
typedef int(LETRADO_MONEY_CALL *SpellIntoCall)(char *buffer, int size, const char *text,
                                               unsigned options);

static Datum SpellText(FunctionCallInfo fcinfo, bool quiet, SpellIntoCall call, const char *text,
                       unsigned options, int cause, const char *given) {
  RequireEncodingFor((options & LETRADO_MONEY_ASCII) != 0);
  char utf8[LETRADO_MONEY_MAX_TEXT_SIZE];
  int length = call(utf8, (int)sizeof utf8, cause ? "0" : text, options);
  if (cause && length >= 0) {
    length = -cause;
  }
  if (length < 0) {
    return Refuse(fcinfo, quiet, -length, given);
  }
  PG_RETURN_TEXT_P(TextFromUtf8(utf8, length));
}

static Datum SqlSpellNumber(FunctionCallInfo fcinfo, bool quiet) {
  static const unsigned kBits[] = {LETRADO_MONEY_UPPER,      LETRADO_MONEY_FEMININE,
                                   LETRADO_MONEY_APOCOPE,    LETRADO_MONEY_DECIMAL_POINT,
                                   LETRADO_MONEY_UN_MIL,     LETRADO_MONEY_ASCII,
                                   LETRADO_MONEY_CAPITALIZE, LETRADO_MONEY_TITLE};
  Numeric number = PG_GETARG_NUMERIC(0);
  unsigned options = BoolOptions(fcinfo, 1, kBits, lengthof(kBits));
  /* The numeric as written, its scale's zeros kept: 3.50 is «tres coma
   * cincuenta». A NaN or an infinity has no decimal text. */
  bool non_finite = IsNonFinite(number);
  const char *text = DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(number)));
  return SpellText(fcinfo, quiet, LetradoSpellNumberInto, text, options,
                   non_finite ? NonFiniteCause(number, 0) : 0,
                   psprintf("number %s", NumericAsGiven(number)));
}
LETRADO_REFUSING_FUNCTION(spell_number, SqlSpellNumber)

static Datum SqlSpellOrdinal(FunctionCallInfo fcinfo, bool quiet) {
  static const unsigned kBits[] = {LETRADO_MONEY_UPPER,      LETRADO_MONEY_FEMININE,
                                   LETRADO_MONEY_APOCOPE,    LETRADO_MONEY_ASCII,
                                   LETRADO_MONEY_CAPITALIZE, LETRADO_MONEY_TITLE};
  int32 number = PG_GETARG_INT32(0);
  unsigned options = BoolOptions(fcinfo, 1, kBits, lengthof(kBits));
  char *text = psprintf("%d", number);
  return SpellText(fcinfo, quiet, LetradoSpellOrdinalInto, text, options, 0,
                   psprintf("number %s", text));
}
LETRADO_REFUSING_FUNCTION(spell_ordinal, SqlSpellOrdinal)

static Datum SqlSpellDate(FunctionCallInfo fcinfo, bool quiet) {
  static const unsigned kBits[] = {
      LETRADO_MONEY_UPPER, LETRADO_MONEY_DAY_FIRST,  LETRADO_MONEY_NOTARIAL, LETRADO_MONEY_UN_MIL,
      LETRADO_MONEY_ASCII, LETRADO_MONEY_CAPITALIZE, LETRADO_MONEY_TITLE};
  DateADT day = PG_GETARG_DATEADT(0);
  unsigned options = BoolOptions(fcinfo, 1, kBits, lengthof(kBits));
  /* The day as YYYY-MM-DD, the Gregorian calendar's, as the library takes
   * it: a year before 1 (BC) or past 9999, or an infinite date, is written
   * so that the library refuses it as the date it is not. */
  const char *text = DATE_IS_NOBEGIN(day) ? "-infinity" : "infinity";
  const char *given = text;
  if (!DATE_NOT_FINITE(day)) {
    int year, month, mday;
    j2date(day + POSTGRES_EPOCH_JDATE, &year, &month, &mday);
    text = psprintf("%04d-%02d-%02d", year, month, mday);
    /* For the message, the year as PostgreSQL writes it (0 is 1 BC),
     * whatever the session's DateStyle. */
    given = year > 0 ? text : psprintf("%04d-%02d-%02d BC", 1 - year, month, mday);
  }
  return SpellText(fcinfo, quiet, LetradoSpellDateInto, text, options, 0,
                   psprintf("date %s", given));
}
LETRADO_REFUSING_FUNCTION(spell_date, SqlSpellDate)

/* The DETAIL of a reading's refusal: the words and the currency as given
 * and, for unreadable-words, the character (from 1) at which the words
 * stop being an amount, counted in the UTF-8 text the library read. */
static char *ReadDetail(const char *amount, text *words, const char *utf8, const char *currency,
                        int cause, int where) {
  char *detail =
      psprintf("%s%s%swords \"%s\", currency \"%s\"", amount ? "amount " : "", amount ? amount : "",
               amount ? ", " : "", text_to_cstring(words), currency);
  if (cause == LETRADO_CAUSE_UNREADABLE_WORDS && where >= 0) {
    int character = 1;
    for (int i = 0; i < where && utf8[i]; ++i) {
      character += ((unsigned char)utf8[i] & 0xC0) != 0x80;
    }
    detail = psprintf("%s, at character %d", detail, character);
  }
  return detail;
}

static unsigned ReadOptions(FunctionCallInfo fcinfo, int core_argument) {
  return LETRADO_MONEY_UTF8 | (PG_GETARG_BOOL(core_argument) ? LETRADO_READ_CORE : 0);
}

static Datum SqlReadMoney(FunctionCallInfo fcinfo, bool quiet) {
  char *words = ArgumentUtf8(PG_GETARG_TEXT_PP(0));
  char *currency = ArgumentUtf8(PG_GETARG_TEXT_PP(1));
  unsigned options = ReadOptions(fcinfo, 2);
  char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  int where = -1;
  int length = LetradoReadMoney(amount, (int)sizeof amount, words, currency, options, &where);
  if (length < 0) {
    return Refuse(fcinfo, quiet, -length,
                  ReadDetail(NULL, PG_GETARG_TEXT_PP(0), words,
                             text_to_cstring(PG_GETARG_TEXT_PP(1)), -length, where));
  }
  return DirectFunctionCall3(numeric_in, CStringGetDatum(amount), ObjectIdGetDatum(InvalidOid),
                             Int32GetDatum(-1));
}
LETRADO_REFUSING_FUNCTION(read_money, SqlReadMoney)

static Datum SqlCheckMoney(FunctionCallInfo fcinfo, bool quiet) {
  Numeric amount = PG_GETARG_NUMERIC(0);
  char *currency = ArgumentUtf8(PG_GETARG_TEXT_PP(1));
  char *words = ArgumentUtf8(PG_GETARG_TEXT_PP(2));
  unsigned options = ReadOptions(fcinfo, 3);
  /* The figures as given; a NaN or an infinity is no amount the words can
   * say, and the library names its text so. */
  const char *figures = DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(amount)));
  int cause = LetradoCheckMoney(figures, currency, words, options);
  if (cause == LETRADO_CAUSE_NONE || cause == LETRADO_CAUSE_WORDS_DIFFER) {
    PG_RETURN_BOOL(cause == LETRADO_CAUSE_NONE);
  }
  int where = -1;
  if (cause == LETRADO_CAUSE_UNREADABLE_WORDS) {
    char unused[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
    LetradoReadMoney(unused, (int)sizeof unused, words, currency, options, &where);
  }
  return Refuse(fcinfo, quiet, cause,
                ReadDetail(NumericAsGiven(amount), PG_GETARG_TEXT_PP(2), words,
                           text_to_cstring(PG_GETARG_TEXT_PP(1)), cause, where));
}
LETRADO_REFUSING_FUNCTION(check_money, SqlCheckMoney)

/* A blank-separated list of the library's, as the rows of a set. */
static Datum ListToRows(FunctionCallInfo fcinfo, const char *list) {
  InitMaterializedSRF(fcinfo, MAT_SRF_USE_EXPECTED_DESC);
  ReturnSetInfo *result = (ReturnSetInfo *)fcinfo->resultinfo;
  while (*list) {
    size_t length = strcspn(list, " ");
    if (length > 0) {
      Datum value = PointerGetDatum(cstring_to_text_with_len(list, (int)length));
      bool is_null = false;
      tuplestore_putvalues(result->setResult, result->setDesc, &value, &is_null);
    }
    list += length;
    list += *list == ' ';
  }
  return (Datum)0;
}

PG_FUNCTION_INFO_V1(letrado_currencies);
Datum letrado_currencies(PG_FUNCTION_ARGS) { return ListToRows(fcinfo, LetradoMoneyCurrencies()); }

PG_FUNCTION_INFO_V1(letrado_form_names);
Datum letrado_form_names(PG_FUNCTION_ARGS) { return ListToRows(fcinfo, LetradoMoneyFormNames()); }

PG_FUNCTION_INFO_V1(letrado_version);
Datum letrado_version(PG_FUNCTION_ARGS) { PG_RETURN_TEXT_P(cstring_to_text(LETRADO_VERSION)); }
