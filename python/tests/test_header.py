"""The package's copies of the headers' facts (letrado/_header.py and the
Cause names) against include/letrado.h and include/letrado_money.h, parsed
here, and against the library's own names."""
import os
import re

import pytest

import letrado
from letrado import _header, _native

INCLUDE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "include")


def _macros(file_name):
    with open(os.path.join(INCLUDE, file_name), encoding="utf-8") as header:
        text = header.read()
    return {name: value.strip() for name, value in
            re.findall(r"^#\s*define\s+(LETRADO_\w+)[ \t]+(.+?)\s*$", text, re.M)}


CORE = _macros("letrado.h")
MONEY = _macros("letrado_money.h")


def _number(value):
    return int(re.match(r"(\d+)u?\b", value).group(1))


@pytest.mark.parametrize("copy, macro", [
    ("MONEY_UPPER", "LETRADO_MONEY_UPPER"),
    ("MONEY_CENTS_WORDS", "LETRADO_MONEY_CENTS_WORDS"),
    ("MONEY_UTF8", "LETRADO_MONEY_UTF8"),
    ("MONEY_UN_MIL", "LETRADO_MONEY_UN_MIL"),
    ("MONEY_ASCII", "LETRADO_MONEY_ASCII"),
    ("MONEY_FEMININE", "LETRADO_MONEY_FEMININE"),
    ("MONEY_APOCOPE", "LETRADO_MONEY_APOCOPE"),
    ("MONEY_CAPITALIZE", "LETRADO_MONEY_CAPITALIZE"),
    ("MONEY_TITLE", "LETRADO_MONEY_TITLE"),
    ("MONEY_DECIMAL_POINT", "LETRADO_MONEY_DECIMAL_POINT"),
    ("MONEY_DAY_FIRST", "LETRADO_MONEY_DAY_FIRST"),
    ("MONEY_NOTARIAL", "LETRADO_MONEY_NOTARIAL"),
    ("READ_CORE", "LETRADO_READ_CORE"),
    ("MAX_INTEGRAL_DIGITS", "LETRADO_MONEY_MAX_INTEGRAL_DIGITS"),
    ("MAX_TEXT_SIZE", "LETRADO_MONEY_MAX_TEXT_SIZE"),
    ("CHEQUE_MAX_WIDTH", "LETRADO_CHEQUE_MAX_WIDTH"),
    ("CHEQUE_MAX_LINES", "LETRADO_CHEQUE_MAX_LINES"),
    ("CAUSE_UNREADABLE_WORDS", "LETRADO_CAUSE_UNREADABLE_WORDS"),
    ("CAUSE_WORDS_DIFFER", "LETRADO_CAUSE_WORDS_DIFFER"),
    ("CAUSE_WRONG_CURRENCY", "LETRADO_CAUSE_WRONG_CURRENCY"),
    ("CAUSE_CHEQUE_LAYOUT", "LETRADO_CAUSE_CHEQUE_LAYOUT"),
])
def test_each_number_is_the_money_headers(copy, macro):
    assert getattr(_header, copy) == _number(MONEY[macro])


def test_the_cheque_lines_room_is_the_headers_macro():
    with open(os.path.join(INCLUDE, "letrado_money.h"), encoding="utf-8") as header:
        text = header.read()
    parameters, body = re.search(
        r"#define LETRADO_CHEQUE_LINES_SIZE\(([\w, ]+)\) *\\\n(.+)$", text, re.M).groups()
    names = [name.strip() for name in parameters.split(",")]
    assert re.fullmatch(r"[\w()+\-* ]+", body), body  # plain arithmetic, evaluated below
    for arguments in [(0, 1, 1, 1), (49, 30, 40, 2), (7, 1000, 1000, 20), (100, 5, 999, 13)]:
        expected = eval(body, {"__builtins__": {}}, dict(zip(names, arguments)))
        assert _header.cheque_lines_size(*arguments) == expected, arguments


def test_the_places_and_digits_are_the_core_headers():
    assert letrado.MAX_PLACES == _header.MAX_PLACES == _number(CORE["LETRADO_MAX_PLACES"])
    assert _header.MAX_INTEGRAL_DIGITS == _number(CORE["LETRADO_MAX_INTEGRAL_DIGITS"])


def test_every_header_option_bit_is_one_the_package_sets():
    bits = {name: _number(value) for name, value in MONEY.items()
            if re.fullmatch(r"LETRADO_(MONEY|READ)_[A-Z0-9_]+", name) and value.endswith("u")}
    copies = {name: getattr(_header, name[len("LETRADO_"):]) for name in bits}
    assert copies == bits and len(bits) == 13


def test_the_named_forms_are_the_headers_macros():
    macros = {name[len("LETRADO_FORM_"):].lower().replace("_", "-"): value
              for name, value in MONEY.items() if name.startswith("LETRADO_FORM_")}
    assert {name: '"%s"' % form for name, form in letrado.FORMS.items()} == macros
    assert "sunat" in macros and "bo" in macros


def test_the_causes_are_the_headers_and_the_librarys():
    codes = {name[len("LETRADO_CAUSE_"):]: _number(value) for name, value in MONEY.items()
             if name.startswith("LETRADO_CAUSE_") and name != "LETRADO_CAUSE_COUNT"}
    with open(os.path.join(INCLUDE, "letrado_money.h"), encoding="utf-8") as header:
        commented = dict(re.findall(r"#define LETRADO_CAUSE_(\w+) +\d+ +/\* \"([a-z-]+)\"", header.read()))
    count = _number(MONEY["LETRADO_CAUSE_COUNT"])
    assert sorted(codes.values()) == list(range(count))
    named = {member.name: member.value for member in letrado.Cause}
    for name, code in codes.items():
        if code == 0:
            continue
        library = _native.cause_name(code).decode("ascii")
        assert (named.get(name), commented.get(name)) == (library, library), name
        assert _native.cause_text(code), name
    # No cause of the package's own.
    assert set(named) == set(codes) - {"NONE"}
