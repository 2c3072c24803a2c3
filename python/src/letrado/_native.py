"""The native libraries this package carries, loaded from its own lib/
folder when the package is imported, with the prototypes of the calls it
makes.

On Windows the wheel holds letrado.dll and letrado_money.dll of the
Python's bitness, whose exports are __stdcall. On Linux it holds
libletrado.so.1 and libletrado_money.so.1, which needs the first: loaded
first, from this folder, the core library answers to its name.

Every text is written by the library into a buffer of this package's (the
*Into calls), so that a spell is one native call and no global block: each
thread has its own buffer (Scratch), and no call waits for a lock.
"""
from __future__ import annotations

import ctypes
import os
import sys
import threading
from typing import Any

from ._header import MAX_TEXT_SIZE

LIB_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib")
if sys.platform == "win32":
    CORE_FILE = "letrado.dll"
    MONEY_FILE = "letrado_money.dll"
else:
    CORE_FILE = "libletrado.so.1"
    MONEY_FILE = "libletrado_money.so.1"


def _open(file_name: str) -> Any:
    path = os.path.join(LIB_DIR, file_name)
    if not os.path.isfile(path):
        raise OSError("letrado: %s is missing from the package (%s)" % (file_name, LIB_DIR))
    if sys.platform == "win32":
        return ctypes.WinDLL(path)
    return ctypes.CDLL(path)


def _prototype(function: Any, restype: Any, *argtypes: Any) -> Any:
    # Without restype ctypes would take every result for an int, and cut a
    # pointer to 32 bits.
    function.restype = restype
    function.argtypes = argtypes
    return function


core = _open(CORE_FILE)
money = _open(MONEY_FILE)

# The calls that give texts have no argtypes: ctypes then converts no
# argument but passes each as it is given (the buffer as its address, a
# bytes or None as a char pointer, an int as a C int, a c_double), which
# takes a third of the time a call costs with argtypes. Callers pass
# exactly those types, with ints in the C int's range, and the double in
# the thread's own c_double.
spell_into = money.LetradoSpellInto
spell_decimal_into = money.LetradoSpellDecimalInto
spell_money_into = money.LetradoSpellMoneyInto
spell_money_double_into = money.LetradoSpellMoneyDoubleInto
cheque_lines_into = money.LetradoChequeLinesInto
spell_number_into = money.LetradoSpellNumberInto
spell_ordinal_into = money.LetradoSpellOrdinalInto
spell_date_into = money.LetradoSpellDateInto
read_money = money.LetradoReadMoney
check_money = money.LetradoCheckMoney
for _call in (spell_into, spell_decimal_into, spell_money_into, spell_money_double_into,
              cheque_lines_into, spell_number_into, spell_ordinal_into, spell_date_into,
              read_money, check_money):
    _call.restype = ctypes.c_int
cause_name = _prototype(money.LetradoCauseName, ctypes.c_char_p, ctypes.c_int)
cause_text = _prototype(money.LetradoCauseText, ctypes.c_char_p, ctypes.c_int)
currencies = _prototype(money.LetradoMoneyCurrencies, ctypes.c_char_p)
form_names = _prototype(money.LetradoMoneyFormNames, ctypes.c_char_p)
named_form = _prototype(money.LetradoMoneyNamedForm, ctypes.c_char_p, ctypes.c_char_p)

#: The most a C int holds: Python ints beyond it are clamped to it before a
#: call, as ctypes refuses them.
INT_MAX: int = (1 << (8 * ctypes.sizeof(ctypes.c_int) - 1)) - 1
INT_MIN = -INT_MAX - 1


class Scratch(threading.local):
    """The calling thread's buffer for the library's texts (text), and its
    double argument beside it (text_and_double: one attribute read, where
    each costs as much as a line of arithmetic)."""

    def __init__(self) -> None:
        self.text = ctypes.create_string_buffer(MAX_TEXT_SIZE)
        self.text_and_double = (self.text, ctypes.c_double())


scratch = Scratch()
