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

#: Places above this act as this many, below 0 as 0 (the core's clamp).
MAX_PLACES = 20

# Integral parts of this many digits or more have no words.
MAX_INTEGRAL_DIGITS = 39

# Room for any text of the money calls and the core, NUL included.
MAX_TEXT_SIZE = 1024

# ChequeLines' bounds: the widest line, in characters, and the most lines.
CHEQUE_MAX_WIDTH = 1000
CHEQUE_MAX_LINES = 20

# The causes this package raises on its own, for what the library cannot
# see (an int too large for a double, a fill that is not one character),
# and the one it answers by retrying.
CAUSE_TOO_LARGE = 5
CAUSE_CHEQUE_LAYOUT = 21
CAUSE_BUFFER_TOO_SMALL = 22
