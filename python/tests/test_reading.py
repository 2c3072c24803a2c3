"""read_money() and check_money(): the words read back to the exact
amount, and whether a line names the figures, with the library's causes
and the place where a line stops being one."""
import pickle
from decimal import Decimal

import pytest

import letrado

READ = [
    # text, currency, keywords, amount
    ("mil doscientos treinta y cuatro pesos 56/100 M.N.", "MXN", {}, Decimal("1234.56")),
    ("MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", "MXN", {}, Decimal("1234.56")),
    ("un millón de pesos", "MXN", {}, Decimal("1000000.00")),
    ("un millon de pesos", "COP", {}, Decimal("1000000.00")),  # no accents, a shared noun
    ("VEINTE Y 50/100 SOLES", "PEN", {}, Decimal("20.50")),
    ("Son: Trescientos nueve 51/100 Bolivianos", "BOB", {}, Decimal("309.51")),
    ("mil quinientos pesos", "CLP", {}, Decimal("1500")),
    ("veintiuno", "", {}, Decimal("21")),
    ("cero", "", {}, Decimal("0")),
    ("ciento dieciocho 50 / 100", "", {"core": True}, Decimal("118.50")),
    ("un trillón", "", {"core": True}, Decimal(10**15)),
    ("un trillón", "", {}, Decimal(10**18)),
]


@pytest.mark.parametrize("text, currency, keywords, amount", READ, ids=[r[0][:30] for r in READ])
def test_read_money(text, currency, keywords, amount):
    read = letrado.read_money(text, currency, **keywords)
    assert type(read) is Decimal
    assert (read, read.as_tuple().exponent) == (amount, amount.as_tuple().exponent)


@pytest.mark.parametrize("amount", ["0.01", "21.21", "1000000", "999999999.99", "-1.5"])
@pytest.mark.parametrize("options", [{}, {"upper": True}, {"title": True}, {"form": "sunat"},
                                     {"cents_in_words": True}, {"ascii": True, "un_mil": True}])
def test_what_spell_money_writes_reads_back(amount, options):
    text = letrado.spell_money(amount, "PEN", **options)
    assert letrado.read_money(text, "PEN") == Decimal(amount)
    assert letrado.check_money(amount, "PEN", text)


UNREADABLE = [
    # text, currency, where (a character index, not a byte's)
    ("veinte y", "", 8),
    ("ciento cien pesos", "MXN", 7),
    ("veinte y pesos", "MXN", 9),
    ("quinientos pesos cinco", "MXN", 17),
    ("dieciséis dos pesos", "MXN", 10),  # é is two bytes, one character
]


def test_a_noun_of_another_currency_says_where():
    with pytest.raises(letrado.SpellError) as raised:
        letrado.read_money("cinco dólares", "MXN")
    assert (raised.value.cause, raised.value.where) == ("wrong-currency", 6)
    with pytest.raises(letrado.SpellError) as raised:
        letrado.check_money("5", "MXN", "cinco dólares")
    assert (raised.value.cause, raised.value.where) == ("wrong-currency", 6)


@pytest.mark.parametrize("text, currency, where", UNREADABLE, ids=[r[0] for r in UNREADABLE])
def test_an_unreadable_line_says_where(text, currency, where):
    with pytest.raises(letrado.SpellError) as raised:
        letrado.read_money(text, currency)
    error = raised.value
    assert (error.cause, error.where, error.amount, error.currency) == \
        ("unreadable-words", where, text, currency)
    assert "at %d" % where in str(error)
    copy = pickle.loads(pickle.dumps(error))
    assert (copy.cause, copy.where, str(copy)) == (error.cause, error.where, str(error))


REFUSED = [
    ("", "MXN", {}, "malformed-amount"),
    ("cinco pesos", "XXX", {}, "unknown-currency"),
    ("cinco euros", "MXN", {}, "wrong-currency"),
    ("cinco pesos", "", {}, "wrong-currency"),  # the bare number takes no noun
    ("un septillón", "", {}, "unreadable-words"),
    ("mil sextillones de pesos", "MXN", {}, "too-large"),
    ("mil sextillones", "MXN", {}, "unreadable-words"),  # ends before its noun
    ("cinco pesos", "MXN", {"core": True}, "conflicting-options"),
]


@pytest.mark.parametrize("text, currency, keywords, cause", REFUSED, ids=[repr(r[:2]) for r in REFUSED])
def test_read_refusals_have_the_librarys_cause(text, currency, keywords, cause):
    with pytest.raises(letrado.SpellError) as raised:
        letrado.read_money(text, currency, **keywords)
    assert raised.value.cause == cause


CHECKED = [
    # amount, currency, text, agrees
    ("1234.56", "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.", True),
    (Decimal("1234.56"), "MXN", "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", True),
    (1234.56, "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.", True),
    ("1234.555", "MXN", "mil doscientos treinta y cuatro pesos 56/100 M.N.", True),  # rounded
    (1500, "CLP", "mil quinientos pesos", True),
    ("1234.56", "MXN", "mil doscientos treinta y cinco pesos 56/100 M.N.", False),
    ("1234.56", "MXN", "mil doscientos treinta y cuatro pesos 65/100 M.N.", False),
    ("118", "", "ciento dieciocho 50 / 100", None),  # core text without core: unreadable
]


@pytest.mark.parametrize("amount, currency, text, agrees", CHECKED, ids=[r[2][:30] for r in CHECKED])
def test_check_money(amount, currency, text, agrees):
    if agrees is None:
        with pytest.raises(letrado.SpellError) as raised:
            letrado.check_money(amount, currency, text)
        assert raised.value.cause == "unreadable-words" and raised.value.where is not None
    else:
        assert letrado.check_money(amount, currency, text) is agrees


def test_check_money_with_the_core_form():
    assert letrado.check_money("118.50", "", "ciento dieciocho 50 / 100", core=True)
    assert not letrado.check_money("118.49", "", "ciento dieciocho 50 / 100", core=True)


@pytest.mark.parametrize("amount, currency, text, cause", [
    ("12.5x", "MXN", "doce pesos", "malformed-amount"),
    ("12", "XXX", "doce pesos", "unknown-currency"),
    ("12", "MXN", "doce dólares", "wrong-currency"),
])
def test_check_money_raises_where_nothing_can_be_compared(amount, currency, text, cause):
    with pytest.raises(letrado.SpellError) as raised:
        letrado.check_money(amount, currency, text)
    assert raised.value.cause == cause


@pytest.mark.parametrize("call", [
    lambda: letrado.read_money(b"cinco pesos", "MXN"),
    lambda: letrado.read_money("cinco pesos", None),
    lambda: letrado.check_money([5], "MXN", "cinco pesos"),
    lambda: letrado.check_money("5", "MXN", None),
], ids=["bytes text", "None currency", "list amount", "None text"])
def test_wrong_types_are_type_errors(call):
    with pytest.raises(TypeError):
        call()
