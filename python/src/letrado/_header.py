"""The numbers and texts of include/letrado.h and include/letrado_money.h
that this package passes to the library or reads from it. They are the
headers' own: tests/test_header.py parses the headers and fails on any
difference, so a change there cannot pass unnoticed here.
"""

# Option bits of the money calls.
MONEY_UPPER = 1
MONEY_CENTS_WORDS = 2
MONEY_UTF8 = 4
MONEY_UN_MIL = 8
MONEY_ASCII = 16
MONEY_FEMININE = 32
MONEY_APOCOPE = 64
MONEY_CAPITALIZE = 128
MONEY_TITLE = 256
MONEY_DECIMAL_POINT = 512
MONEY_DAY_FIRST = 1024
MONEY_NOTARIAL = 2048
# Reading back: the core form's words instead of the money calls'.
READ_CORE = 4096

#: The most places the core form has: more, or fewer than 0, are refused.
MAX_PLACES = 20

# Integral parts of this many digits or more have no words.
MAX_INTEGRAL_DIGITS = 39

# Room for any text of the money, core, number, ordinal and date calls, NUL
# included.
MAX_TEXT_SIZE = 2048

# ChequeLines' bounds: the widest line, in characters, and the most lines.
CHEQUE_MAX_WIDTH = 1000
CHEQUE_MAX_LINES = 20


def cheque_lines_size(text_length: int, first_width: int, width: int, lines: int) -> int:
    """LETRADO_CHEQUE_LINES_SIZE: the room for any text ChequeLines gives,
    its NUL included, from a text of text_length bytes on lines within the
    bounds above."""
    return text_length + first_width + (lines - 1) * (width + 1) + 1

# The causes this package raises on its own, for what the library cannot
# see (a fill that is not one character), and those the reading calls
# answer: a text that cannot be read (whose place they ask for), and one
# that reads to another amount (check_money's False).
CAUSE_CHEQUE_LAYOUT = 21
CAUSE_UNREADABLE_WORDS = 30
CAUSE_WRONG_CURRENCY = 31
CAUSE_WORDS_DIFFER = 32
