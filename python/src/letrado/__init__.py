"""Spell an amount of money in Spanish words.

    >>> import letrado
    >>> letrado.spell(123456.78)
    'ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100'
    >>> letrado.spell_money("123456.78", "MXN")
    'ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.'

spell() is the library's one export, TranslateNumberToWords: the amount is
a float and is rounded as a double, so 0.285 with 2 places gives 28 (the
double just below 0.285). spell_money() is the money forms' SpellMoney,
which takes the amount exactly, as decimal text, an int or a Decimal, and
rounds it in decimal to the currency's places.

Both raise SpellError (a ValueError) when the library has no text for the
amount, naming the cause, and TypeError for an argument of the wrong type.
The package carries its own copy of the native library (libletrado.so.1
and libletrado_money.so.1 on Linux, letrado.dll and letrado_money.dll on
Windows); it needs no set-up. The library's Windows-1252 text is decoded
into str.
"""
from __future__ import annotations

import decimal
import math
import re
from typing import Union

from . import _native
from ._version import __version__

__all__ = ["spell", "spell_money", "SpellError", "MAX_PLACES", "__version__"]

#: Places above this act as this many; below 0 as 0.
MAX_PLACES = 20

# Integral parts from 10^39 up have no scale word.
_WORDLESS = 10**39

# Options of SpellMoney, as letrado_money.h defines them.
_MONEY_UPPER = 1
_MONEY_CENTS_WORDS = 2

# The amount text SpellMoney takes, and its longest length.
_AMOUNT_TEXT = re.compile(r"-?[0-9]+(\.[0-9]+)?")
_MAX_AMOUNT_TEXT = 100

_ENCODING = "cp1252"

_INEXACT_INT = "an int that no double holds exactly (spell_money takes it exactly)"

MoneyAmount = Union[str, int, decimal.Decimal, float]


class SpellError(ValueError):
    """The library gave no text for the amount.

    str(error) names the amount and the cause; ``cause`` holds the cause
    alone, one of: "not a number (NaN)", "an infinity", "10^39 or more",
    "malformed amount text", "amount text longer than 100 characters",
    "an int that no double holds exactly (spell_money takes it exactly)",
    "unknown currency", "a fractional amount with the bare number",
    "out of memory".
    """

    def __init__(self, amount: object, cause: str) -> None:
        super().__init__("letrado has no text for %r: %s" % (amount, cause))
        self.amount = amount
        self.cause = cause


def _check_not_bool(value: object, name: str) -> None:
    if isinstance(value, bool):
        raise TypeError("%s must be a number, not bool" % name)


def spell(amount: float, places: int = 2) -> str:
    """The words for amount with the given number of decimal places.

    The amount is rounded half up, as a double, to ``places`` places
    (clamped to 0..MAX_PLACES); its integral part is spelled in words, with
    "menos " in front of a negative amount, and the fraction is written as
    digits over a power of ten:

        >>> spell(0.25)
        'cero 25 / 100'
        >>> spell(21021, 0)
        'veintiun mil veintiuno'

    Raises SpellError for NaN, an infinity, an integral part of 10^39 or
    more, an int that no double holds exactly (2**53 + 1; spell_money takes
    it exactly), or when memory runs out; TypeError when amount is not a
    float or an int, or places not an int.
    """
    _check_not_bool(amount, "amount")
    if not isinstance(amount, (int, float)):
        raise TypeError("amount must be a float or an int, not %s" % type(amount).__name__)
    if not isinstance(places, int) or isinstance(places, bool):
        raise TypeError("places must be an int, not %s" % type(places).__name__)
    if isinstance(amount, int):
        # An int is spelled only when a double holds it exactly: the words
        # of a rounded neighbour would name another amount.
        if abs(amount) >= _WORDLESS:
            raise SpellError(amount, "10^39 or more")
        value = float(amount)
        if value != amount:
            raise SpellError(amount, _INEXACT_INT)
    else:
        value = amount
    # The library clamps too; clamping first keeps any Python int in a C int.
    places = min(max(places, 0), MAX_PLACES)
    library = _native.core()
    text = library.take_text(library.handle.TranslateNumberToWords(value, places))
    if text is None:
        raise SpellError(amount, _double_cause(value))
    return text.decode(_ENCODING)


def _double_cause(value: float) -> str:
    """Why the library gave no text for the double value."""
    if math.isnan(value):
        return "not a number (NaN)"
    if math.isinf(value):
        return "an infinity"
    # Comparing a float with an int is exact in Python: the double 1e39 lies
    # below 10^39 and has words.
    if abs(value) >= _WORDLESS:
        return "10^39 or more"
    return "out of memory"


def spell_money(
    amount: MoneyAmount,
    currency: str,
    *,
    upper: bool = False,
    cents_in_words: bool = False,
) -> str:
    """An amount of money in words, with its currency, as cheques print it.

    ``amount`` is taken exactly when it is a str (decimal text,
    ``-?[0-9]+(\\.[0-9]+)?``, no blanks, signs other than "-", exponents or
    separators), an int or a decimal.Decimal; a float stands for the
    decimal its shortest round-trip digits show (``repr``), so 0.285 is
    0.285. It is rounded half up, in decimal, to the currency's places.

    ``currency`` is an upper-case ISO 4217 code ("MXN", "USD", "EUR", ...),
    or "" for the bare number, which must then be whole.

        >>> spell_money("1000000", "MXN")
        'un millón de pesos 00/100 M.N.'
        >>> spell_money("31.21", "GBP", cents_in_words=True)
        'treinta y una libras con veintiún peniques'
        >>> spell_money(21, "")
        'veintiuno'

    ``upper`` gives the whole text in upper case, accents kept;
    ``cents_in_words`` gives the cents as " con <words> <cents noun>"
    instead of " NN/100".

    Raises SpellError, naming the cause, for malformed or over-long amount
    text, an unknown currency, a fractional amount with the bare number,
    NaN, an infinity, a rounded integral part of 10^39 or more, or when
    memory runs out; TypeError for arguments of other types.
    """
    _check_not_bool(amount, "amount")
    if not isinstance(currency, str):
        raise TypeError("currency must be a str, not %s" % type(currency).__name__)
    options = (_MONEY_UPPER if upper else 0) | (_MONEY_CENTS_WORDS if cents_in_words else 0)
    currency_bytes = _ascii_or_none(currency)
    if currency_bytes is None or "\0" in currency:
        raise SpellError(amount, "unknown currency")

    if isinstance(amount, float):
        if math.isnan(amount):
            raise SpellError(amount, "not a number (NaN)")
        if math.isinf(amount):
            raise SpellError(amount, "an infinity")
        library = _native.money()
        block = library.handle.SpellMoneyDouble(amount, currency_bytes, options)
        # The decimal the library reads the double as.
        exact_text = _decimal_text(decimal.Decimal(repr(amount)))
    else:
        exact_text = _amount_text(amount)
        library = _native.money()
        block = library.handle.SpellMoney(exact_text.encode("ascii"), currency_bytes, options)

    text = library.take_text(block)
    if text is None:
        raise SpellError(amount, _money_cause(library, exact_text, currency_bytes))
    return text.decode(_ENCODING)


def _ascii_or_none(text: str) -> Union[bytes, None]:
    try:
        return text.encode("ascii")
    except UnicodeEncodeError:
        return None


def _decimal_text(value: decimal.Decimal) -> str:
    # Fixed-point digits, never an exponent: Decimal("1E+3") is "1000".
    return format(value, "f")


def _amount_text(amount: Union[str, int, decimal.Decimal]) -> str:
    """The decimal text SpellMoney is given for amount; SpellError when it
    cannot be one."""
    if isinstance(amount, str):
        # Checked here as well, so that no text with a NUL inside reaches
        # the library cut short.
        if not _AMOUNT_TEXT.fullmatch(amount):
            raise SpellError(amount, "malformed amount text")
        return amount
    if isinstance(amount, int):
        return str(amount)
    if isinstance(amount, decimal.Decimal):
        if amount.is_nan():
            raise SpellError(amount, "not a number (NaN)")
        if amount.is_infinite():
            raise SpellError(amount, "an infinity")
        return _decimal_text(amount)
    raise TypeError(
        "amount must be a str, an int, a decimal.Decimal or a float, not %s"
        % type(amount).__name__
    )


def _has_words_for_zero(library: _native.Library, currency: bytes) -> bool:
    return library.take_text(library.handle.SpellMoney(b"0", currency, 0)) is not None


def _money_cause(library: _native.Library, text: str, currency: bytes) -> str:
    """Why SpellMoney gave no text for the decimal text and currency: what
    the arguments show, else out of memory."""
    if not _has_words_for_zero(library, currency):
        # "0" has words in every currency the library knows, and always as
        # the bare number: when even that fails, memory ran out.
        if currency == b"" or not _has_words_for_zero(library, b""):
            return "out of memory"
        return "unknown currency"
    value = decimal.Decimal(text)
    if currency == b"" and value != value.to_integral_value():
        return "a fractional amount with the bare number"
    # A NULL for an integral part of 10^39 - 1 means that rounding the
    # cents carried it to 10^39.
    if abs(value) >= _WORDLESS - 1 and (abs(value) >= _WORDLESS or value != value.to_integral_value()):
        return "10^39 or more"
    if len(text) > _MAX_AMOUNT_TEXT:
        return "amount text longer than %d characters" % _MAX_AMOUNT_TEXT
    return "out of memory"
