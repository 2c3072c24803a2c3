/*
 * Spells amounts under one set of money settings and turns each refusal into a message built from
 * the library's cause, with a hint when the amount is malformed. CheckMoneySettings tries the
 * settings on a fixed amount, apart from any input. A batch line goes through AnswerMoneyLine,
 * which splits it and hands a lone amount to SpellMoneyRequest. Spelling and causes come from the
 * MoneyLibrary argument, while the lists of currencies and form names are read from the library
 * directly.
 */
#include "money_request.h"

#include <string>

#include "cause.h"
#include "letrado_money.h"
#include "numeral.h"
#include "printable.h"

namespace letrado_cli {

namespace {

// What the money form wants instead of a text that the core form reads but
// SpellMoney does not: a "+", an exponent, a lone "." at either end, an
// infinity or NaN.
std::string MoneyFormReason(std::string_view text) {
  // This test has to come first, because front() below needs at least one character.
  if (text.empty()) return "empty amount";
  const std::string_view body = text.substr(text.front() == '+' || text.front() == '-' ? 1 : 0);
  // Tested before the sign, since "+inf" would otherwise be told to drop its "+", which still
  // leaves no amount of money.
  if (EqualsIgnoringCase(body, "inf") || EqualsIgnoringCase(body, "infinity") ||
      EqualsIgnoringCase(body, "nan")) {
    return "not an amount of money (write digits, as 1234.56)";
  }
  if (text.front() == '+') return "no \"+\" sign with --currency (write the amount without it)";
  if (body.find_first_of("eE") != std::string_view::npos) {
    return "no exponent with --currency (write all the digits)";
  }
  const std::string sign = text.front() == '-' ? "-" : "";
  // The sign is put back ahead of the added zero: "-.5" has the body ".5" and suggests "-0.5".
  if (body.front() == '.') {
    return "no digit before the \".\" (write " + sign + "0" + PrintableText(body, 40) + ")";
  }
  // Cut from the whole text, not the body, so the sign stays: "-5." suggests "-5".
  if (body.back() == '.') {
    return "no digit after the \".\" (write " + PrintableText(text.substr(0, text.size() - 1), 40) +
           ")";
  }
  return "not an amount of money (write digits, as 1234.56)";
}

// The condition counts as 0 or 1 in substr, so one sign at most is skipped and an empty text stays
// empty. "-0x10" is tested as "0x10".
bool IsHexadecimal(std::string_view text) {
  const std::string_view body = text.substr(!text.empty() && (text[0] == '+' || text[0] == '-'));
  return body.size() >= 2 && body[0] == '0' && LowerAscii(body[1]) == 'x';
}

// The command's guess at what a malformed amount was meant to be: the
// core form's reason for a text it cannot read either ("1,000.50"), else
// what the money form wants instead ("+5", "1e6", "0x10").
std::string MalformedHint(std::string_view text) {
  // Asked before the other hints, because in "0x1e" the "e" is a digit and MoneyFormReason would
  // take it for an exponent.
  if (IsHexadecimal(text)) {
    return "a hexadecimal amount is not taken with --currency (write it in decimal)";
  }
  std::string reason;
  double amount = 0.0;
  // Only the failure and its reason matter here; the parsed double is dropped. A text that does
  // parse is one the core form reads, so the money form's own rules explain the refusal.
  if (!ParseAmount(text, &amount, &reason)) return reason;
  return MoneyFormReason(text);
}

std::string RefusalReason(std::string_view text, const MoneySettings& settings, int cause) {
  std::string reason = settings.currency.empty()
                           ? std::string("cannot be spelled as the bare number: ")
                           : "cannot be spelled in " + PrintableText(settings.currency) + ": ";
  reason += CauseReason(cause);
  // Only a malformed amount gets a hint; for other causes the library's reason stands alone.
  if (cause == LETRADO_CAUSE_MALFORMED_AMOUNT) reason += "; " + MalformedHint(text);
  return reason;
}

// The library takes C strings, which end at the first NUL: "5", a NUL and "6" would be read as
// plain "5". Callers test for this before they pass c_str().
bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// Changes only the letters a to z, whatever the locale; other bytes pass through as they are.
std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

std::string FormNames() {
  std::string names = LetradoMoneyFormNames();
  // The search resumes two characters on, past the comma and the space just written. One character
  // on, it would find that same space again and never finish. "a b c" becomes "a, b, c".
  for (std::size_t at = names.find(' '); at != std::string::npos; at = names.find(' ', at + 2)) {
    names.replace(at, 1, ", ");
  }
  return names;
}

std::string PlacesFieldReason(std::string_view places) {
  std::string reason = "a places field \"" + PrintableText(places) +
                       "\" is not taken with --currency (the currency sets the places)";
  if (LooksLikeThousandsGroup(places)) reason += ThousandsQuestion;
  return reason;
}

bool CheckMoneySettings(const MoneySettings& settings, const MoneyLibrary& library,
                        std::string* error) {
  // The amount is a plain "0", so a cause found here is laid to the settings and can be reported
  // before any amount is read.
  const int cause = library.cause("0", settings);
  if (cause == LETRADO_CAUSE_NONE) return true;
  const std::string typedCode = "(not \"" + PrintableText(settings.currency) + "\"): ";
  if (cause == LETRADO_CAUSE_UNKNOWN_CURRENCY) {
    MoneySettings upper = settings;
    upper.currency = UpperAscii(settings.currency);
    // Upper case is suggested only when it changes the code and the library then takes all the
    // settings. With "mxn" the message names "MXN" if that passes; otherwise the full list of
    // currencies is given.
    if (upper.currency != settings.currency && library.cause("0", upper) == LETRADO_CAUSE_NONE) {
      return Fail(error, "--currency must be upper case, \"" + upper.currency + "\" " + typedCode +
                             CauseReason(cause));
    }
    return Fail(error, "--currency must be one of " + std::string(LetradoMoneyCurrencies()) +
                           ", or \"\" for the bare number " + typedCode + CauseReason(cause));
  }
  if (cause == LETRADO_CAUSE_UNKNOWN_FORM_NAME) {
    return Fail(error, "--form must be a form's name or a template holding {words} (not \"" +
                           PrintableText(settings.form) + "\"): " + CauseReason(cause));
  }
  if (cause == LETRADO_CAUSE_FORM_CENTS_WORDS) {
    return Fail(error,
                "--cents words does not go with --form (the form says where the cents "
                "go): " +
                    CauseReason(cause));
  }
  const std::string code = settings.currency.empty()
                               ? std::string("the bare number (--currency \"\")")
                               : "--currency " + PrintableText(settings.currency);
  if (cause == LETRADO_CAUSE_FORM_CURRENCY) {
    return Fail(error, "--form \"" + PrintableText(settings.form) + "\" does not go with " + code +
                           ": " + CauseReason(cause));
  }
  // Every cause not handled above ends here and is worded as the form's, so a cause about
  // something else needs its own branch before this point.
  return Fail(error, "--form \"" + PrintableText(settings.form) +
                         "\" is not a form the library takes: " + CauseReason(cause));
}

bool SpellMoneyRequest(std::string_view text, const MoneySettings& settings,
                       const MoneyLibrary& library, std::string* words, std::string* error) {
  // Refused without asking the library, which would see only the part before the NUL.
  if (HasNul(text)) {
    *error = RefusalReason(text, settings, LETRADO_CAUSE_MALFORMED_AMOUNT);
    return false;
  }
  // A string_view need not end in a NUL, so the amount is copied before c_str() is taken.
  const std::string amount = std::string(text);
  // The cause is asked only after spelling has failed, so an amount that is spelled costs a single
  // library call.
  if (library.spell(amount.c_str(), settings, words)) return true;
  *error = RefusalReason(text, settings, library.cause(amount.c_str(), settings));
  return false;
}

bool AnswerMoneyLine(std::string_view line, const MoneySettings& settings,
                     const MoneyLibrary& library, std::string* words, std::string* error) {
  Operands operands;
  if (!SplitOperands(line,
                     {"empty line (expected AMOUNT)",
                      "more than one field (expected AMOUNT alone with --currency)"},
                     &operands, error)) {
    return false;
  }
  // A second field is refused even when the amount is good. "12.50 2" is answered about its places
  // field, but "1e6 2" about its amount, as that must be mended first.
  if (operands.second) {
    // AMOUNT and a PLACES field: refused, a malformed amount named first.
    const int cause = HasNul(operands.amount)
                          ? LETRADO_CAUSE_MALFORMED_AMOUNT
                          : library.cause(std::string(operands.amount).c_str(), settings);
    *error = IsAmountCause(cause) ? RefusalReason(operands.amount, settings, cause)
                                  : PlacesFieldReason(*operands.second);
    return false;
  }
  return SpellMoneyRequest(operands.amount, settings, library, words, error);
}

// Follows the same option bit that the library is given, so the output is told the encoding the
// words were asked for in.
WordsEncoding MoneyWordsEncoding(const MoneySettings& settings) {
  return (settings.options & LETRADO_MONEY_UTF8) != 0 ? WordsEncoding::Utf8
                                                      : WordsEncoding::Windows1252;
}

BatchOutcome RunMoneyBatch(LineReader& lines, OutputWriter& output, std::FILE* errors,
                           OutputEncoding encoding, const MoneySettings& settings,
                           const MoneyLibrary& library, const Layout& layout) {
  return AnswerLines(
      lines, output, errors, encoding, MoneyWordsEncoding(settings), layout,
      [&settings, &library](std::string_view line, std::string* words, std::string* error) {
        // Each line is answered by itself under the same settings, and its result goes back to
        // AnswerLines as words or an error.
        return AnswerMoneyLine(line, settings, library, words, error);
      });
}

}  // namespace letrado_cli
