"""The letrado package as installed from its wheel: the words, the errors
and their causes, the types, and the package's own copy of the libraries."""
import doctest
import math
import os
import sys
import threading
from decimal import Decimal

import pytest

import letrado


def test_comes_from_the_installed_wheel_with_its_own_libraries():
    # Not the source tree, and no loader path set up: the package finds the
    # libraries it carries.
    assert letrado.__file__.startswith(sys.prefix), letrado.__file__
    assert "LD_LIBRARY_PATH" not in os.environ and "LETRADO_LIBRARY" not in os.environ
    package = os.path.dirname(letrado.__file__)
    assert sorted(os.listdir(os.path.join(package, "lib"))) == [
        "libletrado.so.1",
        "libletrado_money.so.1",
    ]
    assert os.path.isfile(os.path.join(package, "py.typed"))
    assert letrado.__version__.count(".") == 2


def test_the_docstring_examples_hold():
    failures, tried = doctest.testmod(letrado)
    assert tried >= 7
    assert failures == 0


SPELLED = [
    # amount, places, text
    (123456.78, 2, "ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100"),
    (0, 2, "cero 00 / 100"),
    (-0.4, 0, "cero"),
    (-0.4, 2, "menos cero 40 / 100"),
    (-1234.56, 2, "menos mil doscientos treinta y cuatro 56 / 100"),
    (1, 0, "un"),
    (21021, 0, "veintiun mil veintiuno"),
    (1001000000, 0, "mil millones un millón"),
    (10**15, 0, "un trillón"),
    (2**53, 0, "nueve trillones siete billones ciento noventa y nueve mil millones "
               "doscientos cincuenta y cuatro millones setecientos cuarenta mil "
               "novecientos noventa y dos"),
    # Rounded as a double: 0.285 is just below, 2.675 too.
    (0.285, 2, "cero 28 / 100"),
    (0.1, 20, "cero 10000000000000000000 / 100000000000000000000"),
    # Places are clamped to 0..20, Python ints beyond a C int included.
    (0.1, 25, "cero 10000000000000000000 / 100000000000000000000"),
    (0.1, 2**40, "cero 10000000000000000000 / 100000000000000000000"),
    (7.5, -3, "ocho"),
    (7.5, -(2**40), "ocho"),
    # The double 1e39 is below 10^39, and has words.
    (1e39, 0, "novecientos noventa y nueve decillones novecientos noventa y nueve nonillones "
              "novecientos noventa y nueve octillones novecientos noventa y nueve septillones "
              "novecientos noventa y nueve sextillones novecientos treinta y nueve quintillones "
              "setecientos nueve cuatrillones ciento sesenta y seis trillones trescientos "
              "setenta y un billones seiscientos tres mil millones ciento setenta y ocho "
              "millones quinientos ochenta y seis mil ciento doce"),
]


@pytest.mark.parametrize("amount, places, text", SPELLED, ids=[repr(r[:2]) for r in SPELLED])
def test_spell(amount, places, text):
    assert letrado.spell(amount, places) == text


def test_spell_has_two_places_unless_given():
    assert letrado.spell(2500.5) == "dos mil quinientos 50 / 100"


NO_WORDS = [
    # amount, places, cause
    (math.nan, 2, "not a number (NaN)"),
    (-math.nan, 0, "not a number (NaN)"),
    (math.inf, 2, "an infinity"),
    (-math.inf, 0, "an infinity"),
    (10**39, 0, "10^39 or more"),
    (-1.5e39, 2, "10^39 or more"),
    (1e300, 10, "10^39 or more"),
    (10**400, 2, "10^39 or more"),  # beyond the doubles
    # Ints are spelled only when a double holds them: never a neighbour.
    (2**53 + 1, 0, "an int that no double holds exactly (spell_money takes it exactly)"),
    (-(10**38) - 1, 0, "an int that no double holds exactly (spell_money takes it exactly)"),
]


@pytest.mark.parametrize("amount, places, cause", NO_WORDS, ids=[repr(r[:2]) for r in NO_WORDS])
def test_spell_raises_naming_the_cause(amount, places, cause):
    with pytest.raises(letrado.SpellError) as raised:
        letrado.spell(amount, places)
    assert raised.value.cause == cause
    assert cause in str(raised.value)
    assert isinstance(raised.value, ValueError)


@pytest.mark.parametrize(
    "call",
    [
        lambda: letrado.spell("12.5"),
        lambda: letrado.spell(Decimal("12.5")),
        lambda: letrado.spell(True),
        lambda: letrado.spell(12.5, 2.0),
        lambda: letrado.spell(12.5, True),
        lambda: letrado.spell_money(True, "MXN"),
        lambda: letrado.spell_money([1], "MXN"),
        lambda: letrado.spell_money("1", b"MXN"),
    ],
    ids=["str amount", "Decimal amount", "bool amount", "float places", "bool places",
         "bool money", "list money", "bytes currency"],
)
def test_wrong_types_are_type_errors(call):
    with pytest.raises(TypeError):
        call()


MONEY = [
    # amount, currency, options, text
    ("123456.78", "MXN", {}, "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N."),
    (Decimal("123456.78"), "MXN", {}, "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N."),
    (123456.78, "MXN", {}, "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N."),
    ("1000000", "MXN", {}, "un millón de pesos 00/100 M.N."),
    (1000000, "MXN", {}, "un millón de pesos 00/100 M.N."),
    (Decimal("1E+6"), "MXN", {}, "un millón de pesos 00/100 M.N."),
    ("31.21", "GBP", {"cents_in_words": True}, "treinta y una libras con veintiún peniques"),
    ("21", "", {}, "veintiuno"),
    (21, "", {}, "veintiuno"),
    ("1000000", "MXN", {"upper": True}, "UN MILLÓN DE PESOS 00/100 M.N."),
    # Exact decimals: a float 0.285 is the decimal 0.285, and rounds up.
    ("0.285", "MXN", {}, "cero pesos 29/100 M.N."),
    (Decimal("0.285"), "MXN", {}, "cero pesos 29/100 M.N."),
    (0.285, "MXN", {}, "cero pesos 29/100 M.N."),
]


@pytest.mark.parametrize("amount, currency, options, text", MONEY,
                         ids=["%r %s %s" % r[:3] for r in MONEY])
def test_spell_money(amount, currency, options, text):
    assert letrado.spell_money(amount, currency, **options) == text


MONEY_NO_WORDS = [
    # amount, currency, cause
    ("1,000.50", "MXN", "malformed amount text"),
    ("1e3", "MXN", "malformed amount text"),
    (" 12", "MXN", "malformed amount text"),
    ("+12", "MXN", "malformed amount text"),
    ("12.", "MXN", "malformed amount text"),
    ("", "MXN", "malformed amount text"),
    ("12\x00.50", "MXN", "malformed amount text"),  # never cut short at the NUL
    ("١٢", "MXN", "malformed amount text"),  # digits, but not ASCII ones
    ("12", "XXX", "unknown currency"),
    ("12", "mxn", "unknown currency"),
    ("12", "MX\x00N", "unknown currency"),
    ("12", "MXÑ", "unknown currency"),
    ("1.5", "", "a fractional amount with the bare number"),
    (1.5, "", "a fractional amount with the bare number"),
    (Decimal("NaN"), "MXN", "not a number (NaN)"),
    (Decimal("-Infinity"), "MXN", "an infinity"),
    (math.nan, "MXN", "not a number (NaN)"),
    (math.inf, "", "an infinity"),
    (10**39, "MXN", "10^39 or more"),
    (-(10**39), "", "10^39 or more"),
    (1e39 * 10, "USD", "10^39 or more"),
    (1e39, "USD", "10^39 or more"),  # its shortest digits: 10^39 itself
    (Decimal("1E+39"), "MXN", "10^39 or more"),
    ("9" * 39 + ".995", "MXN", "10^39 or more"),  # the cents carry into 10^39
    ("0" * 100 + "1", "MXN", "amount text longer than 100 characters"),
]


@pytest.mark.parametrize("amount, currency, cause", MONEY_NO_WORDS,
                         ids=["%r %r" % r[:2] for r in MONEY_NO_WORDS])
def test_spell_money_raises_naming_the_cause(amount, currency, cause):
    with pytest.raises(letrado.SpellError) as raised:
        letrado.spell_money(amount, currency)
    assert raised.value.cause == cause
    assert cause in str(raised.value)


def test_calls_from_many_threads_at_once_agree():
    expected = letrado.spell(123456.78), letrado.spell_money("123456.78", "MXN")
    results = []

    def work():
        for _ in range(200):
            results.append((letrado.spell(123456.78), letrado.spell_money("123456.78", "MXN")))

    threads = [threading.Thread(target=work) for _ in range(8)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert len(results) == 1600
    assert set(results) == {expected}


class _FailingLibrary:
    """A library as letrado._native gives it, whose calls all return NULL
    but for the amounts and currencies in ``spells``: memory running out,
    as the wrapper sees it."""

    def __init__(self, spells=()):
        spells = set(spells)

        class Handle:
            @staticmethod
            def TranslateNumberToWords(amount, places):
                return None

            @staticmethod
            def SpellMoney(amount, currency, options):
                return b"words" if (amount, currency) in spells else None

            @staticmethod
            def SpellMoneyDouble(amount, currency, options):
                return None

        self.handle = Handle()

    @staticmethod
    def take_text(block):
        return block


@pytest.mark.parametrize(
    "call, spells, cause",
    [
        (lambda: letrado.spell(1234.56), (), "out of memory"),
        (lambda: letrado.spell_money("12", "MXN"), (), "out of memory"),
        (lambda: letrado.spell_money(12.5, "USD"), (), "out of memory"),
        (lambda: letrado.spell_money("12", ""), (), "out of memory"),
        # The bare number's zero has words, the currency's none.
        (lambda: letrado.spell_money("12", "MXN"), [(b"0", b"")], "unknown currency"),
        # Zero has words in the currency: not the currency's fault.
        (lambda: letrado.spell_money("12", "MXN"), [(b"0", b"MXN"), (b"0", b"")], "out of memory"),
    ],
    ids=["spell", "money text", "money float", "bare number", "unknown currency", "known currency"],
)
def test_a_null_that_the_arguments_do_not_explain_is_out_of_memory(monkeypatch, call, spells, cause):
    failing = _FailingLibrary(spells)
    monkeypatch.setattr(letrado._native, "core", lambda: failing)
    monkeypatch.setattr(letrado._native, "money", lambda: failing)
    with pytest.raises(letrado.SpellError) as raised:
        call()
    assert raised.value.cause == cause
