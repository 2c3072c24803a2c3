"""Why the library gave no text: the causes and SpellError.

Cause names the library's causes (LetradoCauseName) as str constants,
``Cause.TOO_LARGE == "too-large"``, so that a caller can compare
``error.cause`` with a name rather than with a message. The names are the
library's: tests/test_header.py checks every member against it and
against include/letrado_money.h.
"""
from __future__ import annotations

import enum
from typing import Optional, Tuple, Union


class Cause(str, enum.Enum):
    """The name of a cause, as error.cause holds it."""

    MALFORMED_AMOUNT = "malformed-amount"
    AMOUNT_TOO_LONG = "amount-too-long"
    NOT_A_NUMBER = "not-a-number"
    INFINITE = "infinite"
    TOO_LARGE = "too-large"
    SCALED_OVERFLOW = "scaled-overflow"
    UNKNOWN_CURRENCY = "unknown-currency"
    UNDEFINED_OPTION = "undefined-option"
    FRACTION_WITHOUT_CURRENCY = "fraction-without-currency"
    FORM_TOO_LONG = "form-too-long"
    FORM_ENCODING = "form-encoding"
    FORM_UNKNOWN_FIELD = "form-unknown-field"
    FORM_REPEATED_FIELD = "form-repeated-field"
    FORM_WORDS = "form-words"
    FORM_BRACKETS = "form-brackets"
    FORM_CURRENCY = "form-currency"
    FORM_CENTS_WORDS = "form-cents-words"
    CHEQUE_TEXT = "cheque-text"
    CHEQUE_WORD_TOO_LONG = "cheque-word-too-long"
    CHEQUE_TOO_MANY_LINES = "cheque-too-many-lines"
    CHEQUE_LAYOUT = "cheque-layout"
    BUFFER_TOO_SMALL = "buffer-too-small"
    OUT_OF_MEMORY = "out-of-memory"
    UNKNOWN_FORM_NAME = "unknown-form-name"
    PLACES_RANGE = "places-range"
    CONFLICTING_OPTIONS = "conflicting-options"
    TOO_MANY_DECIMALS = "too-many-decimals"
    ORDINAL_RANGE = "ordinal-range"
    MALFORMED_DATE = "malformed-date"
    UNREADABLE_WORDS = "unreadable-words"
    WRONG_CURRENCY = "wrong-currency"
    WORDS_DIFFER = "words-differ"

    def __str__(self) -> str:
        return self.value


def as_cause(name: str) -> Union[Cause, str]:
    """The member named name, or name itself for a cause this package
    does not know yet (a newer library)."""
    try:
        return Cause(name)
    except ValueError:
        return name


class SpellError(ValueError):
    """The library gave no text, or could not read one.

    ``cause`` is the cause's name (a Cause, which is a str), ``amount``
    and ``currency`` what the call was given (``amount`` is the text for
    read_money() and check_money(), ``currency`` None for spell(),
    spell_number() and the others without one); ``where``, for a text
    that cannot be read (Cause.UNREADABLE_WORDS, Cause.WRONG_CURRENCY),
    the index in it of the first word at which it cannot go on, else
    None. str(error) names
    them and gives the library's message for the cause. It pickles with
    all of them, so that it crosses a process pool.
    """

    def __init__(
        self,
        amount: object,
        cause: str,
        currency: Optional[str] = None,
        message: Optional[str] = None,
        where: Optional[int] = None,
    ) -> None:
        if message is None:
            message = "letrado has no text for %r: %s" % (amount, cause)
        super().__init__(message)
        self.amount = amount
        self.cause = cause
        self.currency = currency
        self.message = message
        self.where = where

    def __reduce__(
        self,
    ) -> Tuple[type, Tuple[object, str, Optional[str], str, Optional[int]]]:
        return (type(self), (self.amount, self.cause, self.currency, self.message, self.where))
