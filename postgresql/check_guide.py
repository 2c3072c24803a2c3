#!/usr/bin/env python3
"""Runs docs/postgresql.md's SQL as a reader pastes it, against the server
psql reaches (PGHOST, PGUSER: scripts/test-postgresql.sh starts one).

Every ```sql block holding a statement runs, in the guide's order, in a
database of its own that has the tables the guide's examples read
(invoices, payroll, cheques) and nothing else; a statement followed by
"--  " lines must print exactly those lines (psql's unaligned rows, one a
line). Prints "guide: N statements, N checked" or the differences, and
exits 1 on any difference or error.
"""
import pathlib
import re
import subprocess
import sys

GUIDE = pathlib.Path(__file__).resolve().parent.parent / "docs" / "postgresql.md"
DATABASE = "letrado_guide"

# The tables the examples read, as an application would have them.
FIXTURE = """
CREATE TABLE invoices (id integer PRIMARY KEY, issued_on date, total numeric(14, 2),
                       currency text, legend text);
INSERT INTO invoices VALUES
  (1040, '2026-12-01', 1234.56, 'MXN', 'MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.'),
  (1041, '2026-12-02', 118.50, 'PEN', 'CIENTO DIECIOCHO CON 50/100 SOLES'),
  (1042, '2026-12-03', 2000000.00, 'COP', 'DOS MILLONES DE PESOS M/CTE'),
  (1043, '2026-12-04', 500.00, 'MXN', 'QUINIENTOS CINCUENTA PESOS 00/100 M.N.');
CREATE TABLE payroll (employee_id integer, period date, net_pay numeric(12, 2));
INSERT INTO payroll VALUES (7, '2026-12-01', 15320.50), (8, '2026-12-01', 9800.00);
CREATE TABLE cheques (cheque_no integer PRIMARY KEY, amount numeric(14, 2));
INSERT INTO cheques VALUES (501, 1234.56), (502, 777777777.77);
"""


def psql(database, sql):
    return subprocess.run(
        ["psql", "-X", "-At", "-q", "-v", "ON_ERROR_STOP=1", "-d", database],
        input=sql, capture_output=True, text=True)


def statements(guide):
    """(statement, expected lines or None) for each statement of each sql block."""
    # A block may be indented under a list item: its lines lose the fence's
    # indentation.
    for indent, block in re.findall(r"^( *)```sql\n(.*?)^\1```$", guide, re.MULTILINE | re.DOTALL):
        if ";" not in block:
            continue  # a list of signatures, not SQL to run
        lines = [line[len(indent):] for line in block.splitlines()]
        current, i = [], 0
        while i < len(lines):
            current.append(lines[i])
            i += 1
            if current[-1].rstrip().endswith(";"):
                expected = []
                while i < len(lines) and lines[i].startswith("--  "):
                    expected.append(lines[i][4:])
                    i += 1
                yield "\n".join(current), expected or None
                current = []


def main():
    guide = GUIDE.read_text(encoding="utf-8")
    setup = psql("postgres", f"DROP DATABASE IF EXISTS {DATABASE};\n"
                 f"CREATE DATABASE {DATABASE} ENCODING 'UTF8' TEMPLATE template0;")
    if setup.returncode != 0 or psql(DATABASE, FIXTURE).returncode != 0:
        print(f"guide: cannot make the database: {setup.stderr}")
        return 1
    failures = count = checked = 0
    for statement, expected in statements(guide):
        count += 1
        result = psql(DATABASE, statement)
        got = result.stdout.splitlines()
        if result.returncode != 0:
            failures += 1
            print(f"guide: {statement}\n  error: {result.stderr.strip()}")
        elif expected is not None:
            checked += 1
            if got != expected:
                failures += 1
                print(f"guide: {statement}\n  got:  {got}\n  want: {expected}")
    print(f"guide: {count} statements, {checked} checked")
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
