"""The letrado package as installed from its wheel: the words, the errors
and their causes, the types, and the package's own copy of the libraries."""
import doctest
import inspect
import math
import os
import pydoc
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
    assert tried >= 12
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
    # A float is rounded as a double: 0.285 is just below, 2.675 too.
    (0.285, 2, "cero 28 / 100"),
    (0.1, 20, "cero 10000000000000000000 / 100000000000000000000"),
    # The core's double steps at 20 places, which the typed digits avoid.
    (118.5, 20, "ciento dieciocho 49999999999999475712 / 100000000000000000000"),
    # Text, ints and Decimals exactly, rounded half up in decimal.
    ("0.285", 2, "cero 29 / 100"),
    (Decimal("0.285"), 2, "cero 29 / 100"),
    ("118.5", 20, "ciento dieciocho 50000000000000000000 / 100000000000000000000"),
    ("-0.4", 0, "cero"),
    ("7.5", 0, "ocho"),
    (Decimal("1E+3"), 0, "mil"),
    (2**53 + 1, 0, "nueve trillones siete billones ciento noventa y nueve mil millones "
                   "doscientos cincuenta y cuatro millones setecientos cuarenta mil "
                   "novecientos noventa y tres"),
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


def test_spell_has_two_places_unless_given():
    assert letrado.spell(2500.5) == "dos mil quinientos 50 / 100"


NO_WORDS = [
    # amount, places, cause
    (math.nan, 2, "not-a-number"),
    (-math.nan, 0, "not-a-number"),
    (math.inf, 2, "infinite"),
    (-math.inf, 0, "infinite"),
    (-1.5e39, 2, "too-large"),
    (2.0**130, 0, "too-large"),
    (10**39, 0, "too-large"),
    ("1" + "0" * 39, 0, "too-large"),
    (10**400, 2, "amount-too-long"),
    ("1e3", 2, "malformed-amount"),
    ("", 2, "malformed-amount"),
    (Decimal("NaN"), 2, "not-a-number"),
    # Places outside 0..20 are refused, never clamped, from a float or text,
    # Python ints beyond a C int included.
    (0.1, 21, "places-range"),
    (0.1, 2**40, "places-range"),
    (7.5, -1, "places-range"),
    ("7.5", -(2**40), "places-range"),
    ("7.5", 21, "places-range"),
]


@pytest.mark.parametrize("amount, places, cause", NO_WORDS, ids=[repr(r[:2]) for r in NO_WORDS])
def test_spell_raises_naming_the_cause(amount, places, cause):
    with pytest.raises(letrado.SpellError) as raised:
        letrado.spell(amount, places)
    assert raised.value.cause == cause
    assert raised.value.cause in set(letrado.Cause)
    assert isinstance(raised.value, ValueError)


@pytest.mark.parametrize(
    "call",
    [
        lambda: letrado.spell(b"12.5"),
        lambda: letrado.spell(True),
        lambda: letrado.spell(12.5, 2.0),
        lambda: letrado.spell(12.5, True),
        lambda: letrado.spell_money(True, "MXN"),
        lambda: letrado.spell_money([1], "MXN"),
        lambda: letrado.spell_money("1", b"MXN"),
        lambda: letrado.spell_money("1", "MXN", form=b"mx"),
        lambda: letrado.spell_money("1", "MXN", True),
        lambda: letrado.spell_money("1", "MXN", None, True),
        lambda: letrado.cheque_lines(b"MIL PESOS", 20),
        lambda: letrado.cheque_lines("MIL PESOS", 20.0),
        lambda: letrado.cheque_lines("MIL PESOS", 20, lines="2"),
        lambda: letrado.cheque_lines("MIL PESOS", 20, first_width=False),
        lambda: letrado.cheque_lines("MIL PESOS", 20, fill=42),
    ],
    ids=["bytes amount", "bool amount", "float places", "bool places",
         "bool money", "list money", "bytes currency", "bytes form", "positional upper",
         "positional cents_in_words", "bytes text",
         "float width", "str lines", "bool first width", "int fill"],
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
    # Named forms and templates, by name and written out.
    ("118.50", "PEN", {"upper": True, "form": "sunat"}, "CIENTO DIECIOCHO CON 50/100 SOLES"),
    # A name in any case, as the library matches it.
    ("118.50", "PEN", {"upper": True, "form": "SUNAT"}, "CIENTO DIECIOCHO CON 50/100 SOLES"),
    ("2000000.50", "COP", {"form": "M-Cte"}, "dos millones de pesos con 50/100 M/CTE"),
    (Decimal("118.50"), "PEN", {"upper": True, "form": "{words} con {cents}/100 {noun}"},
     "CIENTO DIECIOCHO CON 50/100 SOLES"),
    (21000, "PEN", {"upper": True, "ascii": True, "form": "sunat"}, "VEINTIUN MIL CON 00/100 SOLES"),
    ("116", "VES", {"upper": True, "form": "con"}, "CIENTO DIECISÉIS BOLÍVARES CON 00/100"),
    ("2000000.50", "COP", {"form": "m-cte"}, "dos millones de pesos con 50/100 M/CTE"),
    ("2000000", "COP", {"upper": True, "form": "m-cte"}, "DOS MILLONES DE PESOS M/CTE"),
    (1500, "MXN", {"upper": True, "un_mil": True, "form": "({words} {noun} {cents}/100 M.N.)"},
     "(UN MIL QUINIENTOS PESOS 00/100 M.N.)"),
    ("1001000000", "MXN", {"un_mil": True}, "un mil un millones de pesos 00/100 M.N."),
    (12, "CRC", {"form": "{words} {noun} con {cents words}"}, "doce colones con cero céntimos"),
    (12.0, "EUR", {"form": "cents-words"}, "doce euros"),
    (-12.5, "EUR", {"form": "con"}, "menos doce euros con 50/100"),
    ("31.21", "GBP", {"form": "sunat"}, "treinta y una con 21/100 libras"),
    (21, "", {"form": "SON {words}"}, "SON veintiuno"),
    (5, "MXN", {"form": "{{{words}}} [[{noun}]]"}, "{cinco} [pesos]"),
    ("12", "MXN", {"form": ""}, "doce pesos 00/100 M.N."),  # an empty form: SpellMoney's own
    # The letter cases of the whole text, the form's own bytes included.
    ("1500", "MXN", {"capitalize": True}, "Mil quinientos pesos 00/100 M.N."),
    ("1500", "MXN", {"title": True}, "Mil Quinientos Pesos 00/100 M.N."),
    ("309.51", "BOB", {"form": "bo"}, "Son: Trescientos nueve 51/100 Bolivianos"),
    ("230125.12", "ARS", {"title": True, "form": "Son {Noun} {Words} Con {cents}/100"},
     "Son Pesos Doscientos Treinta Mil Ciento Veinticinco Con 12/100"),
    # Text in the form and the words beyond Latin-1: the UTF-8 comes back whole.
    (7, "EUR", {"form": "{words} {noun} — €"}, "siete euros — €"),
]


@pytest.mark.parametrize("amount, currency, options, text", MONEY,
                         ids=["%r %s %s" % r[:3] for r in MONEY])
def test_spell_money(amount, currency, options, text):
    assert letrado.spell_money(amount, currency, **options) == text


def test_every_named_form_is_the_template_it_names():
    for name, template in letrado.FORMS.items():
        for amount in ("0.05", "21000", "1000000.50"):
            assert letrado.spell_money(amount, "EUR", form=name) == \
                letrado.spell_money(amount, "EUR", form=template), (name, amount)


MONEY_NO_WORDS = [
    # amount, currency, options, cause
    ("1,000.50", "MXN", {}, "malformed-amount"),
    ("1e3", "MXN", {}, "malformed-amount"),
    (" 12", "MXN", {}, "malformed-amount"),
    ("", "MXN", {}, "malformed-amount"),
    ("١٢", "MXN", {}, "malformed-amount"),  # digits, but not ASCII ones
    ("1\udc80", "MXN", {}, "malformed-amount"),  # a lone surrogate goes as its bytes
    ("0" * 100 + "1", "MXN", {}, "amount-too-long"),
    (10**5000, "MXN", {}, "amount-too-long"),  # more digits than str() gives
    (Decimal("1E+100000"), "MXN", {}, "amount-too-long"),
    (Decimal("1E-100000"), "MXN", {}, "amount-too-long"),
    ("12", "XXX", {}, "unknown-currency"),
    ("12", "mxn", {}, "unknown-currency"),
    ("12", "MXÑ", {}, "unknown-currency"),
    ("1.5", "", {}, "fraction-without-currency"),
    (1.5, "", {}, "fraction-without-currency"),
    (Decimal("NaN"), "MXN", {}, "not-a-number"),
    (Decimal("sNaN"), "MXN", {}, "not-a-number"),
    (Decimal("-Infinity"), "MXN", {}, "infinite"),
    (math.nan, "MXN", {}, "not-a-number"),
    (math.inf, "", {}, "infinite"),
    (10**39, "MXN", {}, "too-large"),
    (-(10**39), "", {}, "too-large"),
    (1e39, "USD", {}, "too-large"),  # its shortest digits: 10^39 itself
    (Decimal("1E+39"), "MXN", {}, "too-large"),
    ("9" * 39 + ".995", "MXN", {}, "too-large"),  # the cents carry into 10^39
    # Forms the library refuses, with its cause.
    (5, "MXN", {"form": "[{words}] {noun}"}, "form-words"),
    (5, "MXN", {"form": "sunatt"}, "unknown-form-name"),  # neither a name nor a template
    (5, "MXN", {"form": "{words} {plural}"}, "form-unknown-field"),
    (5, "MXN", {"form": "{words} " + "x" * 200}, "form-too-long"),
    (5, "MXN", {"form": "{words} \udc80"}, "form-encoding"),
    (5, "MXN", {"form": "{words} à", "ascii": True}, "form-encoding"),
    (5, "CLP", {"form": "fraction"}, "form-currency"),
    (5, "MXN", {"form": "con", "cents_in_words": True}, "form-cents-words"),
    (5, "MXN", {"upper": True, "title": True}, "conflicting-options"),
    # U+0000 in a str is the cause of its argument (tests/argument_rules.tsv
    # has the rule), in the library's order: the currency before the amount.
    ("12\x00.50", "XXX", {}, "unknown-currency"),
]


def _shown(amount):
    if isinstance(amount, int) and amount.bit_length() > 1000:
        return "int of %d bits" % amount.bit_length()  # repr() refuses it
    return repr(amount)[:40]


@pytest.mark.parametrize("amount, currency, options, cause", MONEY_NO_WORDS,
                         ids=["%s %r %s" % (_shown(r[0]), r[1], r[2]) for r in MONEY_NO_WORDS])
def test_spell_money_raises_naming_the_cause(amount, currency, options, cause):
    with pytest.raises(letrado.SpellError) as raised:
        letrado.spell_money(amount, currency, **options)
    assert raised.value.cause == cause
    assert raised.value.currency == currency
    assert raised.value.amount is amount


def test_currencies_are_the_librarys_and_each_has_words():
    assert len(set(letrado.CURRENCIES)) == len(letrado.CURRENCIES) > 10
    assert {"MXN", "USD", "EUR", "PEN", "VES", "VED"} <= set(letrado.CURRENCIES)
    for code in letrado.CURRENCIES:
        assert letrado.spell_money("1", code), code


def test_calls_from_many_threads_at_once_each_get_their_own_text():
    # Every thread writes into a buffer of its own: a shared one would hand
    # one thread's words to another.
    amounts = ["%d.%02d" % (n * 1000 + 7, n) for n in range(8)]
    expected = {a: (letrado.spell(float(a)), letrado.spell_money(a, "MXN")) for a in amounts}
    wrong = []

    def work(amount):
        for _ in range(500):
            got = letrado.spell(float(amount)), letrado.spell_money(amount, "MXN")
            if got != expected[amount]:
                wrong.append((amount, got))

    threads = [threading.Thread(target=work, args=(a,)) for a in amounts]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert wrong == []
    assert len(set(expected.values())) == len(amounts)


def test_dir_shows_only_the_public_names():
    assert dir(letrado) == sorted(letrado.__all__)
    assert all(hasattr(letrado, name) for name in letrado.__all__)
    assert not any(name.startswith("_") and not name.startswith("__") for name in dir(letrado))


def test_the_options_are_keywords_only_in_the_signature_and_help():
    parameters = inspect.signature(letrado.spell_money).parameters
    assert [p.name for p in parameters.values() if p.kind is p.POSITIONAL_OR_KEYWORD] == \
        ["amount", "currency"]
    assert all(p.kind is p.KEYWORD_ONLY for p in list(parameters.values())[2:])
    shown = pydoc.render_doc(letrado.spell_money, renderer=pydoc.plaintext)
    assert ", *, upper" in shown
    assert "_keywords_only" not in shown and "<the options" not in shown
