"""The tables every host's tests read, through this package's calls: the
bad inputs each host refuses with the library's cause
(tests/shared_bad_inputs.tsv), and the cause of an argument that holds a
U+0000 or a lone surrogate (tests/argument_rules.tsv)."""
import os

import pytest

import letrado

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests")

# The tables' option names and the package's keywords for them.
KEYWORDS = {"UPPER": "upper", "CENTS_WORDS": "cents_in_words", "UN_MIL": "un_mil",
            "ASCII": "ascii", "CAPITALIZE": "capitalize", "TITLE": "title",
            "FEMININE": "feminine", "APOCOPE": "apocope", "DECIMAL_POINT": "decimal_point",
            "DAY_FIRST": "day_first", "NOTARIAL": "notarial", "READ_CORE": "core"}

# The package's calls for the numbers, ordinals and dates.
WORDS = {"SpellNumber": (letrado.spell_number, "number"),
         "SpellOrdinal": (letrado.spell_ordinal, "number"),
         "SpellDate": (letrado.spell_date, "date")}


def _keywords(given):
    return {KEYWORDS[name]: True for name in given.pop("options", "").split("|") if name}


def _skip_undefined(call, fields):
    """An option bit a call does not take cannot be given here: each call
    has keywords only for the options it takes."""
    if fields[1] == "undefined-option":
        pytest.skip("%s has no keyword for an option it does not take" % call)


def _rows(file_name, fixed):
    """(line, the first fixed fields, the arguments by name) of each row."""
    rows = []
    with open(os.path.join(TABLES, file_name), encoding="utf-8", newline="\n") as table:
        header = None
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if header is None:
                header = line
                continue
            fields = line.split("\t")
            arguments = dict(field.split("=", 1) for field in fields[fixed:])
            rows.append(pytest.param(fields[:fixed], arguments, id="%s:%d" % (file_name, number)))
    assert rows
    return rows


def _call(call, arguments):
    """This package's call for the table's call and arguments."""
    given = dict(arguments)
    if call == "SpellMoneyForm":
        keywords = _keywords(given)
        if "form" in given:
            keywords["form"] = given.pop("form")
        return letrado.spell_money(given.pop("amount"), given.pop("currency"), **keywords)
    if call == "ChequeLines":
        return letrado.cheque_lines(given.pop("text"), int(given.pop("width")),
                                    lines=int(given.pop("lines")),
                                    first_width=int(given.pop("firstWidth")),
                                    fill=given.pop("fill") or None)
    if call == "LetradoSpellInto":
        return letrado.spell(float(given.pop("amount")), int(given.pop("places")))
    if call == "LetradoSpellDecimalInto":
        return letrado.spell(given.pop("amount"), int(given.pop("places")))
    if call in WORDS:
        spell, argument = WORDS[call]
        return spell(given.pop(argument), **_keywords(given))
    if call == "LetradoReadMoney":
        return letrado.read_money(given.pop("text"), given.pop("currency"), **_keywords(given))
    if call == "LetradoCheckMoney":
        keywords = _keywords(given)
        return letrado.check_money(given.pop("amount"), given.pop("currency"), given.pop("text"),
                                   **keywords)
    raise AssertionError("no call for %s %r" % (call, arguments))


def _cause(call, arguments):
    """The cause of the call's refusal, None when it gives its result;
    check_money's False is its words-differ."""
    try:
        result = _call(call, arguments)
    except letrado.SpellError as error:
        return error.cause
    return letrado.Cause.WORDS_DIFFER if result is False else None


@pytest.mark.parametrize("fields, arguments", _rows("shared_bad_inputs.tsv", 2))
def test_each_shared_bad_input_has_the_librarys_cause(fields, arguments):
    call, cause = fields
    _skip_undefined(call, fields)
    assert _cause(call, arguments) == cause


@pytest.mark.parametrize("bad", ["\0", "\ud800"], ids=["NUL", "lone surrogate"])
@pytest.mark.parametrize("fields, arguments", _rows("argument_rules.tsv", 3))
def test_an_argument_that_cannot_go_whole_is_its_own_cause(fields, arguments, bad):
    call, argument, cause = fields
    assert _cause(call, arguments) is None
    value = arguments[argument]
    spoilt = dict(arguments)
    spoilt[argument] = bad if argument == "fill" else value[:1] + bad + value[1:]
    assert _cause(call, spoilt) == cause
