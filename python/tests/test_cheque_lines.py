"""cheque_lines: the words laid out on a cheque's ruled lines."""
import random

import pytest

import letrado

TEXT = "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N."  # 49 characters

LAID_OUT = [
    # text, width, keywords, lines
    (TEXT, 60, {}, [TEXT + " **********"]),
    (TEXT, 40, {"first_width": 30, "lines": 2},
     ["MIL DOSCIENTOS TREINTA Y *****", "CUATRO PESOS 56/100 M.N. ***************"]),
    (TEXT, 60, {"lines": 2, "fill": "-"}, [TEXT + " ----------", "-" * 60]),
    (TEXT, 60, {"lines": 2, "fill": None}, [TEXT]),
    (TEXT, 60, {"lines": 2, "fill": ""}, [TEXT]),
    (TEXT, 50, {}, [TEXT + "*"]),  # a gap of one gets the fill alone
    (TEXT, 49, {}, [TEXT]),
    # Widths count characters, not UTF-8 bytes.
    ("UN MILLÓN DE PESOS", 18, {}, ["UN MILLÓN DE PESOS"]),
    ("UN MILLÓN DE PESOS", 9, {"lines": 2}, ["UN MILLÓN", "DE PESOS*"]),
]


@pytest.mark.parametrize("text, width, keywords, lines", LAID_OUT, ids=[repr(r[1:3]) for r in LAID_OUT])
def test_cheque_lines(text, width, keywords, lines):
    assert letrado.cheque_lines(text, width, **keywords) == lines


def test_lines_longer_than_the_reused_buffer_come_back_whole():
    words = " ".join(["DIECIOCHO"] * 150)  # 1499 characters, on two full lines
    lines = letrado.cheque_lines(words, 1000, lines=3, fill="#")
    assert [len(line) for line in lines] == [1000, 1000, 1000]
    assert " ".join(line.rstrip("#").strip() for line in lines if line.strip("#")) == words


def test_the_largest_layout_fits_the_headers_room_in_one_call():
    # Twenty full lines of two-byte letters and fill: the room the header
    # gives, to the byte, and no second try.
    words = " ".join(["ÑÑÑÑÑÑÑÑÑ"] * 1500)  # 14999 characters, 28499 bytes
    lines = letrado.cheque_lines(words, 1000, lines=20, fill="*")
    assert [len(line) for line in lines] == [1000] * 20
    assert " ".join(line.rstrip("*").strip() for line in lines if line.strip("*")) == words


def test_the_words_come_back_unbroken_within_their_widths():
    random.seed(25)
    pieces = ["UN", "MIL", "DOSCIENTOS", "VEINTIÚN", "PESOS", "56/100", "M.N.", "ÑANDÚ"]
    for _ in range(300):
        words = [random.choice(pieces) for _ in range(random.randint(1, 12))]
        first, width = random.randint(10, 40), random.randint(10, 40)
        try:
            lines = letrado.cheque_lines(" ".join(words), width, lines=4, first_width=first)
        except letrado.SpellError as error:
            assert error.cause == "cheque-too-many-lines", error
            continue
        assert len(lines) == 4
        assert [len(line) for line in lines] == [first, width, width, width]
        # The fill follows a blank, or stands alone in a gap of one.
        laid = [w for line in lines for w in line.rstrip("*").split(" ") if w]
        assert laid == words, lines


REFUSED = [
    # text, width, keywords, cause
    (TEXT, 20, {"lines": 2}, "cheque-too-many-lines"),
    ("DOSCIENTOS PESOS", 8, {}, "cheque-word-too-long"),
    ("", 20, {}, "cheque-text"),
    ("MIL  PESOS", 20, {}, "cheque-text"),
    ("MIL PESOS ", 20, {}, "cheque-text"),
    ("MIL\nPESOS", 20, {}, "cheque-text"),
    ("MIL PESOS", 0, {}, "cheque-layout"),
    ("MIL PESOS", 1001, {}, "cheque-layout"),
    ("MIL PESOS", 2**32 + 20, {}, "cheque-layout"),  # never its low bits
    ("MIL PESOS", 20, {"first_width": -(2**40)}, "cheque-layout"),
    ("MIL PESOS", 20, {"lines": 21}, "cheque-layout"),
    ("MIL PESOS", 20, {"fill": "é"}, "cheque-layout"),
    ("MIL PESOS", 20, {"fill": "**"}, "cheque-layout"),
    ("MIL PESOS", 20, {"fill": "\x00"}, "cheque-layout"),
    ("MIL\x00 PESOS", 20, {}, "cheque-text"),
]


@pytest.mark.parametrize("text, width, keywords, cause", REFUSED, ids=[repr(r) for r in REFUSED])
def test_cheque_lines_refused_with_the_cause(text, width, keywords, cause):
    with pytest.raises(letrado.SpellError) as raised:
        letrado.cheque_lines(text, width, **keywords)
    assert raised.value.cause == cause
    assert raised.value.amount == text
