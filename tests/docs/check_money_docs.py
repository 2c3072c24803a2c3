#!/usr/bin/env python3
"""Checks what the README and the guides say of the money forms against the
header and the library they describe.

  check_money_docs.py README HEADER LIBLETRADO LIBLETRADO_MONEY [COPY...]

- The named forms' table: each row's macro is the header's, with the
  template the row writes, and every LETRADO_FORM_ macro of the header has
  its row (so a form added to the header without its row fails).
- Every call of the section's tables (`SpellMoney(...)`, `SpellMoneyForm(...)`,
  `SpellNumber(...)`, ...) is made as it is written, through the native library, and must give
  the text of its row.
- The ChequeLines call of the section's ```c block gives the lines that its
  comment shows.
- Every row of the table of lines read back (| «line» | `"MXN"` | `0` |
  `1500.00` |, or a cause and the place: unreadable-words at 7) is read
  by LetradoReadMoney and gives that amount, or that cause at that place.
- In each COPY (a guide that writes a named form's template out, in a
  language with no header to include), every line holding a
  quoted template with {words} and naming its form, by its macro
  (LETRADO_FORM_SUNAT) or by a name in quotes ("sunat"), writes the
  header's template; and every VBA constant that names an option bit
  (`Const LetradoMoneyUpper As Long = 1`) has the value of the header's
  macro of that name (LETRADO_MONEY_UPPER). A COPY writes templates or
  such constants, or both.

Exits 1, naming each row that differs.
"""
import ctypes
import re
import sys

DEFINE = re.compile(r'^#define (LETRADO_\w+) (?:"((?:[^"\\]|\\.)*)"|(\d+)u?)\s*(?:/\*.*)?$')
FORM_ROW = re.compile(r"^\| `([^`]+)` \| `(LETRADO_FORM_\w+)` \| `([^`]+)` \| [^|]+ \|$")
CALL_ROW = re.compile(r"^\| `((?:SpellMoney|ChequeLines|SpellNumber|SpellOrdinal|SpellDate|SpellDecimal)\w*\(.*\))` \| «(.*)» \|$")
TEMPLATE = re.compile(r"""(["'])(\{words\}[^"']*|[^"']*\{words\}[^"']*)\1""")
NAME = re.compile(r'"([a-z-]+)"')
VBA_CONST = re.compile(r"\bConst (Letrado\w+) As Long = (\d+)\b")
CALL = re.compile(r"^(\w+)\((.*)\)$", re.S)
READ_ROW = re.compile(r"^\| «(.*)» \| `\"(\w*)\"` \| `([\w |]+)` \| (?:`([-0-9.]+)`|([a-z-]+) at (\d+)) \|$")


def header_facts(path):
    """The header's macros: strings for the forms, integers for the rest."""
    facts = {}
    with open(path, encoding="latin-1") as header:
        for line in header:
            match = DEFINE.match(line.strip())
            if match:
                name, text, number = match.groups()
                facts[name] = text if text is not None else int(number)
    return facts


def money_section(path):
    with open(path, encoding="utf-8") as readme:
        text = readme.read()
    start = text.index("\n## Money forms\n")
    end = text.index("\n## ", start + 1)
    return text[start:end]


def split_arguments(text):
    """The arguments of a C call, split at the commas outside literals."""
    arguments, current, quote = [], "", None
    for char in text:
        if quote:
            current += char
            if char == quote:
                quote = None
        elif char in "\"'":
            quote = char
            current += char
        elif char == ",":
            arguments.append(current.strip())
            current = ""
        else:
            current += char
    arguments.append(current.strip())
    return arguments


def value(argument, facts):
    """A C argument as ctypes takes it: text as bytes, a character as its
    code, macros or'ed together, a number as it is written."""
    if argument.startswith('"'):
        return argument[1:-1].encode("cp1252")
    if argument.startswith("'"):
        return ord(argument[1:-1])
    if argument.startswith("LETRADO_FORM_"):
        return facts[argument].encode("cp1252")
    if argument.startswith("LETRADO_"):
        bits = 0
        for name in re.split(r"\s*\\?\|\s*", argument):
            bits |= facts[name]
        return bits
    if re.fullmatch(r"-?\d+", argument):
        return int(argument)
    return float(argument)


class Library:
    def __init__(self, core_path, money_path):
        # The money library takes the memory calls from the core, loaded
        # first so that it is the one the money library finds.
        self.core = ctypes.CDLL(core_path, mode=ctypes.RTLD_GLOBAL)
        self.money = ctypes.CDLL(money_path)
        self.core.GlobalLock.restype = ctypes.c_char_p
        self.core.GlobalLock.argtypes = [ctypes.c_void_p]
        self.core.GlobalUnlock.argtypes = [ctypes.c_void_p]
        self.core.GlobalFree.argtypes = [ctypes.c_void_p]
        self.core.GlobalFree.restype = ctypes.c_void_p

    def read(self, line, currency, options, facts):
        """What LetradoReadMoney gives for a line: the amount, or the
        cause's name and the place."""
        encoding = "utf-8" if options & facts["LETRADO_MONEY_UTF8"] else "cp1252"
        amount = ctypes.create_string_buffer(facts["LETRADO_MONEY_MAX_AMOUNT_LENGTH"] + 1)
        where = ctypes.c_int(-1)
        read = self.money.LetradoReadMoney
        read.restype = ctypes.c_int
        read.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_char_p,
                         ctypes.c_uint, ctypes.POINTER(ctypes.c_int)]
        result = read(amount, len(amount), line.encode(encoding), currency.encode(), options,
                      ctypes.byref(where))
        if result >= 0:
            return amount.value.decode(), None
        self.money.LetradoCauseName.restype = ctypes.c_char_p
        return self.money.LetradoCauseName(-result).decode(), where.value

    def call(self, text, facts):
        """The text of a call as the README writes it, or None for NULL."""
        name, arguments = CALL.match(text).groups()
        values = [value(argument, facts) for argument in split_arguments(arguments)]
        function = getattr(self.money, name)
        function.restype = ctypes.c_void_p
        function.argtypes = [ctypes.c_double if isinstance(v, float)
                             else ctypes.c_char_p if isinstance(v, bytes)
                             else ctypes.c_int for v in values]
        block = function(*values)
        if not block:
            return None
        # The options follow the text for ChequeLines and the numbers,
        # ordinals and dates, the currency else; the core form has none
        # (Windows-1252).
        options = 0 if name == "SpellDecimal" else values[
            1 if name in ("ChequeLines", "SpellNumber", "SpellOrdinal", "SpellDate") else 2]
        utf8 = options & facts["LETRADO_MONEY_UTF8"]
        try:
            words = self.core.GlobalLock(block)
            self.core.GlobalUnlock(block)
        finally:
            self.core.GlobalFree(block)
        return words.decode("utf-8" if utf8 else "cp1252")


def main():
    readme, header, core, money = sys.argv[1:5]
    facts = header_facts(header)
    section = money_section(readme)
    library = Library(core, money)
    failures = []

    rows = {}
    rows_by_name = {}
    for line in section.splitlines():
        match = FORM_ROW.match(line)
        if match:
            name, macro, form = match.groups()
            rows[macro] = name
            rows_by_name[name] = macro
            if facts.get(macro) != form:
                failures.append("form %s: the README writes %s, the header %r" % (name, form, facts.get(macro)))
    for macro in sorted(m for m in facts if m.startswith("LETRADO_FORM_")):
        if macro not in rows:
            failures.append("the README's table of named forms has no row for %s" % macro)

    calls = 0
    for line in section.splitlines():
        match = CALL_ROW.match(line)
        if not match:
            continue
        call, want = match.group(1).replace("\\|", "|"), match.group(2)
        got = library.call(call, facts)
        calls += 1
        if got != want:
            failures.append("%s gives %r, the README says «%s»" % (call, got, want))

    for line in section.splitlines():
        match = READ_ROW.match(line)
        if not match:
            continue
        text, currency, options, amount, cause, where = match.groups()
        got = library.read(text, currency, value(options, facts) if options != "0" else 0, facts)
        want = (amount, None) if amount else (cause, int(where))
        calls += 1
        if got != want:
            failures.append("«%s» %r reads %r, the README says %r" % (text, currency, got, want))

    # The ChequeLines example: its comment's «...» lines, then the call.
    block = re.search(r"```c\n(/\*.*?\*/)\s*HGLOBAL \w+ = (ChequeLines\(.*?\));\n```", section, re.S)
    if not block:
        failures.append("the money section has no ```c block with a ChequeLines call under its comment")
    else:
        want = "\n".join(re.findall(r"«([^»]*)»", block.group(1)))
        call = re.sub(r"\s*\n\s*", " ", block.group(2))
        got = library.call(call, facts)
        calls += 1
        if got != want:
            failures.append("%s gives %r, the README's comment says %r" % (call, got, want))

    copies = total_copies = constants = total_constants = 0
    for path in sys.argv[5:]:
        with open(path, encoding="utf-8") as copy:
            for number, line in enumerate(copy, 1):
                constant = VBA_CONST.search(line)
                if constant:
                    name, number_written = constant.groups()
                    macro = re.sub(r"(?<!^)(?=[A-Z])", "_", name).upper()
                    if macro in facts:
                        constants += 1
                        if facts[macro] != int(number_written):
                            failures.append("%s:%d writes %s as %s, the header %s as %r"
                                            % (path, number, name, number_written, macro, facts[macro]))
                template = TEMPLATE.search(line)
                macro = re.search(r"LETRADO_FORM_\w+", line)
                named = [rows_by_name[n] for n in NAME.findall(line) if n in rows_by_name]
                if not template or not (macro or named):
                    continue
                macro = macro.group(0) if macro else named[0]
                copies += 1
                if facts.get(macro) != template.group(2):
                    failures.append("%s:%d writes %s as %s, the header as %r"
                                    % (path, number, macro, template.group(2), facts.get(macro)))
        if not copies and not constants:
            failures.append("%s writes no named form's template and no option's constant" % path)
        total_copies += copies
        total_constants += constants
        copies = constants = 0

    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    if not rows or calls < 2:
        print("FAIL: the README's money section has no table of named forms or no calls", file=sys.stderr)
        return 1
    if not failures:
        print("ok: %d named forms match the header, %d calls give the README's texts, "
              "%d copies of templates and %d of option bits in %d other files are the header's"
              % (len(rows), calls, total_copies, total_constants, len(sys.argv) - 5))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
