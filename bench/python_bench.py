#!/usr/bin/env python3
"""The Python package against a bare ctypes call of the library, in one run.

    python3 bench/python_bench.py [--libraries DIR] [--rounds N] [--write PAGE] [--check]

Times, on the same cheque amounts in the same order (0.01 to 10^9,
log-uniform, 2 places), each in a loop of its own:

- bare spell: TranslateNumberToWords(amount, 2) and GlobalFree of its block,
  through ctypes with argtypes and restype set, the text never read;
- letrado.spell(amount): the package's call, text and checks included;
- bare spell_money: SpellMoney(text, b"MXN", 0) and GlobalFree, the amount
  given as ready bytes;
- letrado.spell_money(text, "MXN"): the package's call, from a str.

The package is this tree's python/src/letrado, with the libraries of the
build folder DIR (build/native unless given) copied beside it in a
temporary folder, as a wheel holds them. Rounds run the four in a new
random order each; the fastest round of each counts, in wall-clock ns a
call, as with timeit: on a shared machine a round is only ever made slower
by other work (pin the process to one processor, as bench/run.sh does).
The target is at most 1.5 times the bare call for each.

--write PAGE replaces the section between the python-bench markers of PAGE
(docs/benchmark.md), or appends one; --check exits 1 when a target is
missed.
"""
import argparse
import ctypes
import datetime
import math
import os
import platform
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGET = 1.5
BEGIN = "<!-- python-bench: begin (bench/python_bench.py writes this section) -->"
END = "<!-- python-bench: end -->"


def cheque_amounts(count):
    # The corpus of the library's own benchmark: log-uniform 0.01 .. 10^9.
    generator = random.Random(20261225)
    return [round(math.exp(generator.uniform(math.log(0.01), math.log(1e9))), 2)
            for _ in range(count)]


def stage_package(libraries, folder):
    """A copy of python/src/letrado in folder, with the libraries of the
    build folder libraries in its lib/, importable from folder."""
    package = os.path.join(folder, "letrado")
    shutil.copytree(os.path.join(ROOT, "python", "src", "letrado"), package,
                    ignore=shutil.ignore_patterns("__pycache__"))
    os.makedirs(os.path.join(package, "lib"))
    for name in ("libletrado.so.1", "libletrado_money.so.1"):
        path = os.path.join(libraries, name)
        if not os.path.exists(path):
            raise SystemExit("%s is missing: build the library first "
                             "(cmake --preset native && cmake --build --preset native)" % path)
        shutil.copyfile(path, os.path.join(package, "lib", name))
    with open(os.path.join(package, "_version.py"), "w") as version:
        version.write('__version__ = "0+bench"\n')
    sys.path.insert(0, folder)


def timers(amounts):
    import letrado
    from letrado import _native

    def prototype(function, restype, *argtypes):
        function.restype = restype
        function.argtypes = argtypes
        return function

    translate = prototype(_native.core.TranslateNumberToWords, ctypes.c_void_p,
                          ctypes.c_double, ctypes.c_int)
    spell_money = prototype(_native.money.SpellMoney, ctypes.c_void_p,
                            ctypes.c_char_p, ctypes.c_char_p, ctypes.c_uint)
    free = prototype(_native.core.GlobalFree, ctypes.c_void_p, ctypes.c_void_p)
    texts = ["%.2f" % amount for amount in amounts]
    text_bytes = [text.encode("ascii") for text in texts]
    currency = b"MXN"

    def bare_spell():
        for amount in amounts:
            free(translate(amount, 2))

    def ours_spell(spell=letrado.spell):
        for amount in amounts:
            spell(amount, 2)

    def bare_spell_money():
        for text in text_bytes:
            free(spell_money(text, currency, 0))

    def ours_spell_money(spell_money=letrado.spell_money):
        for text in texts:
            spell_money(text, "MXN")

    # Every call must give a text: a refused amount would make it cheap.
    for amount, text in zip(amounts, texts):
        assert letrado.spell(amount, 2) and letrado.spell_money(text, "MXN")
    return {
        "bare spell": bare_spell,
        "letrado.spell": ours_spell,
        "bare spell_money": bare_spell_money,
        "letrado.spell_money": ours_spell_money,
    }


def measure(functions, count, rounds):
    times = {name: [] for name in functions}
    order = list(functions)
    shuffler = random.Random(7)
    for _ in range(rounds):
        shuffler.shuffle(order)
        for name in order:
            start = time.perf_counter_ns()
            functions[name]()
            times[name].append((time.perf_counter_ns() - start) / count)
    return {name: min(values) for name, values in times.items()}


def section(ns, count, rounds, load_before):
    rows = [("`spell`", "letrado.spell", "bare spell"),
            ("`spell_money`, MXN", "letrado.spell_money", "bare spell_money")]
    lines = [
        BEGIN,
        "## The Python package against a bare ctypes call",
        "",
        "`bench/python_bench.py` times, in one process on the same %d cheque amounts" % count,
        "(0.01 to 10^9, log-uniform, 2 places), `letrado.spell(amount)` against",
        "`TranslateNumberToWords(amount, 2)` and `GlobalFree` of its block through ctypes, and",
        "`letrado.spell_money(text, \"MXN\")` against `SpellMoney(text, b\"MXN\", 0)` and",
        "`GlobalFree`, the bare calls with `argtypes` and `restype` set and their text never",
        "read. The package makes one call a spell, into a buffer of the thread's, with no",
        "`argtypes` to convert, and decodes the text with Python's own codec. The fastest of",
        "%d rounds in random order counts, wall-clock ns a call, pinned to one processor." % rounds,
        "",
        "| call | package | bare ctypes call | package / bare |",
        "|---|---:|---:|---:|",
    ]
    verdicts = []
    for label, ours, bare in rows:
        ratio = ns[ours] / ns[bare]
        lines.append("| %s | %.0f | %.0f | %.2f |" % (label, ns[ours], ns[bare], ratio))
        verdicts.append((label, ratio))
    lines.append("")
    for label, ratio in verdicts:
        lines.append("%s at most %.1f times the bare call: %.2f times, %s." % (
            label, TARGET, ratio, "met" if ratio <= TARGET else "**not met**"))
    lines += [
        "",
        "- Python: %s %s" % (platform.python_implementation(), platform.python_version()),
        "- Machine: %s; load average %s when the run started, %s when it ended" % (
            cpu_name(), load_before, load_average()),
        "- Date: %s" % datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ"),
        END,
    ]
    return "\n".join(lines), all(ratio <= TARGET for _, ratio in verdicts)


def cpu_name():
    try:
        text = subprocess.run(["lscpu"], capture_output=True, text=True, check=True).stdout
        match = re.search(r"^Model name:\s*(.+)$", text, re.M)
        name = match.group(1) if match else platform.processor()
    except (OSError, subprocess.CalledProcessError):
        name = platform.processor()
    return "%s, %d logical CPUs" % (name, os.cpu_count() or 0)


def load_average():
    return " ".join("%.2f" % value for value in os.getloadavg())


def write(page, text):
    with open(page, encoding="utf-8") as f:
        old = f.read()
    pattern = re.compile(re.escape(BEGIN) + ".*?" + re.escape(END), re.S)
    new = pattern.sub(lambda _: text, old) if pattern.search(old) else old.rstrip("\n") + "\n\n" + text
    with open(page, "w", encoding="utf-8") as f:
        f.write(new.rstrip("\n") + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--libraries", default=os.path.join(ROOT, "build", "native"))
    parser.add_argument("--count", type=int, default=20000)
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--write", metavar="PAGE")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    load_before = load_average()
    with tempfile.TemporaryDirectory() as folder:
        stage_package(os.path.abspath(args.libraries), folder)
        amounts = cheque_amounts(args.count)
        ns = measure(timers(amounts), len(amounts), args.rounds)
    text, met = section(ns, args.count, args.rounds, load_before)
    print(text)
    if args.write:
        write(args.write, text)
    return 0 if met or not args.check else 1


if __name__ == "__main__":
    sys.exit(main())
