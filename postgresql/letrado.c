/*
 * letrado.c - the letrado extension for PostgreSQL: the library's texts as
 * SQL functions (declared in letrado--1.0.sql).
 *
 * letrado_spell(double precision, places integer) -> text
 *   TranslateNumberToWords' text: letrado_spell(0.25, 2) is "cero 25 / 100".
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
 *
 * Texts come and go in the database's encoding: the library works in
 * UTF-8, and PostgreSQL's own conversions turn it into the server's
 * encoding and the arguments back. SQL_ASCII says nothing of what its bytes
 * mean, so it gets an error unless the text is plain ASCII by request.
 *
 * A call that gives no text raises ERROR: SQLSTATE 22003 for an amount
 * beyond the words (10^39 or more, an infinity), 22023 for every other
 * cause, the message naming the library's cause and the input in DETAIL.
 * Nothing here keeps state, so every function is safe in parallel workers.
 */
#include "postgres.h"

#include "catalog/pg_type.h"
#include "fmgr.h"
#include "funcapi.h"
#include "mb/pg_wchar.h"
#include "utils/array.h"
#include "utils/builtins.h"
#include "utils/float.h"
#include "utils/numeric.h"

#include <letrado.h>
#include <letrado_money.h>
#include <extensions/named_forms.h>

PG_MODULE_MAGIC;

/* Raises the library's cause: its name leads the message, so that a
 * program can tell causes apart, then the library's text of it. */
static void pg_attribute_noreturn() RaiseCause(int cause, const char *detail) {
  bool beyond_words = cause == LETRADO_CAUSE_TOO_LARGE || cause == LETRADO_CAUSE_INFINITE ||
                      cause == LETRADO_CAUSE_SCALED_OVERFLOW;
  ereport(ERROR, (errcode(beyond_words ? ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE
                                       : ERRCODE_INVALID_PARAMETER_VALUE),
                  errmsg("letrado: %s: %s", LetradoCauseName(cause), LetradoCauseText(cause)),
                  errdetail("%s", detail)));
  pg_unreachable();
}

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

PG_FUNCTION_INFO_V1(letrado_spell);
Datum letrado_spell(PG_FUNCTION_ARGS) {
  double amount = PG_GETARG_FLOAT8(0);
  int32 places = PG_GETARG_INT32(1);
  RequireEncodingFor(false);

  char latin1[LETRADO_MONEY_MAX_TEXT_SIZE];
  int length = LetradoSpellInto(latin1, (int)sizeof latin1, amount, places);
  if (length < 0) {
    RaiseCause(-length, psprintf("amount %s, places %d", float8out_internal(amount), places));
  }
  /* The core's bytes are Windows-1252 without any of 0x80-0x9F, which
   * Latin-1 reads exactly; UTF-8 has a conversion to every server
   * encoding. */
  char *utf8 =
      (char *)pg_do_encoding_conversion((unsigned char *)latin1, length, PG_LATIN1, PG_UTF8);
  PG_RETURN_TEXT_P(TextFromUtf8(utf8, (int)strlen(utf8)));
}

PG_FUNCTION_INFO_V1(letrado_spell_money);
Datum letrado_spell_money(PG_FUNCTION_ARGS) {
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
  const char *form = PG_ARGISNULL(4) ? NULL : LetradoNamedForm(ArgumentUtf8(PG_GETARG_TEXT_PP(4)));
  RequireEncodingFor((options & LETRADO_MONEY_ASCII) != 0);

  /* The numeric's digits exactly, trailing fraction zeros dropped (they
   * change no rounding), so that numeric(1000, 500) columns fit too. */
  char *digits = numeric_normalize(amount);
  int cause = numeric_is_nan(amount)   ? LETRADO_CAUSE_NOT_A_NUMBER
              : numeric_is_inf(amount) ? LETRADO_CAUSE_INFINITE
                                       : LETRADO_CAUSE_NONE;
  char utf8[LETRADO_MONEY_MAX_TEXT_SIZE];
  int length = cause
                   ? -cause
                   : LetradoSpellMoneyInto(utf8, (int)sizeof utf8, digits, currency, options, form);
  if (length == -LETRADO_CAUSE_AMOUNT_TOO_LONG) {
    /* An integral part longer than any with words is too large, whatever
     * its length: the cause a reader expects, and SQLSTATE 22003. */
    const char *integral = digits + (digits[0] == '-');
    if ((int)strcspn(integral, ".") > LETRADO_MONEY_MAX_INTEGRAL_DIGITS) {
      length = -LETRADO_CAUSE_TOO_LARGE;
    }
  }
  if (length < 0) {
    RaiseCause(-length,
               psprintf("amount %s, currency \"%s\"%s%s%s", digits,
                        text_to_cstring(PG_GETARG_TEXT_PP(1)), form ? ", form \"" : "",
                        form ? text_to_cstring(PG_GETARG_TEXT_PP(4)) : "", form ? "\"" : ""));
  }
  PG_RETURN_TEXT_P(TextFromUtf8(utf8, length));
}

PG_FUNCTION_INFO_V1(letrado_cheque_lines);
Datum letrado_cheque_lines(PG_FUNCTION_ARGS) {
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

  /* Room for every line at its width in code points of up to 4 bytes and
   * a line feed, within the library's bounds (which it checks itself). */
  int size = 1;
  if (lines >= 1 && lines <= LETRADO_CHEQUE_MAX_LINES && width >= 1 &&
      width <= LETRADO_CHEQUE_MAX_WIDTH && first_width >= 1 &&
      first_width <= LETRADO_CHEQUE_MAX_WIDTH) {
    size = Max(width, first_width) * 4 * lines + lines + 1;
  }
  char *laid = palloc(size);
  int length = LetradoChequeLinesInto(laid, size, words, LETRADO_MONEY_UTF8, first_width, width,
                                      lines, fill);
  if (length < 0) {
    RaiseCause(-length, psprintf("words \"%s\", width %d, lines %d, first width %d, fill \"%s\"",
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

PG_FUNCTION_INFO_V1(letrado_currencies);
Datum letrado_currencies(PG_FUNCTION_ARGS) {
  InitMaterializedSRF(fcinfo, MAT_SRF_USE_EXPECTED_DESC);
  ReturnSetInfo *result = (ReturnSetInfo *)fcinfo->resultinfo;
  for (const char *code = LetradoMoneyCurrencies(); *code;) {
    size_t length = strcspn(code, " ");
    if (length > 0) {
      Datum value = PointerGetDatum(cstring_to_text_with_len(code, (int)length));
      bool is_null = false;
      tuplestore_putvalues(result->setResult, result->setDesc, &value, &is_null);
    }
    code += length;
    code += *code == ' ';
  }
  return (Datum)0;
}
