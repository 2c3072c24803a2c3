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
(ChequeLines).

Each raises SpellError (a ValueError) when the library has no text, with
the library's cause (error.cause, one of Cause) and message, and TypeError
for an argument of the wrong type. The package carries its own copy of the
native library (libletrado.so.1 and libletrado_money.so.1 on Linux,
letrado.dll and letrado_money.dll on Windows); it needs no set-up.
CURRENCIES lists the codes the library knows, FORMS the named forms.
"""
from __future__ import annotations

import ctypes
import decimal
import types
from typing import List, Mapping, Optional, Tuple, Union

from . import _native
from ._errors import Cause, SpellError, as_cause
from ._header import (
    CAUSE_BUFFER_TOO_SMALL,
    CAUSE_CHEQUE_LAYOUT,
    CHEQUE_MAX_LINES,
    CHEQUE_MAX_WIDTH,
    MAX_INTEGRAL_DIGITS,
    MAX_PLACES,
    MAX_TEXT_SIZE,
    MONEY_ASCII,
    MONEY_CENTS_WORDS,
    MONEY_UN_MIL,
    MONEY_UPPER,
    MONEY_UTF8,
)
from ._version import __version__

__all__ = [
    "spell",
    "spell_money",
    "cheque_lines",
    "SpellError",
    "Cause",
    "CURRENCIES",
    "FORMS",
    "MAX_PLACES",
    "__version__",
]

#: The currency codes the library knows, in its order (LetradoMoneyCurrencies).
CURRENCIES: Tuple[str, ...] = tuple(_native.currencies().decode("ascii").split())

# The named forms' templates by name, the library's own (LetradoMoneyFormNames
# and LetradoMoneyNamedForm), asked once; the templates are ASCII.
_FORM_BYTES = {
    name: _native.named_form(name.encode("ascii"))
    for name in _native.form_names().decode("ascii").split()
}

#: The named forms spell_money() takes by name, and their templates.
FORMS: Mapping[str, str] = types.MappingProxyType(
    {name: form.decode("ascii") for name, form in _FORM_BYTES.items()}
)

MoneyAmount = Union[str, int, decimal.Decimal, float]
ExactNumber = Union[str, int, decimal.Decimal]

# An amount text the library refuses as too long, standing for an int or a
# Decimal whose own text would be as long or far longer.
_TOO_LONG_TEXT = b"1" * 1000

# Room for any cheque lines: every line as wide as can be, each character
# of up to four bytes in UTF-8, a line feed after each, the NUL.
_CHEQUE_SIZE = CHEQUE_MAX_LINES * (4 * CHEQUE_MAX_WIDTH + 1) + 1

_scratch = _native.scratch

# The arguments most calls pass, encoded once.
_CURRENCY_BYTES = {code: code.encode("ascii") for code in CURRENCIES + ("",)}
_spell_into = _native.spell_into
_spell_decimal_into = _native.spell_decimal_into
_spell_money_into = _native.spell_money_into
_spell_money_double_into = _native.spell_money_double_into


def _failure(
    code: int, amount: object, currency: Optional[str], about: str = "", given: str = ""
) -> SpellError:
    """The SpellError for the library's cause code, naming amount and
    currency (and what given adds to them); about adds what the library
    could not say."""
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
    message = "letrado has no text for %s%s: %s (%s)%s" % (shown, given, text, name, about)
    return SpellError(amount, as_cause(name), currency, message)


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
        if type(argument) is bytes:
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

    ``form`` lays the text out: one of FORMS by name ("sunat", "m-cte",
    ...) or a template of fields ({words}, {noun}, {cents},
    {cents words}), with a part in [ ] left out when the fraction is zero;
    None gives the currency's own layout. ``upper`` gives the whole text in
    upper case, accents kept; ``cents_in_words`` the cents as
    " con <words> <cents noun>" instead of " NN/100" (not with a form,
    which says where the cents go); ``un_mil`` "un mil" for every mil whose
    count is one; ``ascii`` the text without accents (á -> a, ñ -> n).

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
    if upper or cents_in_words or un_mil or ascii:
        options |= (
            (MONEY_UPPER if upper else 0)
            | (MONEY_CENTS_WORDS if cents_in_words else 0)
            | (MONEY_UN_MIL if un_mil else 0)
            | (MONEY_ASCII if ascii else 0)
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
    about = ""
    if form is not None and form not in _FORM_BYTES and "{" not in form:
        about = ": the form is neither a template nor one of the named forms (%s)" % (
            ", ".join(_FORM_BYTES)
        )
    raise _failure(-length, amount, currency, about)


def _currency_argument(currency: object, amount: object) -> bytes:
    """The bytes the library is given for a currency not in CURRENCIES,
    which it refuses with its own cause unless it is one."""
    if type(currency) is not str:
        raise TypeError("currency must be a str, not %s" % type(currency).__name__)
    return _utf8(currency)


def _form_argument(form: object, amount: object, currency: str) -> bytes:
    """The template the library is given for a named form or a template."""
    if type(form) is not str:
        raise TypeError("form must be a str or None, not %s" % type(form).__name__)
    named = _FORM_BYTES.get(form)
    if named is not None:
        return named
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
    call = (text_bytes, MONEY_UTF8, first_width, width, lines, fill_code)
    buffer = _scratch.text
    length = _native.cheque_lines_into(buffer, MAX_TEXT_SIZE, *call)
    if length == -CAUSE_BUFFER_TOO_SMALL:
        buffer = ctypes.create_string_buffer(_CHEQUE_SIZE)
        length = _native.cheque_lines_into(buffer, _CHEQUE_SIZE, *call)
    if length >= 0:
        return buffer.value.decode("utf-8").split("\n")
    raise _failure(-length, text, None, given=" on %d lines of %d characters, the first of %d"
                   % (lines, width, first_width))



def __dir__() -> List[str]:
    """dir(letrado): the public names, not the modules and helpers the
    package is made of."""
    return sorted(__all__)
