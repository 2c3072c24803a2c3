"""spell_amount.py - calling letrado from Python with ctypes.

Spells the amounts given on the command line (or a cheque amount when there
are none) with two decimal places and prints each text.

    py -3 spell_amount.py 1234.56   ->   mil doscientos treinta y cuatro 56 / 100

The DLL is looked for beside this file, in x64/ or x86/ after the bitness of
the Python running it, unless LETRADO_LIBRARY names it.
"""
import ctypes
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def load():
    if sys.platform == "win32":
        arch = "x64" if struct.calcsize("P") == 8 else "x86"
        path = os.environ.get("LETRADO_LIBRARY",
                              os.path.join(HERE, arch, "letrado.dll"))
        # WinDLL: the export is __stdcall.
        letrado = ctypes.WinDLL(path)
        kernel32 = ctypes.WinDLL("kernel32", use_last_error=True)
    else:
        # Off Windows, libletrado.so brings its own stand-in for the memory
        # calls, with the same names and meanings.
        letrado = ctypes.CDLL(os.environ.get("LETRADO_LIBRARY", "libletrado.so"))
        kernel32 = letrado

    # Without restype, ctypes would cut the 64-bit handles and pointers down
    # to a 32-bit int.
    letrado.TranslateNumberToWords.argtypes = (ctypes.c_double, ctypes.c_int)
    letrado.TranslateNumberToWords.restype = ctypes.c_void_p
    kernel32.GlobalLock.argtypes = (ctypes.c_void_p,)
    kernel32.GlobalLock.restype = ctypes.c_void_p
    kernel32.GlobalUnlock.argtypes = (ctypes.c_void_p,)
    kernel32.GlobalUnlock.restype = ctypes.c_int
    kernel32.GlobalFree.argtypes = (ctypes.c_void_p,)
    kernel32.GlobalFree.restype = ctypes.c_void_p
    return letrado, kernel32


LETRADO, KERNEL32 = load()


def spell(amount, places=2):
    """The words for amount, as a str."""
    block = LETRADO.TranslateNumberToWords(amount, places)
    if not block:
        raise MemoryError("letrado could not allocate the result block")
    try:
        text = KERNEL32.GlobalLock(block)
        if not text:
            return ""
        try:
            return ctypes.string_at(text).decode("cp1252")
        finally:
            KERNEL32.GlobalUnlock(block)
    finally:
        # The caller owns the block: always free it.
        KERNEL32.GlobalFree(block)


if __name__ == "__main__":
    amounts = [float(a) for a in sys.argv[1:]] or [123456.78]
    out = open(sys.stdout.fileno(), "w", encoding="utf-8", closefd=False)
    for amount in amounts:
        print(spell(amount), file=out)
