"""spell_number(), spell_ordinal() and spell_date(): the library's words
for a plain number, an ordinal and a date, each keyword its option bit,
each refusal the library's cause."""
import ctypes
import datetime
from decimal import Decimal

import pytest

import letrado
from letrado import _header, _native

NUMBERS = [
    # number, keywords, text
    ("21", {}, "veintiuno"),
    (21, {"apocope": True}, "veintiún"),
    ("21.21", {"feminine": True}, "veintiuna coma veintiuno"),
    (Decimal("3.50"), {}, "tres coma cincuenta"),  # the Decimal's digits as written
    (Decimal("-0.5"), {}, "menos cero coma cinco"),
    ("3.05", {"decimal_point": True}, "tres punto cero cinco"),
    (1000, {"un_mil": True}, "un mil"),
    (201000, {"feminine": True}, "doscientas una mil"),
    ("21", {"upper": True}, "VEINTIUNO"),
    ("1500", {"capitalize": True}, "Mil quinientos"),
    ("1500", {"title": True}, "Mil Quinientos"),
    ("1000000", {"ascii": True}, "un millon"),
    (10**38, {}, "cien sextillones"),
]


@pytest.mark.parametrize("number, keywords, text", NUMBERS, ids=[repr(r[:2]) for r in NUMBERS])
def test_spell_number(number, keywords, text):
    assert letrado.spell_number(number, **keywords) == text


ORDINALS = [
    (1, {}, "primero"),
    (1, {"apocope": True}, "primer"),
    ("013", {"apocope": True}, "decimotercer"),
    (21, {"feminine": True}, "vigesimoprimera"),
    (121, {}, "centésimo vigesimoprimero"),
    (2345, {}, "dosmilésimo tricentésimo cuadragésimo quinto"),
    (9999, {"upper": True}, "NUEVEMILÉSIMO NONINGENTÉSIMO NONAGÉSIMO NOVENO"),
    (31, {"title": True}, "Trigésimo Primero"),
    (7, {"ascii": True, "capitalize": True}, "Septimo"),
]


@pytest.mark.parametrize("number, keywords, text", ORDINALS, ids=[repr(r[:2]) for r in ORDINALS])
def test_spell_ordinal(number, keywords, text):
    assert letrado.spell_ordinal(number, **keywords) == text


DATES = [
    (datetime.date(2025, 3, 15), {}, "quince de marzo de dos mil veinticinco"),
    # A datetime gives its date; the time is not read.
    (datetime.datetime(2001, 1, 1, 23, 59), {}, "uno de enero de dos mil uno"),
    ("2025-05-01", {"day_first": True}, "primero de mayo de dos mil veinticinco"),
    ("2025-03-21", {"notarial": True},
     "a los veintiún días del mes de marzo del año dos mil veinticinco"),
    ("1990-12-31", {"un_mil": True}, "treinta y uno de diciembre de un mil novecientos noventa"),
    (datetime.date(1, 1, 1), {"title": True}, "Uno de Enero de Uno"),
    ("2025-03-15", {"upper": True, "ascii": True}, "QUINCE DE MARZO DE DOS MIL VEINTICINCO"),
]


@pytest.mark.parametrize("date, keywords, text", DATES, ids=[repr(r[:2]) for r in DATES])
def test_spell_date(date, keywords, text):
    assert letrado.spell_date(date, **keywords) == text


def _raw(call, argument, options):
    buffer = ctypes.create_string_buffer(_header.MAX_TEXT_SIZE)
    call.restype = ctypes.c_int
    length = call(buffer, _header.MAX_TEXT_SIZE, argument, options | _header.MONEY_UTF8)
    return buffer.value.decode() if length >= 0 else -length


# Each keyword is its bit, and no other: the package's text is the
# library's for that bit alone.
KEYWORD_BITS = [
    (letrado.spell_number, _native.money.LetradoSpellNumberInto, argument, keyword, bit)
    for keyword, bit, argument in [
        ("feminine", "FEMININE", "1.21"), ("apocope", "APOCOPE", "21"),
        ("decimal_point", "DECIMAL_POINT", "1.21"), ("un_mil", "UN_MIL", "1000"),
        ("upper", "UPPER", "1.21"), ("ascii", "ASCII", "22"),
        ("capitalize", "CAPITALIZE", "1.21"), ("title", "TITLE", "1.21")]
] + [
    (letrado.spell_ordinal, _native.money.LetradoSpellOrdinalInto, argument, keyword, bit)
    for keyword, bit, argument in [
        ("feminine", "FEMININE", "1"), ("apocope", "APOCOPE", "1"), ("upper", "UPPER", "1"),
        ("ascii", "ASCII", "7"), ("capitalize", "CAPITALIZE", "1"), ("title", "TITLE", "21")]
] + [
    (letrado.spell_date, _native.money.LetradoSpellDateInto, "1016-01-01", keyword, bit)
    for keyword, bit in [("day_first", "DAY_FIRST"), ("notarial", "NOTARIAL"), ("un_mil", "UN_MIL"),
                         ("upper", "UPPER"), ("ascii", "ASCII"), ("capitalize", "CAPITALIZE"),
                         ("title", "TITLE")]
]


@pytest.mark.parametrize("function, call, argument, keyword, bit", KEYWORD_BITS,
                         ids=["%s %s" % (r[0].__name__, r[3]) for r in KEYWORD_BITS])
def test_each_keyword_is_its_bit(function, call, argument, keyword, bit):
    expected = _raw(call, argument.encode(), getattr(_header, "MONEY_" + bit))
    assert function(argument, **{keyword: True}) == expected
    assert expected != _raw(call, argument.encode(), 0), "the bit changes nothing here"


REFUSED = [
    # function, argument, keywords, cause
    (letrado.spell_number, "1e3", {}, "malformed-amount"),
    (letrado.spell_number, "1" * 101, {}, "amount-too-long"),
    (letrado.spell_number, 10**39, {}, "too-large"),
    (letrado.spell_number, "0." + "1" * 39, {}, "too-many-decimals"),
    (letrado.spell_number, Decimal("NaN"), {}, "malformed-amount"),
    (letrado.spell_number, "5", {"upper": True, "title": True}, "conflicting-options"),
    (letrado.spell_number, "1\0", {}, "malformed-amount"),
    (letrado.spell_ordinal, 0, {}, "ordinal-range"),
    (letrado.spell_ordinal, 10000, {}, "ordinal-range"),
    (letrado.spell_ordinal, -1, {}, "malformed-amount"),
    (letrado.spell_ordinal, "1.0", {}, "malformed-amount"),
    (letrado.spell_ordinal, 5, {"capitalize": True, "title": True}, "conflicting-options"),
    (letrado.spell_date, "2025-02-29", {}, "malformed-date"),
    (letrado.spell_date, "2025-3-15", {}, "malformed-date"),
    (letrado.spell_date, "0000-01-01", {}, "malformed-date"),
    (letrado.spell_date, "2025-03-15", {"day_first": True, "notarial": True}, "conflicting-options"),
]


@pytest.mark.parametrize("function, argument, keywords, cause", REFUSED,
                         ids=["%s %r %s" % (r[0].__name__, r[1], r[2]) for r in REFUSED])
def test_refusals_have_the_librarys_cause(function, argument, keywords, cause):
    with pytest.raises(letrado.SpellError) as raised:
        function(argument, **keywords)
    assert raised.value.cause == cause
    assert raised.value.amount is argument
    assert cause in str(raised.value)


@pytest.mark.parametrize("call", [
    lambda: letrado.spell_number(1.5),
    lambda: letrado.spell_number(True),
    lambda: letrado.spell_number(b"1"),
    lambda: letrado.spell_ordinal(Decimal(1)),
    lambda: letrado.spell_ordinal(1.0),
    lambda: letrado.spell_ordinal(21, True),
    lambda: letrado.spell_date(20250315),
    lambda: letrado.spell_date(b"2025-03-15"),
], ids=["float number", "bool number", "bytes number", "Decimal ordinal", "float ordinal",
        "positional feminine", "int date", "bytes date"])
def test_wrong_types_are_type_errors(call):
    with pytest.raises(TypeError):
        call()
