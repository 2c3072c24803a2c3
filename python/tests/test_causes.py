"""The causes: the library's, under its names, with its message, naming
what the call was given, and kept across processes."""
import concurrent.futures
import ctypes
import math
import pickle
from decimal import Decimal

import pytest

import letrado
from letrado import _native


def _library_cause(call, *arguments):
    """The library's own cause for the same arguments, as its name."""
    call.restype = ctypes.c_int
    code = call(*arguments)
    return _native.cause_name(code).decode("ascii") if code else None


CORE = [
    # amount, places: whatever the library says, spell says
    (math.nan, 2), (math.inf, 0), (-math.inf, 3), (1e39, 0), (-1.5e39, 2),
    (1e300, 10), (1e30, 20), (1e18, 20), (123.45, 2), (5e-324, 20),
]


@pytest.mark.parametrize("amount, places", CORE, ids=[repr(r) for r in CORE])
def test_spell_names_the_librarys_cause(amount, places):
    expected = _library_cause(_native.money.LetradoCoreCause, ctypes.c_double(amount), places)
    try:
        letrado.spell(amount, places)
        got = None
    except letrado.SpellError as error:
        got = error.cause
    assert got == expected


MONEY = [
    # amount text, currency, options, form
    ("12.50", "MXN", 0, None), ("12.5x", "MXN", 0, None), ("1.5", "", 0, None),
    ("12", "XXX", 0, None), ("9" * 40, "MXN", 0, None),
    ("1" * 101, "MXN", 0, None), ("5", "CLP", 0, "{words} {cents}"),
    ("5", "MXN", 0, "{words} {words}"), ("5", "MXN", 0, "{words}]"),
    ("5", "", 0, "{words} {noun}"), ("5", "MXN", 2, "{words}"),
]


@pytest.mark.parametrize("amount, currency, options, form", MONEY, ids=[repr(r) for r in MONEY])
def test_spell_money_names_the_librarys_cause(amount, currency, options, form):
    form_bytes = None if form is None else form.encode()
    expected = _library_cause(_native.money.LetradoMoneyCause, amount.encode(), currency.encode(),
                              options | 4, form_bytes)
    keywords = {"upper": bool(options & 1), "cents_in_words": bool(options & 2)}
    try:
        letrado.spell_money(amount, currency, form=form, **keywords)
        got = None
    except letrado.SpellError as error:
        got = error.cause
    assert got == expected


def test_the_message_names_amount_currency_and_the_librarys_text():
    with pytest.raises(letrado.SpellError) as raised:
        letrado.spell_money(Decimal("1.5"), "", upper=True)
    error = raised.value
    code = next(c for c in range(1, 100) if _native.cause_name(c) == b"fraction-without-currency")
    text = _native.cause_text(code).decode("ascii")
    assert text and text in str(error)
    assert "Decimal('1.5')" in str(error) and "''" in str(error)
    assert "fraction-without-currency" in str(error)


def test_a_form_that_is_no_template_lists_the_named_forms():
    with pytest.raises(letrado.SpellError) as raised:
        letrado.spell_money(5, "MXN", form="sunta")
    assert all(name in str(raised.value) for name in letrado.FORMS)


def test_spell_error_pickles_with_its_amount_currency_and_cause():
    with pytest.raises(letrado.SpellError) as raised:
        letrado.spell_money("12", "XXX")
    copy = pickle.loads(pickle.dumps(raised.value))
    assert type(copy) is letrado.SpellError
    assert (copy.amount, copy.currency, copy.cause, str(copy)) == \
        ("12", "XXX", letrado.Cause.UNKNOWN_CURRENCY, str(raised.value))


def test_a_bad_amount_in_a_process_pool_fails_only_its_own_task():
    amounts = ["12.50", "1e3", "7"]
    with concurrent.futures.ProcessPoolExecutor(max_workers=2) as pool:
        futures = [pool.submit(letrado.spell_money, amount, "MXN") for amount in amounts]
        assert futures[0].result() == "doce pesos 50/100 M.N."
        with pytest.raises(letrado.SpellError) as raised:
            futures[1].result()
        assert futures[2].result() == "siete pesos 00/100 M.N."
    assert (raised.value.amount, raised.value.cause) == ("1e3", "malformed-amount")
