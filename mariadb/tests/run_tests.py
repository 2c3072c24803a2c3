#!/usr/bin/env python3
"""The letrado loadable functions in a running MariaDB server.

  run_tests.py --socket SOCKET --log SERVER_LOG --source ROOT
               --command LETRADO --library LIBLETRADO_MONEY

The server is the caller's (scripts/test-mariadb.sh starts one of its own,
with --plugin-dir at the module's folder). Installs the functions with
mariadb/letrado.sql, then checks, each case counted:
- the queries of mariadb/tests/queries.tsv, one row a case;
- the money line over DECIMAL(65,2) columns of a utf8mb4 and a latin1 table,
  the words stored back in each table's own character set;
- the bad inputs every host refuses (tests/shared_bad_inputs.tsv) and the
  arguments no host can pass whole (tests/argument_rules.tsv), row by row
  from a table, and as constants when the statement is prepared;
- a corpus of amounts of its own, drawn at random with a fixed seed,
  against the letrado command's lines for the same amounts;
- 8 connections at once, each giving what one connection gives alone;
- the SQL of docs/mariadb.md, run as it stands, printing what it shows;
- the server's log, for a crash or a failed assertion.
Prints "mariadb: N passed, N failed"; exits 1 when any failed.
"""
import argparse
import concurrent.futures
import ctypes
import os
import random
import re
import subprocess
import sys

FUNCTIONS = ("letrado_spell_money", "letrado_spell", "letrado_cheque_lines",
             "letrado_currencies", "letrado_cause")


class Tally:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print("FAIL: " + what, file=sys.stderr)
        return ok


class Server:
    def __init__(self, socket, database=None):
        self.base = ["mariadb", "--no-defaults", "--socket=" + socket, "-u", "root",
                     "--default-character-set=utf8mb4", "--batch", "--skip-column-names"]
        self.database = database

    def run(self, sql):
        """(status, stdout, stderr) of the statements."""
        argv = self.base + ([self.database] if self.database else [])
        done = subprocess.run(argv, input=sql.encode("utf-8"), stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE)
        return (done.returncode, done.stdout.decode("utf-8", "replace"),
                done.stderr.decode("utf-8", "replace"))

    def rows(self, sql):
        status, out, err = self.run(sql)
        if status != 0:
            raise RuntimeError("%s\n%s" % (sql[:300], err))
        return [line.split("\t") for line in out.split("\n") if line != ""]


def sql_string(text):
    """A string literal of any bytes or text, as hexadecimal."""
    data = text if isinstance(text, bytes) else text.encode("utf-8")
    return "X'%s'" % data.hex() if data else "''"


def unhex(value):
    return None if value == "NULL" else bytes.fromhex(value).decode("utf-8", "replace")


def read_table(path):
    """The rows of a shared TSV file: header fields, then dicts."""
    rows, header = [], None
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                continue
            rows.append(fields)
    return header, rows


def option_bits(source):
    """LETRADO_MONEY_NAME -> bit, from the header."""
    header = open(os.path.join(source, "include/letrado_money.h"), encoding="utf-8").read()
    return {m.group(1): int(m.group(2))
            for m in re.finditer(r"^#define LETRADO_(?:MONEY_)?([A-Z0-9_]+) (\d+)u$", header, re.M)}


def cause_call(expression):
    """letrado_x(args) as letrado_cause('letrado_x', args)."""
    match = re.match(r"^(letrado_[a-z_]+)\((.*)\)$", expression)
    name, inner = match.group(1), match.group(2)
    return "letrado_cause('%s'%s)" % (name, ", " + inner if inner else "")


def check_queries(server, source, tally):
    _, rows = read_table(os.path.join(source, "mariadb/tests/queries.tsv"))
    for expression, expected in rows:
        what = "%s: %s" % (expression, expected)
        kind, _, text = expected.partition(" ")
        if kind == "ERROR":
            status, _, err = server.run("SELECT %s;" % expression)
            tally.check(status != 0 and err.rstrip("\n").endswith("; " + text),
                        "%s\n  the server said: %s" % (what, err.strip()))
            continue
        try:
            value = unhex(server.rows("SELECT HEX(CONCAT(%s));" % expression)[0][0])
            cause = None
            if kind == "NULL" and not expression.startswith("letrado_cause("):
                cause = unhex(server.rows("SELECT HEX(%s);" % cause_call(expression))[0][0])
        except RuntimeError as error:
            tally.check(False, "%s\n  %s" % (what, error))
            continue
        if kind == "=":
            tally.check(value == text.replace("\\n", "\n"), "%s\n  gave %r" % (what, value))
        else:
            tally.check(value is None and cause == (text or None),
                        "%s\n  gave %r, cause %r" % (what, value, cause))


# The money line in a table of each character set: amount, currency,
# options, expected words (None: NULL, with the cause after).
TABLE_CASES = [
    ("123456.78", "MXN", 0, "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N."),
    ("1000000.00", "MXN", 0, "un millón de pesos 00/100 M.N."),
    ("21.00", "EUR", 1, "VEINTIÚN EUROS 00/100"),
    ("31.21", "GBP", 2, "treinta y una libras con veintiún peniques"),
    ("-0.50", "MXN", 0, "menos cero pesos 50/100 M.N."),
    ("1500.00", "COP", 8, "un mil quinientos pesos 00/100"),
    ("0.00", "PEN", 0, "cero soles 00/100"),
    ("118.50", "CLP", 0, "ciento diecinueve pesos"),
    ("1000000000000000000000000000000000000000.00", "MXN", 0, None, "too-large"),
    ("-123456789012345678901234567890123456789012345678901234567890123.99", "USD", 0, None,
     "too-large"),
]


def check_tables(server, tally):
    for charset in ("utf8mb4", "latin1"):
        table = "money_" + charset
        values = ", ".join("(%d, %s, '%s', %d)" % (i, case[0], case[1], case[2])
                           for i, case in enumerate(TABLE_CASES))
        server.rows("""
            CREATE TABLE %(t)s (id INT PRIMARY KEY, x DECIMAL(65,2), currency CHAR(3),
                                options INT, words VARCHAR(1000), cause VARCHAR(40))
              CHARACTER SET %(c)s;
            INSERT INTO %(t)s (id, x, currency, options) VALUES %(v)s;
            UPDATE %(t)s SET
              words = CONVERT(CONVERT(letrado_spell_money(x, currency, options) USING utf8mb4)
                              USING %(c)s),
              cause = letrado_cause('letrado_spell_money', x, currency, options);
            """ % {"t": table, "c": charset, "v": values})
        got = {int(row[0]): (unhex(row[1]), unhex(row[2])) for row in server.rows(
            "SELECT id, HEX(CONVERT(words USING utf8mb4)), HEX(cause) FROM %s;" % table)}
        for i, case in enumerate(TABLE_CASES):
            expected = (case[3], case[4] if case[3] is None else None)
            tally.check(got.get(i) == expected, "%s table, %s %s options %d: %r, not %r"
                        % (charset, case[0], case[1], case[2], got.get(i), expected))


def shared_arguments(fields):
    return dict(field.split("=", 1) for field in fields)


def call_expression(call, arguments, bits, literal, number=lambda _, value: value):
    """The SQL call for a shared table's row; literal(name, value) writes
    each text argument, number(name, value) each of the layout's numbers."""
    if call == "SpellMoneyForm":
        options = 0
        for name in filter(None, arguments.get("options", "").split("|")):
            options |= bits[name]
        form = literal("form", arguments["form"]) if "form" in arguments else "NULL"
        return "letrado_spell_money(%s, %s, %d, %s)" % (
            literal("amount", arguments["amount"]), literal("currency", arguments["currency"]),
            options, form)
    if call == "ChequeLines":
        return "letrado_cheque_lines(%s, %s, %s, %s, %s)" % (
            literal("text", arguments["text"]), number("width", arguments["width"]),
            number("lines", arguments["lines"]), number("firstWidth", arguments["firstWidth"]),
            literal("fill", arguments["fill"]))
    if call == "LetradoSpellDecimalInto":
        return "letrado_spell(%s, %d)" % (literal("amount", arguments["amount"]),
                                          int(arguments["places"]))
    options = 0
    for name in filter(None, arguments.get("options", "").split("|")):
        options |= bits[name]
    words = {"SpellNumber": ("letrado_spell_number", "number"),
             "SpellOrdinal": ("letrado_spell_ordinal", "number"),
             "SpellDate": ("letrado_spell_date", "date")}
    if call in words:
        function, name = words[call]
        return "%s(%s, %d)" % (function, literal(name, arguments[name]), options)
    if call == "LetradoReadMoney":
        return "letrado_read_money(%s, %s, %d)" % (
            literal("text", arguments["text"]), literal("currency", arguments["currency"]),
            options)
    if call == "LetradoCheckMoney":
        return "letrado_check_money(%s, %s, %s, %d)" % (
            literal("amount", arguments["amount"]), literal("currency", arguments["currency"]),
            literal("text", arguments["text"]), options)
    raise ValueError("no function for the call %s" % call)


def cause_of_fill(arguments):
    """"fill" when a cheque row's numbers are all in range (its fault is the
    fill, a row's argument), else ""."""
    numbers = [int(arguments[name]) for name in ("width", "lines", "firstWidth")]
    in_range = 1 <= numbers[0] <= 1000 and 1 <= numbers[1] <= 20 and 1 <= numbers[2] <= 1000
    return "fill" if in_range else ""


TEXT_ARGUMENTS = ("amount", "currency", "form", "text", "fill", "number", "date")


def check_shared(server, source, bits, tally):
    """The shared tables, each argument from a column (a row's cause) and as
    a constant (refused when prepared, for a currency, option or form)."""
    # No key and two rows: the server reads the table, and no argument
    # from it is a constant when the statement is prepared.
    server.rows("CREATE TABLE arguments (id INT, width INT, `lines` INT, firstWidth INT, %s)"
                " ENGINE=InnoDB;" % ", ".join("`%s` LONGBLOB" % name for name in TEXT_ARGUMENTS))

    def row_cause(call, arguments, texts):
        """(value, cause) of the call, its text arguments from the table."""
        values = {name: sql_string(value) for name, value in texts.items()}
        values.update({name: arguments[name] for name in ("width", "lines", "firstWidth")
                       if name in arguments})
        server.rows("DELETE FROM arguments; INSERT INTO arguments (id, %s) VALUES (0, %s), (1, %s);"
                    % (", ".join("`%s`" % name for name in values), ", ".join("NULL" for _ in values),
                       ", ".join(values.values())))
        column = lambda name, _: "`%s`" % name
        expression = call_expression(call, arguments, bits, column, column)
        value, cause = server.rows("SELECT HEX(%s), HEX(%s) FROM arguments WHERE id = 1;"
                                   % (expression, cause_call(expression)))[0]
        if call == "LetradoCheckMoney" and value != "NULL":
            # letrado_check_money is an INTEGER (HEX gives its digits): 1,
            # or 0 when the words say another amount.
            return (value, unhex(cause)) if value == "1" else (None, "words-differ")
        return unhex(value), unhex(cause)

    _, bad = read_table(os.path.join(source, "tests/shared_bad_inputs.tsv"))
    for row in bad:
        call, cause, arguments = row[0], row[1], shared_arguments(row[2:])
        what = "shared bad input %s" % "\t".join(row)
        if call == "LetradoSpellInto":
            expression = "letrado_spell(%re0, %s)" % (float(arguments["amount"]),
                                                      arguments["places"])
            value = unhex(server.rows("SELECT HEX(CONCAT(%s));" % expression)[0][0])
            got = unhex(server.rows("SELECT HEX(%s);" % cause_call(expression))[0][0])
            tally.check(value is None and got == cause, "%s: %r, cause %r" % (what, value, got))
            continue
        texts = {k: v for k, v in arguments.items() if k in TEXT_ARGUMENTS}
        # The options alone decide this one, and they are always a constant:
        # the server refuses the statement when it is prepared.
        by_options = cause in ("conflicting-options", "undefined-option")
        if not by_options:
            value, got = row_cause(call, arguments, texts)
            tally.check(value is None and got == cause, "%s (from a table): %r, cause %r"
                        % (what, value, got))
        layout = cause == "cheque-layout" and "fill" not in cause_of_fill(arguments)
        if by_options or cause in ("unknown-currency", "undefined-option") or cause.startswith("form-") or layout:
            constant = call_expression(call, arguments, bits, lambda _, v: sql_string(v))
            status, _, err = server.run("SELECT %s;" % constant)
            tally.check(status != 0 and err.rstrip().endswith(": " + cause),
                        "%s (constant): refused when prepared? %s" % (what, err.strip()))

    _, rules = read_table(os.path.join(source, "tests/argument_rules.tsv"))
    for row in rules:
        call, argument, cause, arguments = row[0], row[1], row[2], shared_arguments(row[3:])
        texts = {k: v for k, v in arguments.items() if k in TEXT_ARGUMENTS}
        value, got = row_cause(call, arguments, texts)
        tally.check(value is not None and got is None,
                    "argument rule %s: the call as given gives %r, cause %r" % (row, value, got))
        good = texts[argument].encode("utf-8")
        for bad_name, bad in (("a NUL", b"\0"), ("a surrogate", b"\xed\xa0\x80")):
            changed = dict(texts)
            changed[argument] = bad if len(good) == 1 or argument == "fill" else (
                good[:1] + bad + good[1:])
            value, got = row_cause(call, arguments, changed)
            tally.check(value is None and got == cause, "argument rule %s with %s: %r, cause %r"
                        % (row[:3], bad_name, value, got))


def check_nul_order(server, tally):
    """A NUL in an argument is refused by the library, in its own order of
    checks: an earlier argument's cause comes first, as in every host."""
    server.rows("CREATE TABLE nul_rows (id INT, a LONGBLOB, b LONGBLOB, c LONGBLOB, o INT);")
    cases = (
        # (call, its arguments from the columns, a, b, c, options, cause)
        ("letrado_spell_number", "a, o", b"1\x002", None, None, 384, "conflicting-options"),
        ("letrado_spell_date", "a, o", b"2\x00025-05-01", None, None, 3072, "conflicting-options"),
        ("letrado_spell_money", "a, b", b"1\x002", b"XXX", None, 0, "unknown-currency"),
        ("letrado_check_money", "a, b, c", b"1\x002", b"XXX", b"doce pesos", 0,
         "unknown-currency"),
        ("letrado_read_money", "a, b, o", b"do\x00ce pesos", b"MXN", None, 4096,
         "conflicting-options"),
    )
    for name, arguments, a, b, c, options, cause in cases:
        server.rows("DELETE FROM nul_rows; INSERT INTO nul_rows VALUES (0, NULL, NULL, NULL, NULL),"
                    " (1, %s, %s, %s, %d);" % (sql_string(a), sql_string(b or ""),
                                               sql_string(c or ""), options))
        got = unhex(server.rows("SELECT HEX(letrado_cause('%s', %s)) FROM nul_rows WHERE id = 1;"
                                % (name, arguments))[0][0])
        tally.check(got == cause, "%s with a NUL in %r: cause %r, want %r" % (name, a, got, cause))


def corpus(seed, count):
    """Amounts of every size, with their currency and the command's options."""
    pick = random.Random(seed)
    currencies = ["MXN", "USD", "EUR", "ARS", "COP", "CLP", "PEN", "GBP", "BOB", "PYG", "VES"]
    flags = [(0, []), (1, ["--upper"]), (2, ["--cents", "words"]), (8, ["--un-mil"]),
             (17, ["--upper", "--ascii"])]
    cases = []
    for i in range(count):
        digits = pick.choice([1, 2, 3, 4, 6, 7, 9, 12, 13, 18, 19, 24, 30, 36, 39])
        whole = str(pick.randrange(10 ** (digits - 1), 10 ** digits)) if digits > 1 else str(
            pick.randrange(10))
        if pick.random() < 0.3:
            whole = whole[:1] + "0" * (len(whole) - 1)
        amount = "%s%s.%02d" % ("-" if pick.random() < 0.1 else "", whole, pick.randrange(100))
        options, flag = pick.choice(flags)
        cases.append((i, amount, pick.choice(currencies), options, flag))
    return cases


def check_corpus(server, command, tally):
    cases = corpus(20270104, 3000)
    server.rows("CREATE TABLE corpus (id INT PRIMARY KEY, x DECIMAL(65,2), currency CHAR(3),"
                " options INT) CHARACTER SET utf8mb4;")
    for start in range(0, len(cases), 500):
        server.rows("INSERT INTO corpus VALUES %s;" % ", ".join(
            "(%d, %s, '%s', %d)" % case[:4] for case in cases[start:start + 500]))
    got = {int(row[0]): unhex(row[1]) for row in server.rows(
        "SELECT id, HEX(letrado_spell_money(x, currency, options)) FROM corpus;")}
    # The command, one run per currency and options, the amounts on its input.
    groups = {}
    for case in cases:
        groups.setdefault((case[2], tuple(case[4])), []).append(case)
    differ = 0
    for (currency, flag), members in sorted(groups.items()):
        done = subprocess.run([command, "--currency", currency] + list(flag),
                              input="".join(c[1] + "\n" for c in members).encode(),
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        lines = done.stdout.decode("utf-8").split("\n")
        for case, line in zip(members, lines):
            if got.get(case[0]) != (line or None):
                differ += 1
                if differ <= 5:
                    print("  %s %s %s: the function gives %r, the command %r"
                          % (case[1], currency, " ".join(flag), got.get(case[0]), line),
                          file=sys.stderr)
    tally.check(differ == 0 and len(got) == len(cases),
                "the corpus: %d of %d amounts differ from the command" % (differ, len(cases)))

    # The core form of the amounts of at most 10 integral digits, with 0 to
    # 4 places, against the command's typed amounts (the command spells only
    # those a double holds at the places).
    differ = 0
    cases = [case for case in cases if len(case[1].lstrip("-").split(".")[0]) <= 10]
    for places in range(5):
        got = [unhex(row[0]) for row in server.rows(
            "SELECT HEX(letrado_spell(x, %d)) FROM corpus WHERE id IN (%s) ORDER BY id;"
            % (places, ", ".join(str(case[0]) for case in cases)))]
        done = subprocess.run([command, "--places", str(places)],
                              input="".join(c[1] + "\n" for c in cases).encode(),
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        lines = done.stdout.decode("utf-8").split("\n")
        for case, value, line in zip(cases, got, lines):
            if value != (line or None):
                differ += 1
                if differ <= 5:
                    print("  core form of %s with %d places: the function gives %r, the command %r"
                          % (case[1], places, value, line), file=sys.stderr)
    tally.check(differ == 0 and len(got) == len(cases),
                "the core form's corpus: %d of %d differ from the command" % (differ, 5 * len(cases)))


def check_connections(server, tally):
    """8 connections at once over a table of 20 000 amounts."""
    server.rows("""
        CREATE TABLE many (x DECIMAL(65,2)) CHARACTER SET utf8mb4;
        INSERT INTO many SELECT seq * 7919.37 FROM seq_1_to_20000;""")
    query = ("SELECT SUM(CRC32(letrado_spell_money(x, 'MXN'))), "
             "SUM(CRC32(letrado_cheque_lines(UPPER(CONVERT(letrado_spell_money(x, 'USD')"
             " USING utf8mb4)), 40, 5, 30, '*'))) FROM many;")
    alone = server.rows(query)
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        together = list(pool.map(lambda _: server.rows(query * 3), range(8)))
    same = all(rows == alone * 3 for rows in together)
    tally.check(same and alone[0][0] != "NULL",
                "8 connections at once: %r, not each %r" % (together, alone))


def check_guide(server, source, tally):
    """Each ```sql block of the guide, as it stands, printing the lines its
    "-- > " comments show."""
    text = open(os.path.join(source, "docs/mariadb.md"), encoding="utf-8").read()
    blocks = re.findall(r"^```sql\n(.*?)^```$", text, re.M | re.S)
    tally.check(len(blocks) >= 3, "docs/mariadb.md has %d sql blocks" % len(blocks))
    for block in blocks:
        shown = [line[5:] for line in block.split("\n") if line.startswith("-- > ")]
        status, out, err = server.run(block)
        printed = [line for line in out.split("\n") if line != ""]
        tally.check(status == 0 and printed == shown,
                    "docs/mariadb.md block:\n%s\nprinted:\n%s%s" % (block, out, err))


def check_string_columns(server, tally):
    """A string column where an integer goes is refused when prepared, not
    read as a number."""
    server.rows("CREATE TABLE typed_options (options VARCHAR(10)); "
                "INSERT INTO typed_options VALUES ('1'), ('x'), (NULL);")
    status, _, err = server.run("SELECT letrado_spell_money(5, 'MXN', options) FROM typed_options;")
    tally.check(status != 0 and err.rstrip().endswith("options must be an integer"),
                "options from a VARCHAR column: %s" % err.strip())


def check_random_bytes(server, tally):
    """Every function on 2 000 rows of random bytes and numbers: each row
    gives a text in UTF-8 or NULL with a cause, and the server stays up
    (its log is read last)."""
    pick = random.Random(1234)
    alphabet = b"0123456789.-{}[] wordsnuncetMXNPEN\x00\xff\xc3\xa1*"
    rows = []
    for i in range(2000):
        blob = lambda: bytes(pick.choice(alphabet) for _ in range(pick.choice([0, 1, 3, 12, 40, 300])))
        rows.append("(%d, %s, %s, %s, %d, %d)" % (
            i, sql_string(blob()), sql_string(blob()), sql_string(blob()),
            pick.choice([-1, 0, 1, 2, 3, 30, 1000, 1001, 2 ** 31, pick.randrange(8192)]),
            pick.choice([-(2 ** 63), -1, 0, 1, 20, 21, 9999, 2 ** 40])))
    server.rows("CREATE TABLE noise (id INT, a LONGBLOB, b LONGBLOB, c LONGBLOB, n BIGINT, m BIGINT);"
                "INSERT INTO noise VALUES %s;" % ", ".join(rows))
    calls = ["letrado_spell_money(a, b)", "letrado_spell_money(a, b, n, c)",
             "letrado_spell_money(m, b, n)", "letrado_spell(a, m)", "letrado_spell(m, n)",
             "letrado_cheque_lines(a, n, m, n, c)", "letrado_cheque_lines(a, 30, 2)",
             "letrado_spell_number(a, n)", "letrado_spell_ordinal(m, n)",
             "letrado_spell_date(a, n)", "letrado_read_money(a, b, n)",
             "letrado_check_money(a, b, c, n)"]
    for call in calls:
        status, out, err = server.run(
            "SELECT HEX(CONCAT(%s)), HEX(%s) FROM noise ORDER BY id;" % (call, cause_call(call)))
        bad = []
        for line in out.split("\n"):
            if not line:
                continue
            value, cause = line.split("\t")
            try:
                text = None if value == "NULL" else bytes.fromhex(value).decode("utf-8")
            except UnicodeDecodeError:
                bad.append(value)
                continue
            if (text is None) == (cause == "NULL"):
                bad.append(line)
        tally.check(status == 0 and not bad, "%s on random bytes: %s %s" % (call, bad[:3], err.strip()))


def check_log(log, tally):
    text = open(log, encoding="utf-8", errors="replace").read()
    bad = re.findall(r".*(?:got signal|Assertion|assertion|stack trace|Segmentation).*", text)
    tally.check(not bad, "the server's log: %s" % bad[:5])


def main():
    parser = argparse.ArgumentParser()
    for name in ("socket", "log", "source", "command", "library"):
        parser.add_argument("--" + name, required=True)
    options = parser.parse_args()
    tally = Tally()
    admin = Server(options.socket)
    admin.rows("CREATE DATABASE letrado_tests CHARACTER SET utf8mb4;")
    server = Server(options.socket, "letrado_tests")
    with open(os.path.join(options.source, "mariadb/letrado.sql"), encoding="utf-8") as sql:
        server.rows(sql.read())

    money = ctypes.CDLL(options.library)
    money.LetradoMoneyCurrencies.restype = ctypes.c_char_p
    listed = unhex(server.rows("SELECT HEX(letrado_currencies());")[0][0])
    tally.check(listed == money.LetradoMoneyCurrencies().decode(),
                "letrado_currencies() gives %r" % listed)

    check_queries(server, options.source, tally)
    check_tables(server, tally)
    check_shared(server, options.source, option_bits(options.source), tally)
    check_nul_order(server, tally)
    check_string_columns(server, tally)
    check_random_bytes(server, tally)
    check_corpus(server, options.command, tally)
    check_connections(server, tally)
    admin.rows("CREATE DATABASE letrado_guide CHARACTER SET utf8mb4;")
    check_guide(Server(options.socket, "letrado_guide"), options.source, tally)
    check_log(options.log, tally)
    print("mariadb: %d passed, %d failed" % (tally.passed, tally.failed))
    return 1 if tally.failed else 0


if __name__ == "__main__":
    sys.exit(main())
