"""spell_amount.py - calling letrado from Python with ctypes.

Spells the amounts given on the command line (or a cheque amount when there
are none) with two decimal places and prints each text in UTF-8, one a line.
An argument that is not a number, and an amount the library gives no text
for (a null result: NaN, an infinity, 10^39 or more, or no memory), are
reported on standard error, and the exit status is then 1; 2 when the
library cannot be loaded.

    py -3 docs\\examples\\spell_amount.py 1234.56   ->   mil doscientos treinta y cuatro 56 / 100

Which library is loaded:
- LETRADO_LIBRARY, when set, names it (a full path).
- On Windows, otherwise, letrado.dll of the Python's bitness (x64 or x86)
  in the Windows ZIP's layout: x64\\letrado.dll two folders up from this
  file (the ZIP's root, when it runs from docs\\examples), or beside it.
- Elsewhere, otherwise, libletrado.so as the dynamic loader finds it
  (LD_LIBRARY_PATH, or an installed one known to ldconfig).
"""
import ctypes
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def library_candidates():
    """The paths to try, in order."""
    if os.environ.get("LETRADO_LIBRARY"):
        return [os.environ["LETRADO_LIBRARY"]]
    if sys.platform == "win32":
        arch = "x64" if struct.calcsize("P") == 8 else "x86"
        # Since Python 3.8 a DLL is not looked for on PATH or in the
        # current folder: only full paths are tried.
        return [os.path.join(HERE, os.pardir, os.pardir, arch, "letrado.dll"),
                os.path.join(HERE, arch, "letrado.dll"),
                os.path.join(HERE, "letrado.dll")]
    return ["libletrado.so"]


def load():
    """The library and the module of the memory calls (KERNEL32 on Windows,
    the library's own stand-in elsewhere), with their signatures set."""
    errors = []
    for path in library_candidates():
        try:
            if sys.platform == "win32":
                # WinDLL: the export is __stdcall.
                letrado = ctypes.WinDLL(os.path.normpath(path))
                kernel32 = ctypes.WinDLL("kernel32", use_last_error=True)
            else:
                letrado = ctypes.CDLL(path)
                kernel32 = letrado
            break
        except OSError as error:  # missing, or of the other bitness
            errors.append("%s: %s" % (path, error))
    else:
        raise OSError("letrado could not be loaded:\n  " + "\n  ".join(errors))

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


class NoWords(ValueError):
    """The library gave a null result for the amount."""


def spell(letrado, kernel32, amount, places=2):
    """The words for amount, as a str; NoWords on a null result."""
    block = letrado.TranslateNumberToWords(amount, places)
    if not block:
        # Nothing was allocated, so there is nothing to free.
        raise NoWords("letrado gave no text for %r" % amount)
    try:
        text = kernel32.GlobalLock(block)
        if not text:
            raise NoWords("the result block of %r does not lock" % amount)
        try:
            # Latin-1: every byte the library writes (ASCII, é 0xE9, ó 0xF3)
            # is the code point of the same number, on any machine.
            return ctypes.string_at(text).decode("latin-1")
        finally:
            # 0 once the lock count is back to zero: the normal outcome.
            kernel32.GlobalUnlock(block)
    finally:
        # The caller owns the block: always free it.
        kernel32.GlobalFree(block)


def main(arguments):
    try:
        letrado, kernel32 = load()
    except OSError as error:
        print(error, file=sys.stderr)
        return 2
    out = open(sys.stdout.fileno(), "w", encoding="utf-8", newline="\n", closefd=False)
    status = 0
    for argument in arguments or ["123456.78"]:
        try:
            amount = float(argument)
        except ValueError:
            print("not an amount: %s" % argument, file=sys.stderr)
            status = 1
            continue
        try:
            print(spell(letrado, kernel32, amount), file=out)
        except NoWords:
            print("letrado gave no text for %s" % argument, file=sys.stderr)
            status = 1
    out.flush()
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
