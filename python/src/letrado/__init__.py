"""Spell an amount of money in Spanish words.

    >>> import letrado
    >>> letrado.spell(123456.78)
    'ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100'
    >>> letrado.spell_money("123456.78", "MXN")
    'ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.'
    >>> letrado.spell_money("118.50", "PEN", form="sunat", upper=True)
    'CIENTO DIECIOCHO CON 50/100 SOLES'
    >>> letrado.cheque_lines("MIL PESOS 00/100 M.N.", 30)
    ['MIL PESOS 00/100 M.N. ********']

spell() gives the core form, the words of the library's first export,
TranslateNumberToWords: a float is rounded as a double, so 0.285 with 2
places gives 28 (the double just below 0.285), and decimal text, an int or
a Decimal is rounded exactly in decimal (SpellDecimal). spell_money() is the
money forms' SpellMoney and SpellMoneyForm, which take the amount exactly,
as decimal text, an int or a Decimal, and round it in decimal to the
currency's places. cheque_lines() lays a text out on a cheque's ruled lines
(ChequeLines). spell_number(), spell_ordinal() and spell_date() give a plain
number, an ordinal and a date in words; read_money() reads an amount line
back to its exact amount, and check_money() says whether a line names an
amount.

Each raises SpellError (a ValueError) when the library has no text, with
the library's cause (error.cause, one of Cause) and message, and TypeError
for an argument of the wrong type. The package carries its own copy of the
native library (libletrado.so.1 and libletrado_money.so.1 on Linux,
letrado.dll and letrado_money.dll on Windows); it needs no set-up.
CURRENCIES lists the codes the library knows, FORMS the named forms.
"""
from __future__ import annotations

import ctypes
import datetime
import decimal
import types
from typing import Callable, List, Mapping, Optional, Tuple, Union

from . import _native
from ._errors import Cause, SpellError, as_cause
from ._header import (
    CAUSE_CHEQUE_LAYOUT,
    CHEQUE_MAX_LINES,
    CHEQUE_MAX_WIDTH,
    MAX_INTEGRAL_DIGITS,
    MAX_PLACES,
    MAX_TEXT_SIZE,
    MONEY_APOCOPE,
    MONEY_ASCII,
    MONEY_CAPITALIZE,
    MONEY_CENTS_WORDS,
    MONEY_DAY_FIRST,
    MONEY_DECIMAL_POINT,
    MONEY_FEMININE,
    MONEY_NOTARIAL,
    MONEY_TITLE,
    MONEY_UN_MIL,
    MONEY_UPPER,
    MONEY_UTF8,
    READ_CORE,
    cheque_lines_size,
    CAUSE_UNREADABLE_WORDS,
    CAUSE_WORDS_DIFFER,
    CAUSE_WRONG_CURRENCY,
)
from ._version import __version__

__all__ = [
    "spell",
    "spell_money",
    "cheque_lines",
    "spell_number",
    "spell_ordinal",
    "spell_date",
    "read_money",
    "check_money",
    "SpellError",
    "Cause",
    "CURRENCIES",
    "FORMS",
    "MAX_PLACES",
    "__version__",
]

#: The currency codes the library knows, in its order (LetradoMoneyCurrencies).
CURRENCIES: Tuple[str, ...] = tuple(_native.currencies().decode("ascii").split())

#: The named forms spell_money() takes by name (in any case), and their
#: templates: the library's own list (LetradoMoneyFormNames and
#: LetradoMoneyNamedForm), for reading; spell_money() passes a name to the
#: library as it is, which matches it.
FORMS: Mapping[str, str] = types.MappingProxyType(
    {
        name: _native.named_form(name.encode("ascii")).decode("ascii")
        for name in _native.form_names().decode("ascii").split()
    }
)

MoneyAmount = Union[str, int, decimal.Decimal, float]
ExactNumber = Union[str, int, decimal.Decimal]

# An amount text the library refuses as too long, standing for an int or a
# Decimal whose own text would be as long or far longer.
_TOO_LONG_TEXT = b"1" * 1000

_scratch = _native.scratch

# The arguments most calls pass, encoded once.
_CURRENCY_BYTES = {code: code.encode("ascii") for code in CURRENCIES + ("",)}
_spell_into = _native.spell_into
_spell_decimal_into = _native.spell_decimal_into
_spell_money_into = _native.spell_money_into
_spell_money_double_into = _native.spell_money_double_into


def _failure(
    code: int,
    amount: object,
    currency: Optional[str],
    about: str = "",
    given: str = "",
    doing: str = "has no text for",
    where: Optional[int] = None,
) -> SpellError:
    """The SpellError for the library's cause code, naming amount and
    currency (and what given adds to them); about adds what the library
    could not say, doing what it could not do, where the place in a text
    it could not read."""
    name = (_native.cause_name(code) or b"cause %d" % code).decode("utf-8", "replace")
    text = (_native.cause_text(code) or b"").decode("utf-8", "replace")
    if isinstance(amount, int) and amount.bit_length() > 1000:
        shown = "an int of %d bits" % amount.bit_length()  # repr() may refuse it
    else:
        shown = repr(amount)
    if len(shown) > 60:
        shown = "%s... (%d characters)" % (shown[:50], len(shown))
    if currency is not None:
        shown += " in %r" % currency
    message = "letrado %s %s%s: %s (%s)%s" % (doing, shown, given, text, name, about)
    return SpellError(amount, as_cause(name), currency, message, where)


def _c_int(value: object, name: str) -> int:
    """value as a C int: an int clamped to the C int's range, where the
    library's own bounds refuse it as they would the exact value."""
    if not isinstance(value, int) or isinstance(value, bool):
        raise TypeError("%s must be an int, not %s" % (name, type(value).__name__))
    return min(max(int(value), _native.INT_MIN), _native.INT_MAX)


def _utf8(text: str) -> bytes:
    """text as the library is given it. A lone surrogate goes as its
    bytes, and a U+0000, which would end the C string early, as the byte
    0xFF: neither is UTF-8, so the library refuses the argument with its
    own cause for it, in its own order (a malformed amount, an unknown
    currency, a form's or a cheque text's encoding), and never reads a
    text cut short."""
    return text.encode("utf-8", "surrogatepass").replace(b"\0", b"\xff")


def spell(amount: Union[float, ExactNumber], places: int = 2) -> str:
    """The core form's words for amount with the given number of places.

    The amount is rounded half up to ``places`` places (0..MAX_PLACES): a
    float as a double, exactly as TranslateNumberToWords rounds it, and
    decimal text (``-?[0-9]+(\\.[0-9]+)?``), an int or a Decimal exactly in
    decimal (SpellDecimal). Its integral part is spelled in words, with
    "menos " in front of a negative amount, and the fraction is written as
    digits over a power of ten:

        >>> spell(0.25)
        'cero 25 / 100'
        >>> spell(21021, 0)
        'veintiun mil veintiuno'
        >>> spell("118.5", 20)
        'ciento dieciocho 50000000000000000000 / 100000000000000000000'

    Raises SpellError, with the library's cause, for places outside
    0..MAX_PLACES (Cause.PLACES_RANGE), NaN, an infinity, an integral part
    of 10^39 or more, a float whose scaling by 10^places overflows,
    malformed or over-long text, or when memory runs out; TypeError when
    amount is not a float, an int, a str or a Decimal, or places not an
    int.
    """
    if type(places) is not int or not -1 < places <= MAX_PLACES:
        places = _c_int(places, "places")
    if type(amount) is float:
        value = amount
    else:
        argument = _amount_argument(amount, None)
        if isinstance(argument, bytes):
            buffer = _scratch.text
            length = _spell_decimal_into(buffer, MAX_TEXT_SIZE, argument, places)
            if length >= 0:
                return buffer.value.decode("latin-1")
            raise _failure(-length, amount, None, given=" with %d places" % places)
        value = argument  # a float, or a Decimal's NaN or infinity as a double
    buffer, double = _scratch.text_and_double
    double.value = value
    length = _spell_into(buffer, MAX_TEXT_SIZE, double, places)
    if length >= 0:
        # The core's Windows-1252 bytes: the library writes none in
        # 0x80-0x9F, where the two differ, so Latin-1 reads them exactly.
        return buffer.value.decode("latin-1")
    raise _failure(-length, amount, None, given=" with %d places" % places)


def spell_money(
    amount: MoneyAmount,
    currency: str,
    *,
    upper: bool = False,
    cents_in_words: bool = False,
    form: Optional[str] = None,
    un_mil: bool = False,
    ascii: bool = False,
    capitalize: bool = False,
    title: bool = False,
) -> str:
    """An amount of money in words, with its currency, as cheques print it.

    ``amount`` is taken exactly when it is a str (decimal text,
    ``-?[0-9]+(\\.[0-9]+)?``, no blanks, signs other than "-", exponents or
    separators), an int or a decimal.Decimal; a float stands for the
    decimal its shortest round-trip digits show (``repr``), so 0.285 is
    0.285. It is rounded half up, in decimal, to the currency's places.

    ``currency`` is one of CURRENCIES ("MXN", "USD", "EUR", ...), or "" for
    the bare number, which must then be whole.

        >>> spell_money("1000000", "MXN")
        'un millón de pesos 00/100 M.N.'
        >>> spell_money("31.21", "GBP", cents_in_words=True)
        'treinta y una libras con veintiún peniques'
        >>> spell_money(21, "")
        'veintiuno'
        >>> spell_money("2000000.50", "COP", form="m-cte")
        'dos millones de pesos con 50/100 M/CTE'
        >>> spell_money(1500, "MXN", form="({words} {noun} {cents}/100 M.N.)", upper=True, un_mil=True)
        '(UN MIL QUINIENTOS PESOS 00/100 M.N.)'

    ``form`` lays the text out: one of FORMS by name, in any case
    ("sunat", "SUNAT", "m-cte", ...; another name is refused with
    Cause.UNKNOWN_FORM_NAME, whose message lists them), or a template of
    fields ({words}, {noun}, {cents}, {cents words}), with a part in [ ]
    left out when the fraction is zero; None or "" gives the currency's
    own layout. ``upper`` gives the whole text in
    upper case, accents kept; ``cents_in_words`` the cents as
    " con <words> <cents noun>" instead of " NN/100" (not with a form,
    which says where the cents go); ``un_mil`` "un mil" for every mil whose
    count is one; ``ascii`` the text without accents (á -> a, ñ -> n);
    ``capitalize`` its first letter in capitals, ``title`` the first
    letter of every word but the joining ones ("Mil Quinientos Pesos",
    as ERP templates print it; not the Real Academia's usage). At most
    one of upper, capitalize and title.

    Raises SpellError, with the library's cause, for malformed or
    over-long amount text, an unknown currency, a fractional amount with
    the bare number, NaN, an infinity, a rounded integral part of 10^39 or
    more, a form the library refuses, or when memory runs out; a str
    holding U+0000 or a lone surrogate is refused with the cause of that
    argument, never cut short; TypeError for arguments of other types.
    """
    try:
        currency_bytes = _CURRENCY_BYTES[currency]
    except (KeyError, TypeError):
        currency_bytes = _currency_argument(currency, amount)
    options = MONEY_UTF8
    if upper or cents_in_words or un_mil or ascii or capitalize or title:
        options |= (
            (MONEY_UPPER if upper else 0)
            | (MONEY_CENTS_WORDS if cents_in_words else 0)
            | (MONEY_UN_MIL if un_mil else 0)
            | (MONEY_ASCII if ascii else 0)
            | (MONEY_CAPITALIZE if capitalize else 0)
            | (MONEY_TITLE if title else 0)
        )
    form_bytes = None if form is None else _form_argument(form, amount, currency)

    buffer = _scratch.text
    if type(amount) is str and "\0" not in amount:
        try:
            amount_bytes = amount.encode()
        except UnicodeEncodeError:
            amount_bytes = _utf8(amount)
        length = _spell_money_into(buffer, MAX_TEXT_SIZE, amount_bytes, currency_bytes, options, form_bytes)
    else:
        argument = amount if type(amount) is float else _amount_argument(amount, currency)
        if type(argument) is float:
            double = _scratch.text_and_double[1]
            double.value = argument
            length = _spell_money_double_into(
                buffer, MAX_TEXT_SIZE, double, currency_bytes, options, form_bytes
            )
        else:
            length = _spell_money_into(
                buffer, MAX_TEXT_SIZE, argument, currency_bytes, options, form_bytes
            )
    if length >= 0:
        return buffer.value.decode()
    raise _failure(-length, amount, currency)


def _currency_argument(currency: object, amount: object) -> bytes:
    """The bytes the library is given for a currency not in CURRENCIES,
    which it refuses with its own cause unless it is one."""
    if type(currency) is not str:
        raise TypeError("currency must be a str, not %s" % type(currency).__name__)
    return _utf8(currency)


def _form_argument(form: object, amount: object, currency: str) -> bytes:
    """The form as the library is given it: a named form's name, which the
    library matches, or a template."""
    if type(form) is not str:
        raise TypeError("form must be a str or None, not %s" % type(form).__name__)
    return _utf8(form)


def _amount_argument(amount: object, currency: Optional[str]) -> Union[bytes, float]:
    """What the library is given for amount: the decimal text of a str, an
    int or a Decimal, or the double of a float."""
    if isinstance(amount, str):
        return _utf8(str(amount))
    if isinstance(amount, bool):
        raise TypeError("amount must be a number, not bool")
    if isinstance(amount, float):
        return float(amount)
    if isinstance(amount, int):
        # str() of an int of thousands of digits is slow, or refused: any
        # int of more than 300 digits is as too long as its text.
        if amount.bit_length() > 1000:
            return _TOO_LONG_TEXT
        return str(int(amount)).encode("ascii")
    if isinstance(amount, decimal.Decimal):
        if amount.is_nan():
            return float("nan")  # as a double, for the library's cause
        if amount.is_infinite():
            return float("-inf" if amount.is_signed() else "inf")
        exponent = amount.as_tuple().exponent
        if amount.adjusted() > 300 or (isinstance(exponent, int) and exponent < -300):
            return _TOO_LONG_TEXT
        # Fixed-point digits, never an exponent: Decimal("1E+3") is "1000".
        return format(amount, "f").encode("ascii")
    raise TypeError(
        "amount must be a str, an int, a decimal.Decimal or a float, not %s"
        % type(amount).__name__
    )



def _words(call: Callable[..., int], argument: bytes, options: int, shown: object,
           given: str = "") -> str:
    """The UTF-8 text of a number, ordinal or date call of the library
    (LetradoSpellNumberInto and the others), or its SpellError."""
    buffer = _scratch.text
    length = call(buffer, MAX_TEXT_SIZE, argument, options)
    if length >= 0:
        return buffer.value.decode()
    raise _failure(-length, shown, None, given=given)


def _cases(upper: bool, ascii: bool, capitalize: bool, title: bool) -> int:
    """The bits of the options every text takes: the letter cases and the
    text without accents, and UTF-8, which the package reads."""
    return (
        MONEY_UTF8
        | (MONEY_UPPER if upper else 0)
        | (MONEY_ASCII if ascii else 0)
        | (MONEY_CAPITALIZE if capitalize else 0)
        | (MONEY_TITLE if title else 0)
    )


def spell_number(
    number: ExactNumber,
    *,
    feminine: bool = False,
    apocope: bool = False,
    decimal_point: bool = False,
    un_mil: bool = False,
    upper: bool = False,
    ascii: bool = False,
    capitalize: bool = False,
    title: bool = False,
) -> str:
    """A plain number in words, as a contract or a report writes it.

    ``number`` is decimal text (``-?[0-9]+(\\.[0-9]+)?``, at most 38
    digits after the point), an int or a Decimal (with its digits as
    written: ``Decimal("3.50")`` keeps its zero), below 10^39. The fraction
    follows " coma " (" punto " with ``decimal_point``), its leading zeros
    as "cero" and the rest as a number:

        >>> spell_number("21.21", feminine=True)
        'veintiuna coma veintiuno'
        >>> spell_number(31, apocope=True)
        'treinta y un'
        >>> spell_number("3.05")
        'tres coma cero cinco'

    ``feminine`` gives the forms before a feminine noun ("una",
    "doscientas una mil"), ``apocope`` those before a masculine one ("un",
    "veintiún"; a whole number only), ``un_mil`` "un mil" for every mil
    whose count is one; ``upper``, ``ascii``, ``capitalize`` and ``title``
    as in spell_money.

    Raises SpellError, with the library's cause, for malformed or
    over-long text, 10^39 or more, more than 38 decimals, or two letter
    cases at once; TypeError for a float (whose digits are not exact) or
    another type.
    """
    if isinstance(number, float):
        raise TypeError("number must be a str, an int or a decimal.Decimal, not float: "
                        "give its digits as text, or a Decimal")
    argument = _exact_argument(number, "number")
    options = (
        _cases(upper, ascii, capitalize, title)
        | (MONEY_FEMININE if feminine else 0)
        | (MONEY_APOCOPE if apocope else 0)
        | (MONEY_DECIMAL_POINT if decimal_point else 0)
        | (MONEY_UN_MIL if un_mil else 0)
    )
    return _words(_native.spell_number_into, argument, options, number)


def spell_ordinal(
    number: Union[int, str],
    *,
    feminine: bool = False,
    apocope: bool = False,
    upper: bool = False,
    ascii: bool = False,
    capitalize: bool = False,
    title: bool = False,
) -> str:
    """An ordinal in words, 1 to 9 999, as clauses and sessions are numbered.

        >>> spell_ordinal(21, feminine=True)
        'vigesimoprimera'
        >>> spell_ordinal(13, apocope=True)
        'decimotercer'
        >>> spell_ordinal("2345")
        'dosmilésimo tricentésimo cuadragésimo quinto'

    ``number`` is an int or its digits as text (``[0-9]+``). ``feminine``
    ends every word in "a"; ``apocope`` gives "primer" and "tercer" before
    a masculine noun; ``upper``, ``ascii``, ``capitalize`` and ``title`` as
    in spell_money.

    Raises SpellError, with the library's cause, for text that is not
    digits (a negative int too), over-long text, 0 or 10 000 and above
    (Cause.ORDINAL_RANGE), or two letter cases at once; TypeError for
    another type.
    """
    if isinstance(number, bool) or not isinstance(number, (int, str)):
        raise TypeError("number must be an int or a str, not %s" % type(number).__name__)
    argument = _exact_argument(number, "number")
    options = (
        _cases(upper, ascii, capitalize, title)
        | (MONEY_FEMININE if feminine else 0)
        | (MONEY_APOCOPE if apocope else 0)
    )
    return _words(_native.spell_ordinal_into, argument, options, number)


def spell_date(
    date: Union[datetime.date, str],
    *,
    day_first: bool = False,
    notarial: bool = False,
    un_mil: bool = False,
    upper: bool = False,
    ascii: bool = False,
    capitalize: bool = False,
    title: bool = False,
) -> str:
    """A date in words, as letters, contracts and deeds write it.

        >>> import datetime
        >>> spell_date(datetime.date(2025, 3, 15))
        'quince de marzo de dos mil veinticinco'
        >>> spell_date("2025-05-01", day_first=True)
        'primero de mayo de dos mil veinticinco'
        >>> spell_date("2025-03-21", notarial=True)
        'a los veintiún días del mes de marzo del año dos mil veinticinco'

    ``date`` is a datetime.date (a datetime gives its date; its time and
    zone are not read) or ISO text, exactly ``YYYY-MM-DD``, years 1 to
    9999. ``day_first`` writes day 1 as "primero"; ``notarial`` in the
    deeds' style ("a los ... días del mes de ... del año ..."); ``un_mil``
    "un mil" in the year; ``upper``, ``ascii``, ``capitalize`` and
    ``title`` as in spell_money.

    Raises SpellError, with the library's cause, for text that is not a
    real day (Cause.MALFORMED_DATE), day_first with notarial, or two
    letter cases at once; TypeError for another type.
    """
    if isinstance(date, datetime.date):
        text = "%04d-%02d-%02d" % (date.year, date.month, date.day)
    elif isinstance(date, str):
        text = date
    else:
        raise TypeError("date must be a datetime.date or a str, not %s" % type(date).__name__)
    options = (
        _cases(upper, ascii, capitalize, title)
        | (MONEY_DAY_FIRST if day_first else 0)
        | (MONEY_NOTARIAL if notarial else 0)
        | (MONEY_UN_MIL if un_mil else 0)
    )
    return _words(_native.spell_date_into, _utf8(text), options, date)


def _exact_argument(number: object, name: str) -> bytes:
    """The decimal text of a str, an int or a Decimal for the library,
    which refuses what is not exact decimal text (a Decimal's NaN too)."""
    if isinstance(number, bool):
        raise TypeError("%s must be a number, not bool" % name)
    if isinstance(number, decimal.Decimal) and not number.is_finite():
        return str(number).encode("ascii")  # not decimal text: the library's cause
    if isinstance(number, (str, int, decimal.Decimal)):
        return _amount_argument(number, None)  # type: ignore[return-value]
    raise TypeError("%s must be a str, an int or a decimal.Decimal, not %s"
                    % (name, type(number).__name__))



def read_money(text: str, currency: str, *, core: bool = False) -> decimal.Decimal:
    """The exact amount an amount line says, read back from its words.

        >>> read_money("MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", "MXN")
        Decimal('1234.56')
        >>> read_money("un millón de pesos", "MXN")
        Decimal('1000000.00')
        >>> read_money("ciento dieciocho 50 / 100", "", core=True)
        Decimal('118.50')

    Reads everything the library writes for the currency (any named form,
    letter case or option, accents or none) and the usual ways people
    write the same ("con 50/100", "M.N.", "un mil", "exactos"), and gives
    the amount with the currency's places. The currency "" reads the bare
    whole number; with ``core`` it reads the core form's words instead
    (spell()'s, whose "trillón" is 10^15), with the places its fraction
    has.

    Raises SpellError, with the library's cause, for a text that is not an
    amount line (Cause.UNREADABLE_WORDS), a noun of another currency
    (Cause.WRONG_CURRENCY), both with error.where the index in text of the
    first word at which the line cannot go on (its length when it ends too
    soon), an unknown currency, an empty text, or 10^39 or more; TypeError
    for arguments of other types.
    """
    text_bytes, currency_bytes = _reading_arguments(text, currency)
    options = MONEY_UTF8 | (READ_CORE if core else 0)
    where = ctypes.c_int(-1)
    buffer = _scratch.text
    length = _native.read_money(buffer, MAX_TEXT_SIZE, text_bytes, currency_bytes, options,
                                ctypes.byref(where))
    if length >= 0:
        return decimal.Decimal(buffer.value.decode("ascii"))
    place = _characters(text_bytes[: where.value]) if where.value >= 0 else None
    given = "" if place is None else " (at %d)" % place
    raise _failure(-length, text, currency, doing="cannot read", given=given, where=place)


def check_money(
    amount: MoneyAmount, currency: str, text: str, *, core: bool = False
) -> bool:
    """Whether an amount line says exactly amount, as the words on a
    cheque must say what its figures say.

        >>> check_money("1234.56", "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.")
        True
        >>> check_money("1234.56", "MXN", "mil doscientos treinta y cinco pesos 56/100 M.N.")
        False

    The amount (as spell_money takes it: decimal text, an int, a Decimal,
    or a float for the decimal its shortest digits show) is rounded half up
    to the currency's places as spell_money rounds it; with ``core`` the
    text is the core form's, compared exactly at its own places. False
    when the text reads to another amount (Cause.WORDS_DIFFER).

    Raises SpellError, with the library's cause, where the amount or the
    text cannot be read at all (read_money's causes, with error.where) or
    the currency is unknown; TypeError for arguments of other types.
    """
    text_bytes, currency_bytes = _reading_arguments(text, currency)
    if isinstance(amount, float):
        amount_bytes = format(decimal.Decimal(repr(amount)), "f").encode("ascii") \
            if amount == amount and abs(amount) != float("inf") else repr(amount).encode("ascii")
    else:
        amount_bytes = _exact_argument(amount, "amount")
    options = MONEY_UTF8 | (READ_CORE if core else 0)
    cause = _native.check_money(amount_bytes, currency_bytes, text_bytes, options)
    if cause == 0:
        return True
    if cause == CAUSE_WORDS_DIFFER:
        return False
    place = None
    if cause in (CAUSE_UNREADABLE_WORDS, CAUSE_WRONG_CURRENCY):
        # The place is the reading's own: the same text read for the same currency.
        where = ctypes.c_int(-1)
        _native.read_money(_scratch.text, MAX_TEXT_SIZE, text_bytes, currency_bytes, options,
                           ctypes.byref(where))
        place = _characters(text_bytes[: where.value]) if where.value >= 0 else None
    raise _failure(cause, text, currency, doing="cannot check %r against" % (amount,),
                   where=place)


def _reading_arguments(text: object, currency: object) -> Tuple[bytes, bytes]:
    if type(text) is not str:
        raise TypeError("text must be a str, not %s" % type(text).__name__)
    if type(currency) is not str:
        raise TypeError("currency must be a str, not %s" % type(currency).__name__)
    return _utf8(text), _utf8(currency)


def _characters(prefix: bytes) -> int:
    """The characters of the str whose _utf8 bytes begin with prefix: its
    bytes that do not continue a character."""
    return sum(1 for byte in prefix if not 0x80 <= byte < 0xC0)


def cheque_lines(
    text: str,
    width: int,
    *,
    lines: int = 1,
    first_width: Optional[int] = None,
    fill: Optional[str] = "*",
) -> List[str]:
    """text laid out on a cheque's ruled lines, so that nothing can be added.

    The words (separated by single blanks) are laid on up to ``lines``
    lines, the first at most ``first_width`` characters (``width`` unless
    given), the others at most ``width``, and never broken. With ``fill``
    (a printable ASCII character) each line gets one blank and then the
    fill up to its width, and unused lines are all fill, so there are
    always ``lines`` lines; with ``fill`` None or "" only the used lines are
    given, as they are:

        >>> cheque_lines("MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", 40, lines=2, first_width=30)
        ['MIL DOSCIENTOS TREINTA Y *****', 'CUATRO PESOS 56/100 M.N. ***************']

    Raises SpellError, with the library's cause, for an empty text, one
    with a leading, trailing or double blank or a line break, a word longer
    than its line, a text that needs more lines, widths outside
    1..1000 or lines outside 1..20, a fill that is not one printable ASCII
    character (Cause.CHEQUE_LAYOUT), or a text holding U+0000 or a lone
    surrogate (Cause.CHEQUE_TEXT); TypeError for arguments of other types.
    """
    if not isinstance(text, str):
        raise TypeError("text must be a str, not %s" % type(text).__name__)
    width = _c_int(width, "width")
    lines = _c_int(lines, "lines")
    first_width = width if first_width is None else _c_int(first_width, "first_width")
    if fill is None or fill == "":
        fill_code = 0
    elif not isinstance(fill, str):
        raise TypeError("fill must be a str or None, not %s" % type(fill).__name__)
    elif len(fill) == 1 and fill != "\0":
        fill_code = ord(fill)
    else:
        # The library's 0 is no fill, which a U+0000 must not silently be.
        raise _failure(CAUSE_CHEQUE_LAYOUT, text, None, ": the fill %r is not one character "
                       "other than U+0000" % fill)
    text_bytes = _utf8(text)
    buffer, size = _scratch.text, MAX_TEXT_SIZE
    # The header's room for the lines, in one call; a layout out of range
    # is refused before any text is written, in whatever room.
    if 1 <= lines <= CHEQUE_MAX_LINES and 1 <= min(width, first_width) and \
            max(width, first_width) <= CHEQUE_MAX_WIDTH:
        room = cheque_lines_size(len(text_bytes), first_width, width, lines)
        if room > size:
            buffer, size = ctypes.create_string_buffer(room), room
    length = _native.cheque_lines_into(buffer, size, text_bytes, MONEY_UTF8, first_width, width,
                                       lines, fill_code)
    if length >= 0:
        return buffer.value.decode("utf-8").split("\n")
    raise _failure(-length, text, None, given=" on %d lines of %d characters, the first of %d"
                   % (lines, width, first_width))



def __dir__() -> List[str]:
    """dir(letrado): the public names, not the modules and helpers the
    package is made of."""
    return sorted(__all__)
