/*
 * letrado.c - the letrado extension for PHP: the library's texts as PHP
 * strings, its failures as Letrado\SpellError.
 *
 * letrado_spell(string|int|float $amount, int $places = 2): string
 *   The core form's text in UTF-8: a string is the exact decimal
 *   (SpellDecimal), an int its digits, a float TranslateNumberToWords'
 *   own double steps; letrado_spell("0.25") is "cero 25 / 100". Places
 *   outside 0..20 are refused (places-range), never clamped.
 * letrado_spell_money(string|int|float $amount, string $currency,
 *                     int $options = 0, ?string $form = null): string
 *   A string is the exact decimal SpellMoney takes, an int its decimal
 *   digits, a float the shortest digits that give it back (SpellMoneyDouble).
 *   The text is UTF-8 unless $options holds LETRADO_WINDOWS_1252. $form is
 *   a template, a LETRADO_FORM_* constant or a named form's name in any
 *   case ("sunat", "SUNAT"), which the library matches:
 *   letrado_spell_money("118.50", "PEN", LETRADO_UPPER, LETRADO_FORM_SUNAT)
 *   is "CIENTO DIECIOCHO CON 50/100 SOLES".
 * letrado_cheque_lines(string $text, int $width, int $lines = 1,
 *                      ?int $firstWidth = null, string $fill = "*",
 *                      int $options = 0): array
 *   ChequeLines, one element a line; "" as $fill adds none. The text and
 *   the lines are UTF-8, or Windows-1252 with LETRADO_WINDOWS_1252.
 * letrado_spell_number(string|int|float $number, int $options = 0): string
 * letrado_spell_ordinal(string|int $number, int $options = 0): string
 * letrado_spell_date(DateTimeInterface|string $date, int $options = 0): string
 *   SpellNumber, SpellOrdinal and SpellDate: letrado_spell_ordinal(21,
 *   LETRADO_FEMININE) is "vigesimoprimera".
 * letrado_read_money(string $text, string $currency, int $options = 0): string
 * letrado_check_money(string|int|float $amount, string $currency,
 *                     string $text, int $options = 0): bool
 *   LetradoReadMoney and LetradoCheckMoney: the exact amount a line of
 *   words says, as a numeric string, and whether it is the figures'.
 * letrado_currencies(): array
 *   The codes the library knows, in its order.
 * letrado_form_names(): array
 *   The named forms' names, in the library's order ("fraction", "mx", ...).
 *
 * A call that gives no text throws Letrado\SpellError (a ValueError) whose
 * getCause() is the library's name of the cause and whose message is the
 * library's text of it, with the input: never false nor an empty string.
 * A wrong type is PHP's own TypeError, and so is a null amount or currency
 * (which PHP 8.2 would coerce to 0 and "" with a deprecation notice).
 * Nothing here keeps state between calls, so the extension is as safe
 * under ZTS as the library (which keeps none either): every buffer is on
 * the stack or emalloc'd per call.
 */
#ifdef HAVE_CONFIG_H
#  include "config.h"
#endif

#include "php.h"
#include "ext/date/php_date.h"
#include "ext/standard/info.h"
#include "zend_exceptions.h"
#include "zend_interfaces.h"
#include "zend_execute.h"
#include "zend_smart_str.h"
#include "zend_strtod.h"

#include <letrado.h>
#include <letrado_money.h>

/* PHP's text is UTF-8, so that is the extension's default, and the option
 * asks for the library's own bytes instead. It is a bit the library leaves
 * undefined, and it never reaches the library. */
#define LETRADO_PHP_WINDOWS_1252 (1u << 30)

#include "letrado_arginfo.h"

static zend_class_entry *letrado_spell_error_ce;

/* The length of the valid UTF-8 sequence at text (at most length bytes
 * long), or 0 when the bytes there are not one: no overlong form, no
 * surrogate, nothing above U+10FFFF, so that whatever the message keeps
 * as it is stays valid UTF-8 (json_encode takes any message). */
static size_t Utf8SequenceLength(const unsigned char *text, size_t length) {
  /* The first byte decides the count and the range of the second. */
  unsigned char lead = text[0], low = 0x80, high = 0xBF;
  size_t count = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  }
  if (count == 0 || count > length || text[1] < low || text[1] > high) {
    return 0;
  }
  for (size_t i = 2; i < count; ++i) {
    if ((text[i] & 0xC0) != 0x80) {
      return 0;
    }
  }
  return count;
}

/* Appends an argument to a message, quoted, at most the longest amount
 * the library takes, with control bytes, quotes and bytes that are not
 * UTF-8 escaped, so that any input, even a binary one, reads plainly in the
 * message. */
static void AppendQuoted(smart_str *message, const char *text, size_t length) {
  size_t shown =
      length > LETRADO_MONEY_MAX_AMOUNT_LENGTH ? LETRADO_MONEY_MAX_AMOUNT_LENGTH : length;
  smart_str_appendc(message, '"');
  for (size_t i = 0; i < shown;) {
    const unsigned char *at = (const unsigned char *)text + i;
    size_t sequence = *at >= 0x80 ? Utf8SequenceLength(at, shown - i) : 0;
    if (sequence > 0) {
      smart_str_appendl(message, (const char *)at, sequence);
      i += sequence;
    } else if (*at < 0x20 || *at >= 0x7F || *at == '"' || *at == '\\') {
      smart_str_append_printf(message, "\\x%02X", *at);
      ++i;
    } else {
      smart_str_appendc(message, (char)*at);
      ++i;
    }
  }
  smart_str_appendc(message, '"');
  if (shown < length) {
    smart_str_append_printf(message, "... (%zu bytes)", length);
  }
}

/* A double as its shortest round-trip digits, the decimal the library
 * takes it for: 0.285, 1.0000000000000002e+17, 1e+21. */
static void AppendDouble(smart_str *message, double value) {
  if (zend_isnan(value) || zend_isinf(value)) {
    smart_str_appends(message, zend_isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF");
    return;
  }
  int point;
  bool negative;
  char *end;
  char *digits = zend_dtoa(value, 0, 0, &point, &negative, &end);
  int count = (int)(end - digits);
  if (negative) {
    smart_str_appendc(message, '-');
  }
  if (point > 0 && point <= 17) {
    /* Fixed notation while the digits reach the point. */
    for (int i = 0; i < (point > count ? point : count); ++i) {
      if (i == point) {
        smart_str_appendc(message, '.');
      }
      smart_str_appendc(message, i < count ? digits[i] : '0');
    }
  } else if (point <= 0 && point > -5) {
    smart_str_appends(message, "0.");
    for (int i = point; i < 0; ++i) {
      smart_str_appendc(message, '0');
    }
    smart_str_appendl(message, digits, (size_t)count);
  } else {
    smart_str_appendc(message, digits[0]);
    if (count > 1) {
      smart_str_appendc(message, '.');
      smart_str_appendl(message, digits + 1, (size_t)count - 1);
    }
    smart_str_append_printf(message, "e%+d", point - 1);
  }
  zend_freedtoa(digits);
}

/* A finite double as its shortest round-trip digits in plain decimal
 * notation, the text SpellNumber takes: 12.5, 0.000001, 1e+25 as
 * 10000000000000000000000000. */
static void AppendDecimal(smart_str *text, double value) {
  int point;
  bool negative;
  char *end;
  char *digits = zend_dtoa(value, 0, 0, &point, &negative, &end);
  int count = (int)(end - digits);
  if (negative) {
    smart_str_appendc(text, '-');
  }
  if (point <= 0) {
    smart_str_appends(text, "0.");
    for (int i = point; i < 0; ++i) {
      smart_str_appendc(text, '0');
    }
    smart_str_appendl(text, digits, (size_t)count);
  } else {
    for (int i = 0; i < (point > count ? point : count); ++i) {
      if (i == point) {
        smart_str_appendc(text, '.');
      }
      smart_str_appendc(text, i < count ? digits[i] : '0');
    }
  }
  smart_str_0(text);
  zend_freedtoa(digits);
}

/* Throws Letrado\SpellError for the cause, its message "function(): the
 * library's text (the input)". */
static void ThrowSpellError(const char *function, int cause, smart_str *input) {
  smart_str message = {0};
  smart_str_append_printf(&message, "%s(): %s", function, LetradoCauseText(cause));
  if (input->s) {
    smart_str_appends(&message, " (");
    smart_str_append_smart_str(&message, input);
    smart_str_appendc(&message, ')');
  }
  smart_str_0(&message);
  zend_object *error = zend_throw_exception(letrado_spell_error_ce, ZSTR_VAL(message.s), 0);
  zend_update_property_string(letrado_spell_error_ce, error, "cause", sizeof "cause" - 1,
                              LetradoCauseName(cause));
  smart_str_free(&message);
  smart_str_free(input);
}

/* The core's bytes are Windows-1252 without any of 0x80-0x9F, so each byte
 * is its own code point: Latin-1 widened to UTF-8. */
static zend_string *Latin1ToUtf8(const char *text, size_t length) {
  size_t wide = 0;
  for (size_t i = 0; i < length; ++i) {
    wide += (unsigned char)text[i] >= 0x80 ? 2 : 1;
  }
  zend_string *result = zend_string_alloc(wide, 0);
  char *out = ZSTR_VAL(result);
  for (size_t i = 0; i < length; ++i) {
    unsigned char byte = (unsigned char)text[i];
    if (byte >= 0x80) {
      *out++ = (char)(0xC0 | (byte >> 6));
      *out++ = (char)(0x80 | (byte & 0x3F));
    } else {
      *out++ = (char)byte;
    }
  }
  *out = '\0';
  return result;
}

/* An int argument as the library's int: out of its range is passed as -1,
 * which every bound refuses, so that the library names the cause. */
static int AsInt(zend_long value) { return value < INT_MIN || value > INT_MAX ? -1 : (int)value; }

/* PHP's options as the library's: UTF-8 unless LETRADO_WINDOWS_1252 asks
 * for the library's own bytes. The library's UTF-8 bit is this
 * extension's default, so it has no constant here and is refused like any
 * other undefined bit; the other bits go to the library, which refuses the
 * ones its call does not take. Gives the cause, or 0. */
static int LibraryOptions(zend_long options, unsigned *library) {
  if (options < 0 || options > UINT_MAX || (options & LETRADO_MONEY_UTF8)) {
    return LETRADO_CAUSE_UNDEFINED_OPTION;
  }
  *library = (unsigned)options & ~LETRADO_PHP_WINDOWS_1252;
  if (!(options & LETRADO_PHP_WINDOWS_1252)) {
    *library |= LETRADO_MONEY_UTF8;
  }
  return LETRADO_CAUSE_NONE;
}

/* Whether a PHP string holds a NUL, where its C string would end. */
static bool HasNul(const zend_string *text) {
  return memchr(ZSTR_VAL(text), '\0', ZSTR_LEN(text)) != NULL;
}

/* PHP 8.2 still turns a null amount into 0 and a null currency into ""
 * (the bare number), with only a deprecation notice: on an invoice that
 * is a wrong text, so a null among the first count arguments is a
 * TypeError here in either mode, as it will be in PHP itself. */
static bool RejectNull(zend_execute_data *execute_data, uint32_t count, const char *const *types) {
  for (uint32_t i = 0; i < count && i < ZEND_NUM_ARGS(); ++i) {
    if (Z_TYPE_P(ZEND_CALL_ARG(execute_data, i + 1)) == IS_NULL) {
      zend_argument_type_error(i + 1, "must be of type %s, null given", types[i]);
      return true;
    }
  }
  return false;
}

/* A string|int|float amount, coerced (or refused) by PHP's own rules for
 * the declared union, strict_types or not: false, with the TypeError
 * thrown, when it is none of them. */
static bool AcceptAmount(zend_execute_data *execute_data, zval *amount) {
  if (Z_TYPE_P(amount) == IS_STRING || Z_TYPE_P(amount) == IS_LONG ||
      Z_TYPE_P(amount) == IS_DOUBLE ||
      zend_verify_scalar_type_hint(MAY_BE_STRING | MAY_BE_LONG | MAY_BE_DOUBLE, amount,
                                   ZEND_ARG_USES_STRICT_TYPES(), true)) {
    return true;
  }
  if (!EG(exception)) {
    zend_argument_type_error(1, "must be of type string|int|float, %s given",
                             zend_zval_type_name(amount));
  }
  return false;
}

/* The amount's text for the library: a string as it is, an int as its
 * digits (written into digits), NULL for a float. */
static const char *AmountText(zval *amount, char digits[MAX_LENGTH_OF_LONG + 1]) {
  if (Z_TYPE_P(amount) == IS_STRING) {
    return Z_STRVAL_P(amount);
  }
  if (Z_TYPE_P(amount) == IS_LONG) {
    snprintf(digits, MAX_LENGTH_OF_LONG + 1, ZEND_LONG_FMT, Z_LVAL_P(amount));
    return digits;
  }
  return NULL;
}

/* The amount as the message shows it. */
static void AppendAmount(smart_str *input, zval *amount, const char *digits) {
  smart_str_appends(input, "amount ");
  if (Z_TYPE_P(amount) == IS_DOUBLE) {
    AppendDouble(input, Z_DVAL_P(amount));
  } else if (Z_TYPE_P(amount) == IS_LONG) {
    smart_str_appends(input, digits);
  } else {
    AppendQuoted(input, Z_STRVAL_P(amount), Z_STRLEN_P(amount));
  }
}

PHP_FUNCTION(letrado_spell) {
  zval *amount;
  zend_long places = 2;
  static const char *const kTypes[] = {"string|int|float"};
  if (RejectNull(execute_data, 1, kTypes)) {
    RETURN_THROWS();
  }
  ZEND_PARSE_PARAMETERS_START(1, 2)
  Z_PARAM_ZVAL(amount)
  Z_PARAM_OPTIONAL
  Z_PARAM_LONG(places)
  ZEND_PARSE_PARAMETERS_END();
  if (!AcceptAmount(execute_data, amount)) {
    RETURN_THROWS();
  }

  /* A string or an int is the exact decimal (SpellDecimal), a float the
   * core's own double steps; places beyond an int are passed as -1, which
   * the library refuses as out of range like any other. */
  char digits[MAX_LENGTH_OF_LONG + 1];
  const char *amount_text = AmountText(amount, digits);
  int core_places = AsInt(places);
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  int length;
  if (Z_TYPE_P(amount) == IS_STRING && HasNul(Z_STR_P(amount))) {
    /* Cut short by its NUL: refused, the places judged first. */
    length = LetradoSpellDecimalInto(text, (int)sizeof text, "0", core_places);
    length = length < 0 ? length : -LETRADO_CAUSE_MALFORMED_AMOUNT;
  } else if (amount_text) {
    length = LetradoSpellDecimalInto(text, (int)sizeof text, amount_text, core_places);
  } else {
    length = LetradoSpellInto(text, (int)sizeof text, Z_DVAL_P(amount), core_places);
  }
  if (length < 0) {
    smart_str input = {0};
    AppendAmount(&input, amount, digits);
    smart_str_append_printf(&input, ", places " ZEND_LONG_FMT, places);
    ThrowSpellError("letrado_spell", -length, &input);
    RETURN_THROWS();
  }
  RETURN_STR(Latin1ToUtf8(text, (size_t)length));
}

PHP_FUNCTION(letrado_spell_money) {
  zval *amount;
  zend_string *currency;
  zend_long options = 0;
  zend_string *form = NULL;
  static const char *const kTypes[] = {"string|int|float", "string"};
  if (RejectNull(execute_data, 2, kTypes)) {
    RETURN_THROWS();
  }
  ZEND_PARSE_PARAMETERS_START(2, 4)
  Z_PARAM_ZVAL(amount)
  Z_PARAM_STR(currency)
  Z_PARAM_OPTIONAL
  Z_PARAM_LONG(options)
  Z_PARAM_STR_OR_NULL(form)
  ZEND_PARSE_PARAMETERS_END();

  if (!AcceptAmount(execute_data, amount)) {
    RETURN_THROWS();
  }

  unsigned library_options = 0;
  int cause = LibraryOptions(options, &library_options);
  char digits[MAX_LENGTH_OF_LONG + 1];
  const char *amount_text = AmountText(amount, digits);
  /* A C string ends at its first NUL, so an argument holding one cannot
   * reach the library whole: it is refused with that argument's cause, in
   * the order the library checks them (options, currency, form, amount),
   * the library asked about the arguments before it (with a plain "0" and
   * "" for an amount and a currency not in question). */
  if (!cause && HasNul(currency)) {
    cause = LetradoMoneyCause("0", "", library_options, NULL);
    cause = cause ? cause : LETRADO_CAUSE_UNKNOWN_CURRENCY;
  } else if (!cause && form && HasNul(form)) {
    cause = LetradoMoneyCause("0", ZSTR_VAL(currency), library_options, NULL);
    cause = cause ? cause : LETRADO_CAUSE_FORM_ENCODING;
  } else if (!cause && Z_TYPE_P(amount) == IS_STRING && HasNul(Z_STR_P(amount))) {
    cause =
        LetradoMoneyCause("0", ZSTR_VAL(currency), library_options, form ? ZSTR_VAL(form) : NULL);
    cause = cause ? cause : LETRADO_CAUSE_MALFORMED_AMOUNT;
  }

  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  int length = -cause;
  if (!cause) {
    /* The form as given: the library reads a template, or a named form's
     * name ("sunat", "SUNAT"), and names the cause of any other. */
    const char *form_text = form ? ZSTR_VAL(form) : NULL;
    length = amount_text
                 ? LetradoSpellMoneyInto(text, (int)sizeof text, amount_text, ZSTR_VAL(currency),
                                         library_options, form_text)
                 : LetradoSpellMoneyDoubleInto(text, (int)sizeof text, Z_DVAL_P(amount),
                                               ZSTR_VAL(currency), library_options, form_text);
  }
  if (length < 0) {
    smart_str input = {0};
    AppendAmount(&input, amount, digits);
    smart_str_appends(&input, ", currency ");
    AppendQuoted(&input, ZSTR_VAL(currency), ZSTR_LEN(currency));
    if (form) {
      smart_str_appends(&input, ", form ");
      AppendQuoted(&input, ZSTR_VAL(form), ZSTR_LEN(form));
    }
    ThrowSpellError("letrado_spell_money", -length, &input);
    RETURN_THROWS();
  }
  RETURN_STRINGL(text, (size_t)length);
}

PHP_FUNCTION(letrado_cheque_lines) {
  zend_string *text;
  zend_long width;
  zend_long lines = 1;
  zend_long first_width = 0;
  bool first_width_null = true;
  zend_string *fill = NULL;
  zend_long options = 0;
  ZEND_PARSE_PARAMETERS_START(2, 6)
  Z_PARAM_STR(text)
  Z_PARAM_LONG(width)
  Z_PARAM_OPTIONAL
  Z_PARAM_LONG(lines)
  Z_PARAM_LONG_OR_NULL(first_width, first_width_null)
  Z_PARAM_STR(fill)
  Z_PARAM_LONG(options)
  ZEND_PARSE_PARAMETERS_END();

  if (first_width_null) {
    first_width = width;
  }
  /* "" is no fill; one character other than NUL is the library's fill
   * byte; anything else ("\0", "**") is passed as a value the library
   * refuses, and names. */
  int fill_byte = '*';
  if (fill) {
    fill_byte = ZSTR_LEN(fill) == 0 ? 0
                : ZSTR_LEN(fill) == 1 && ZSTR_VAL(fill)[0] != '\0'
                    ? (unsigned char)ZSTR_VAL(fill)[0]
                    : 0x100;
  }
  unsigned library_options = 0;
  int cause = LibraryOptions(options, &library_options);
  int line_count = AsInt(lines), first = AsInt(first_width), rest = AsInt(width);
  if (!cause && HasNul(text)) {
    /* The text cannot reach the library whole; the options and the
     * layout, which the library checks first, are its to judge. */
    cause = LetradoChequeLinesCause("X", library_options, first, rest, line_count, fill_byte);
    cause = cause ? cause : LETRADO_CAUSE_CHEQUE_TEXT;
  }

  /* The library's room for the lines, within its bounds (which it checks
   * itself); a text too long for an int's room has no place on a cheque,
   * and the library names why without a buffer. */
  size_t room = 1;
  if (!cause && line_count >= 1 && line_count <= LETRADO_CHEQUE_MAX_LINES && first >= 1 &&
      first <= LETRADO_CHEQUE_MAX_WIDTH && rest >= 1 && rest <= LETRADO_CHEQUE_MAX_WIDTH) {
    room =
        LETRADO_CHEQUE_LINES_SIZE(ZSTR_LEN(text), (size_t)first, (size_t)rest, (size_t)line_count);
  }
  if (!cause && room > INT_MAX) {
    cause = LetradoChequeLinesCause(ZSTR_VAL(text), library_options, first, rest, line_count,
                                    fill_byte);
    cause = cause ? cause : LETRADO_CAUSE_OUT_OF_MEMORY;
  }
  int size = cause ? 1 : (int)room;
  char *laid = emalloc((size_t)size);
  int length = cause ? -cause
                     : LetradoChequeLinesInto(laid, size, ZSTR_VAL(text), library_options, first,
                                              rest, line_count, fill_byte);
  if (length < 0) {
    efree(laid);
    smart_str input = {0};
    smart_str_appends(&input, "text ");
    AppendQuoted(&input, ZSTR_VAL(text), ZSTR_LEN(text));
    smart_str_append_printf(&input,
                            ", width " ZEND_LONG_FMT ", lines " ZEND_LONG_FMT
                            ", first width " ZEND_LONG_FMT ", fill ",
                            width, lines, first_width);
    if (fill) {
      AppendQuoted(&input, ZSTR_VAL(fill), ZSTR_LEN(fill));
    } else {
      smart_str_appends(&input, "\"*\"");
    }
    ThrowSpellError("letrado_cheque_lines", -length, &input);
    RETURN_THROWS();
  }
  array_init(return_value);
  const char *line = laid, *end = laid + length;
  for (;;) {
    const char *feed = memchr(line, '\n', (size_t)(end - line));
    add_next_index_stringl(return_value, line, (size_t)((feed ? feed : end) - line));
    if (!feed) {
      break;
    }
    line = feed + 1;
  }
  efree(laid);
}

/* The text of a number, an ordinal or a date, by one of the library's
 * Into calls (SpellNumber's, SpellOrdinal's, SpellDate's), from the
 * argument's text: its cause thrown with the argument, as given, quoted. */
typedef int(LETRADO_MONEY_CALL *SpellIntoCall)(char *buffer, int size, const char *text,
                                               unsigned options);

static void SpellText(zval *return_value, const char *function, const char *name,
                      SpellIntoCall call, zend_string *argument, zend_long options, int nul_cause) {
  unsigned library_options = 0;
  int cause = LibraryOptions(options, &library_options);
  char text[LETRADO_MONEY_MAX_TEXT_SIZE];
  int length = -cause;
  if (!cause && HasNul(argument)) {
    /* Cut short by its NUL: refused, the options judged first. */
    length = call(text, (int)sizeof text, "", library_options);
    length =
        length == -LETRADO_CAUSE_UNDEFINED_OPTION || length == -LETRADO_CAUSE_CONFLICTING_OPTIONS
            ? length
            : -nul_cause;
  } else if (!cause) {
    length = call(text, (int)sizeof text, ZSTR_VAL(argument), library_options);
  }
  if (length < 0) {
    smart_str input = {0};
    smart_str_appends(&input, name);
    smart_str_appendc(&input, ' ');
    AppendQuoted(&input, ZSTR_VAL(argument), ZSTR_LEN(argument));
    smart_str_append_printf(&input, ", options " ZEND_LONG_FMT, options);
    ThrowSpellError(function, -length, &input);
    return;
  }
  RETURN_STRINGL(text, (size_t)length);
}

/* A string|int argument as its text (an int as its digits), coerced or
 * refused by PHP's rules for the declared union; NULL with the TypeError
 * thrown. */
static zend_string *StringOrIntText(zend_execute_data *execute_data, zval *value,
                                    const char *types) {
  if (Z_TYPE_P(value) == IS_LONG) {
    return zend_long_to_str(Z_LVAL_P(value));
  }
  if (Z_TYPE_P(value) == IS_STRING ||
      zend_verify_scalar_type_hint(MAY_BE_STRING | MAY_BE_LONG, value, ZEND_ARG_USES_STRICT_TYPES(),
                                   true)) {
    return Z_TYPE_P(value) == IS_LONG ? zend_long_to_str(Z_LVAL_P(value))
                                      : zend_string_copy(Z_STR_P(value));
  }
  if (!EG(exception)) {
    zend_argument_type_error(1, "must be of type %s, %s given", types, zend_zval_type_name(value));
  }
  return NULL;
}

PHP_FUNCTION(letrado_spell_number) {
  zval *number;
  zend_long options = 0;
  static const char *const kTypes[] = {"string|int|float"};
  if (RejectNull(execute_data, 1, kTypes)) {
    RETURN_THROWS();
  }
  ZEND_PARSE_PARAMETERS_START(1, 2)
  Z_PARAM_ZVAL(number)
  Z_PARAM_OPTIONAL
  Z_PARAM_LONG(options)
  ZEND_PARSE_PARAMETERS_END();
  if (!AcceptAmount(execute_data, number)) {
    RETURN_THROWS();
  }
  /* A float is its shortest digits, as letrado_spell_money takes it; NaN
   * and the infinities have none, and are refused as the library names
   * them (after the options, which it checks first). */
  zend_string *text;
  if (Z_TYPE_P(number) == IS_DOUBLE) {
    smart_str digits = {0};
    if (zend_finite(Z_DVAL_P(number))) {
      AppendDecimal(&digits, Z_DVAL_P(number));
      text = digits.s;
    } else {
      unsigned library_options = 0;
      char unused[LETRADO_MONEY_MAX_TEXT_SIZE];
      int cause = LibraryOptions(options, &library_options);
      int check =
          cause ? -cause : LetradoSpellNumberInto(unused, (int)sizeof unused, "0", library_options);
      smart_str input = {0};
      smart_str_appends(&input, "number ");
      AppendDouble(&input, Z_DVAL_P(number));
      smart_str_append_printf(&input, ", options " ZEND_LONG_FMT, options);
      ThrowSpellError("letrado_spell_number",
                      check < 0                      ? -check
                      : zend_isnan(Z_DVAL_P(number)) ? LETRADO_CAUSE_NOT_A_NUMBER
                                                     : LETRADO_CAUSE_INFINITE,
                      &input);
      RETURN_THROWS();
    }
  } else {
    text = StringOrIntText(execute_data, number, kTypes[0]);
  }
  SpellText(return_value, "letrado_spell_number", "number", LetradoSpellNumberInto, text, options,
            LETRADO_CAUSE_MALFORMED_AMOUNT);
  zend_string_release(text);
}

PHP_FUNCTION(letrado_spell_ordinal) {
  zval *number;
  zend_long options = 0;
  static const char *const kTypes[] = {"string|int"};
  if (RejectNull(execute_data, 1, kTypes)) {
    RETURN_THROWS();
  }
  ZEND_PARSE_PARAMETERS_START(1, 2)
  Z_PARAM_ZVAL(number)
  Z_PARAM_OPTIONAL
  Z_PARAM_LONG(options)
  ZEND_PARSE_PARAMETERS_END();
  zend_string *text = StringOrIntText(execute_data, number, kTypes[0]);
  if (!text) {
    RETURN_THROWS();
  }
  SpellText(return_value, "letrado_spell_ordinal", "number", LetradoSpellOrdinalInto, text, options,
            LETRADO_CAUSE_MALFORMED_AMOUNT);
  zend_string_release(text);
}

PHP_FUNCTION(letrado_spell_date) {
  zval *date;
  zend_long options = 0;
  static const char *const kTypes[] = {"DateTimeInterface|string"};
  if (RejectNull(execute_data, 1, kTypes)) {
    RETURN_THROWS();
  }
  ZEND_PARSE_PARAMETERS_START(1, 2)
  Z_PARAM_ZVAL(date)
  Z_PARAM_OPTIONAL
  Z_PARAM_LONG(options)
  ZEND_PARSE_PARAMETERS_END();

  /* A DateTimeInterface is its own calendar day, as format('Y-m-d') writes
   * it in its own time zone (a year past 9999, or before 1, then has no
   * words); a string is the ISO day itself. */
  zend_string *text = NULL;
  if (Z_TYPE_P(date) == IS_OBJECT &&
      instanceof_function(Z_OBJCE_P(date), php_date_get_interface_ce())) {
    zval format, day;
    ZVAL_STRINGL(&format, "Y-m-d", 5);
    zend_call_method_with_1_params(Z_OBJ_P(date), Z_OBJCE_P(date), NULL, "format", &day, &format);
    zval_ptr_dtor(&format);
    if (EG(exception)) {
      RETURN_THROWS();
    }
    text = Z_STR(day);
  } else if (Z_TYPE_P(date) == IS_STRING ||
             (Z_TYPE_P(date) != IS_OBJECT &&
              zend_verify_scalar_type_hint(MAY_BE_STRING, date, ZEND_ARG_USES_STRICT_TYPES(),
                                           true))) {
    text = zend_string_copy(Z_STR_P(date));
  } else {
    if (!EG(exception)) {
      zend_argument_type_error(1, "must be of type %s, %s given", kTypes[0],
                               zend_zval_type_name(date));
    }
    RETURN_THROWS();
  }
  SpellText(return_value, "letrado_spell_date", "date", LetradoSpellDateInto, text, options,
            LETRADO_CAUSE_MALFORMED_DATE);
  zend_string_release(text);
}

/* Throws the reading's cause, with where the words stop being readable
 * (a byte offset in the text as given) for unreadable-words. */
static void ThrowReadError(const char *function, int cause, int where, zend_string *text,
                           zend_string *currency, const char *amount) {
  smart_str input = {0};
  if (amount) {
    smart_str_appends(&input, "amount ");
    smart_str_appends(&input, amount);
    smart_str_appends(&input, ", ");
  }
  smart_str_appends(&input, "text ");
  AppendQuoted(&input, ZSTR_VAL(text), ZSTR_LEN(text));
  smart_str_appends(&input, ", currency ");
  AppendQuoted(&input, ZSTR_VAL(currency), ZSTR_LEN(currency));
  if (cause == LETRADO_CAUSE_UNREADABLE_WORDS && where >= 0) {
    smart_str_append_printf(&input, ", at byte %d", where);
  }
  ThrowSpellError(function, cause, &input);
}

/* An argument of the reading as the library is given it: each NUL as the
 * byte 0xFF, which no amount, currency code or word holds, so that the
 * library refuses that argument with its own cause, in its own order of
 * checks, and never reads a text cut short. The caller releases it. */
static zend_string *ForReading(zend_string *text) {
  if (!HasNul(text)) {
    return zend_string_copy(text);
  }
  zend_string *copy = zend_string_init(ZSTR_VAL(text), ZSTR_LEN(text), 0);
  for (size_t i = 0; i < ZSTR_LEN(copy); ++i) {
    ZSTR_VAL(copy)[i] = ZSTR_VAL(copy)[i] ? ZSTR_VAL(copy)[i] : (char)0xFF;
  }
  return copy;
}

PHP_FUNCTION(letrado_read_money) {
  zend_string *text, *currency;
  zend_long options = 0;
  static const char *const kTypes[] = {"string", "string"};
  if (RejectNull(execute_data, 2, kTypes)) {
    RETURN_THROWS();
  }
  ZEND_PARSE_PARAMETERS_START(2, 3)
  Z_PARAM_STR(text)
  Z_PARAM_STR(currency)
  Z_PARAM_OPTIONAL
  Z_PARAM_LONG(options)
  ZEND_PARSE_PARAMETERS_END();

  unsigned library_options = 0;
  int cause = LibraryOptions(options, &library_options);
  /* Room for any amount the words can say: 39 digits, a sign, a point and
   * the places. */
  char amount[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
  int where = -1;
  if (!cause) {
    zend_string *words = ForReading(text), *code = ForReading(currency);
    int length = LetradoReadMoney(amount, (int)sizeof amount, ZSTR_VAL(words), ZSTR_VAL(code),
                                  library_options, &where);
    zend_string_release(words);
    zend_string_release(code);
    cause = length < 0 ? -length : LETRADO_CAUSE_NONE;
    if (!cause) {
      RETURN_STRINGL(amount, (size_t)length);
    }
  }
  ThrowReadError("letrado_read_money", cause, where, text, currency, NULL);
  RETURN_THROWS();
}

PHP_FUNCTION(letrado_check_money) {
  zval *amount;
  zend_string *currency, *text;
  zend_long options = 0;
  static const char *const kTypes[] = {"string|int|float", "string", "string"};
  if (RejectNull(execute_data, 3, kTypes)) {
    RETURN_THROWS();
  }
  ZEND_PARSE_PARAMETERS_START(3, 4)
  Z_PARAM_ZVAL(amount)
  Z_PARAM_STR(currency)
  Z_PARAM_STR(text)
  Z_PARAM_OPTIONAL
  Z_PARAM_LONG(options)
  ZEND_PARSE_PARAMETERS_END();
  if (!AcceptAmount(execute_data, amount)) {
    RETURN_THROWS();
  }

  /* The figures as the library takes them: a string exactly, an int its
   * digits, a float its shortest digits (NaN and the infinities have no
   * digits: malformed-amount). */
  char digits[MAX_LENGTH_OF_LONG + 1];
  smart_str shortest = {0};
  const char *figures = AmountText(amount, digits);
  if (!figures) {
    if (zend_finite(Z_DVAL_P(amount))) {
      AppendDecimal(&shortest, Z_DVAL_P(amount));
      figures = ZSTR_VAL(shortest.s);
    } else {
      figures = zend_isnan(Z_DVAL_P(amount)) ? "NAN" : "INF";
    }
  }
  unsigned library_options = 0;
  int cause = LibraryOptions(options, &library_options);
  zend_string *words = ForReading(text), *code = ForReading(currency);
  zend_string *typed = Z_TYPE_P(amount) == IS_STRING ? ForReading(Z_STR_P(amount)) : NULL;
  if (!cause) {
    cause = LetradoCheckMoney(typed ? ZSTR_VAL(typed) : figures, ZSTR_VAL(code), ZSTR_VAL(words),
                              library_options);
  }
  /* The place the words stop being readable, by reading them. */
  int where = -1;
  if (cause == LETRADO_CAUSE_UNREADABLE_WORDS) {
    char unused[LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1];
    LetradoReadMoney(unused, (int)sizeof unused, ZSTR_VAL(words), ZSTR_VAL(code), library_options,
                     &where);
  }
  zend_string_release(words);
  zend_string_release(code);
  if (typed) {
    zend_string_release(typed);
  }
  if (cause == LETRADO_CAUSE_NONE || cause == LETRADO_CAUSE_WORDS_DIFFER) {
    smart_str_free(&shortest);
    RETURN_BOOL(cause == LETRADO_CAUSE_NONE);
  }
  ThrowReadError("letrado_check_money", cause, where, text, currency, figures);
  smart_str_free(&shortest);
  RETURN_THROWS();
}

/* A blank-separated list of the library's, as an array. */
static void ListToArray(zval *return_value, const char *list) {
  array_init(return_value);
  while (*list) {
    size_t length = strcspn(list, " ");
    if (length > 0) {
      add_next_index_stringl(return_value, list, length);
    }
    list += length;
    list += *list == ' ';
  }
}

PHP_FUNCTION(letrado_currencies) {
  ZEND_PARSE_PARAMETERS_NONE();
  ListToArray(return_value, LetradoMoneyCurrencies());
}

PHP_FUNCTION(letrado_form_names) {
  ZEND_PARSE_PARAMETERS_NONE();
  ListToArray(return_value, LetradoMoneyFormNames());
}

ZEND_METHOD(Letrado_SpellError, getCause) {
  ZEND_PARSE_PARAMETERS_NONE();
  zval unused;
  zval *cause = zend_read_property(letrado_spell_error_ce, Z_OBJ_P(ZEND_THIS), "cause",
                                   sizeof "cause" - 1, false, &unused);
  RETURN_COPY_DEREF(cause);
}

PHP_MINIT_FUNCTION(letrado) {
  register_letrado_symbols(module_number);
  letrado_spell_error_ce = register_class_Letrado_SpellError(zend_ce_value_error);
  return SUCCESS;
}

PHP_MINFO_FUNCTION(letrado) {
  php_info_print_table_start();
  php_info_print_table_row(2, "letrado support", "enabled");
  php_info_print_table_row(2, "letrado library version", LETRADO_VERSION);
  php_info_print_table_row(2, "currencies", LetradoMoneyCurrencies());
  php_info_print_table_end();
}

zend_module_entry letrado_module_entry = {
    STANDARD_MODULE_HEADER,
    "letrado",
    ext_functions,
    PHP_MINIT(letrado),
    NULL,
    NULL,
    NULL,
    PHP_MINFO(letrado),
    LETRADO_VERSION,
    STANDARD_MODULE_PROPERTIES,
};

#ifdef COMPILE_DL_LETRADO
ZEND_GET_MODULE(letrado)
#endif
