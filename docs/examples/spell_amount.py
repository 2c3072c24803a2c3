"""spell_amount.py - calling letrado from Python with ctypes.

Spells the amounts given on the command line (or a cheque amount when there
are none) with two decimal places and prints each text in UTF-8, one a line.
An argument that is not a number, and an amount the library gives no text
for (a null result: NaN, an infinity, 10^39 or more, or no memory), are
reported on standard error, and the exit status is then 1; 2 when the
library cannot be loaded.

    py -3 docs\\examples\\spell_amount.py 1234.56   ->   mil doscientos treinta y cuatro 56 / 100

With --currency CODE first, it spells the amounts as they are typed, in
that currency (an upper-case ISO 4217 code: MXN, USD, EUR, ...), through
the money forms of letrado_money, which round the decimal text exactly:

    spell_amount.py --currency MXN 0.285   ->   cero pesos 29/100 M.N.

Which library is loaded:
- LETRADO_LIBRARY, when set, names it (a full path).
- On Windows, otherwise, letrado.dll of the Python's bitness (x64 or x86)
  in the Windows ZIP's layout: x64\\letrado.dll two folders up from this
  file (the ZIP's root, when it runs from docs\\examples), or beside it.
- Elsewhere, otherwise, libletrado.so as the dynamic loader finds it
  (LD_LIBRARY_PATH, or an installed one known to ldconfig).
The money forms' library is looked for in the same way, as
letrado_money.dll or libletrado_money.so: beside LETRADO_LIBRARY's file
when that is set.
"""
import ctypes
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def library_candidates(name="letrado"):
    """The paths to try, in order, for letrado or letrado_money."""
    native = "lib%s.so" % name
    if os.environ.get("LETRADO_LIBRARY"):
        core = os.environ["LETRADO_LIBRARY"]
        if name == "letrado":
            return [core]
        return [os.path.join(os.path.dirname(core),
                             name + ".dll" if sys.platform == "win32" else native)]
    if sys.platform == "win32":
        arch = "x64" if struct.calcsize("P") == 8 else "x86"
        # Since Python 3.8 a DLL is not looked for on PATH or in the
        # current folder: only full paths are tried.
        return [os.path.join(HERE, os.pardir, os.pardir, arch, name + ".dll"),
                os.path.join(HERE, arch, name + ".dll"),
                os.path.join(HERE, name + ".dll")]
    return [native]


def open_library(name):
    """The first of the candidates that loads; OSError naming every try."""
    errors = []
    for path in library_candidates(name):
        try:
            if sys.platform == "win32":
                # WinDLL: the exports are __stdcall.
                return ctypes.WinDLL(os.path.normpath(path))
            return ctypes.CDLL(path)
        except OSError as error:  # missing, or of the other bitness
            errors.append("%s: %s" % (path, error))
    raise OSError("%s could not be loaded:\n  " % name + "\n  ".join(errors))


def load():
    """The library and the module of the memory calls (KERNEL32 on Windows,
    the library's own stand-in elsewhere), with their signatures set."""
    letrado = open_library("letrado")
    if sys.platform == "win32":
        kernel32 = ctypes.WinDLL("kernel32", use_last_error=True)
    else:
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


def load_money():
    """The money forms' library, with its signatures set. Its blocks are
    freed with the same GlobalFree as the core's."""
    money = open_library("letrado_money")
    money.SpellMoney.argtypes = (ctypes.c_char_p, ctypes.c_char_p, ctypes.c_uint)
    money.SpellMoney.restype = ctypes.c_void_p
    money.SpellMoneyDouble.argtypes = (ctypes.c_double, ctypes.c_char_p, ctypes.c_uint)
    money.SpellMoneyDouble.restype = ctypes.c_void_p
    return money


MONEY_UPPER, MONEY_CENTS_WORDS, MONEY_UTF8 = 1, 2, 4


class NoWords(ValueError):
    """The library gave a null result for the amount."""


def spell(letrado, kernel32, amount, places=2):
    """The words for amount, as a str; NoWords on a null result."""
    block = letrado.TranslateNumberToWords(amount, places)
    return read_block(kernel32, block, amount, "latin-1")


def spell_money(money, kernel32, amount, currency, options=0):
    """The money form of amount (a str of the decimal, taken exactly; or a
    float, read as its shortest decimal) in currency, as a str; NoWords on a
    null result (a malformed amount, an unknown code...)."""
    code = currency.encode("ascii")
    if isinstance(amount, float):
        block = money.SpellMoneyDouble(amount, code, options | MONEY_UTF8)
    else:
        block = money.SpellMoney(amount.encode("ascii"), code, options | MONEY_UTF8)
    return read_block(kernel32, block, amount, "utf-8")


def read_block(kernel32, block, amount, encoding):
    """The text of a result block, which is freed here."""
    if not block:
        # Nothing was allocated, so there is nothing to free.
        raise NoWords("letrado gave no text for %r" % amount)
    try:
        text = kernel32.GlobalLock(block)
        if not text:
            raise NoWords("the result block of %r does not lock" % amount)
        try:
            # Latin-1 for the core: every byte it writes (ASCII, é 0xE9,
            # ó 0xF3) is the code point of the same number, on any machine.
            # The money forms were asked for UTF-8.
            return ctypes.string_at(text).decode(encoding)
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
    if arguments[:1] == ["--currency"]:
        if len(arguments) < 3:
            print("usage: spell_amount.py --currency CODE AMOUNT...", file=sys.stderr)
            return 1
        try:
            money = load_money()
        except OSError as error:
            print(error, file=sys.stderr)
            return 2
        currency = arguments[1]
        for argument in arguments[2:]:
            try:
                print(spell_money(money, kernel32, argument, currency), file=out)
            except (NoWords, UnicodeEncodeError):
                print("letrado gave no text for %s in %s" % (argument, currency),
                      file=sys.stderr)
                status = 1
        out.flush()
        return status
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
