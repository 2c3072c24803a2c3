#!/usr/bin/env python3
"""Checks the facts the documents repeat against their one source.

  check_facts.py SOURCE_DIR LIBLETRADO_MONEY

- Currency lists: every list of currency codes in the README, the ZIP's
  README, the guides (docs/*.md), the packages' READMEs and the page
  (web/index.html) against the library's list, LetradoMoneyCurrencies().
  A list is a run of four or more upper-case codes separated by commas
  (parenthesised remarks and quotes aside) or a page's <option
  value="CODE"> entries. A list that ends in "..." or "etc." or
  follows "such as" or "e.g." shows some codes: each must be the library's.
  Any other list must name every code of the library exactly once.
- The version: every file name with a version in those documents and in
  scripts/ (letrado-X.Y.Z, letrado_X.Y.Z, Letrado.X.Y.Z) against
  include/letrado.h's LETRADO_VERSION.

Prints each drift as FILE:LINE: what differs, and exits 1 if there is any.
"""
import ctypes
import glob
import os
import re
import sys

CODE_RUN = re.compile(r"\b[A-Z]{3}\b(?:\s*,\s*(?:and\s+|or\s+)?[A-Z]{3}\b){3,}")
PARTIAL_AFTER = re.compile(r"\s*,?\s*(?:\.\.\.|\u2026|etc\b)")
PARTIAL_BEFORE = re.compile(r"(?:such as|e\.g\.|for example)[\s:]*$", re.IGNORECASE)
OPTION = re.compile(r'<option\s+value="([A-Z]{3})"')
VERSIONED = re.compile(r"\b(?:letrado[-_]|Letrado\.)(\d+\.\d+\.\d+)")


def library_codes(library):
    money = ctypes.CDLL(library)
    money.LetradoMoneyCurrencies.restype = ctypes.c_char_p
    money.LetradoMoneyCurrencies.argtypes = []
    return money.LetradoMoneyCurrencies().decode("ascii").split()


def blank(pattern, text):
    """The text with each match of pattern blanked out, character for
    character, so that offsets keep their lines."""
    return re.sub(pattern, lambda m: " " * len(m.group()), text)


def code_runs(text):
    """The runs of codes, as (start, end, plain text): first across
    parenthesised remarks, then those inside a remark (`"MXN"`, ...)."""
    unquoted = blank(r'[`"\u00ab\u00bb*]', text)
    plain = blank(r"\([^()]*\)", unquoted)
    runs = [(m.start(), m.end(), plain) for m in CODE_RUN.finditer(plain)]
    for m in CODE_RUN.finditer(unquoted):
        if not any(start < m.end() and m.start() < end for start, end, _ in runs):
            runs.append((m.start(), m.end(), unquoted))
    return runs


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def check_lists(path, text, codes, faults):
    """Gives the number of lists found."""
    found = 0
    wanted = sorted(codes)
    for start, end, plain in code_runs(text):
        found += 1
        listed = re.findall(r"[A-Z]{3}", plain[start:end])
        where = "%s:%d" % (path, line_of(text, start))
        unknown = [c for c in listed if c not in codes]
        if unknown:
            faults.append("%s: %s not the library's codes" % (where, ", ".join(unknown)))
        partial = PARTIAL_AFTER.match(plain, end) or PARTIAL_BEFORE.search(
            plain, max(0, start - 40), start)
        if partial:
            continue
        missing = [c for c in wanted if c not in listed]
        twice = sorted({c for c in listed if listed.count(c) > 1})
        if missing:
            faults.append("%s: the list lacks %s" % (where, ", ".join(missing)))
        if twice:
            faults.append("%s: the list names %s twice" % (where, ", ".join(twice)))
    options = [(m.group(1), m.start()) for m in OPTION.finditer(text)]
    if options:
        found += 1
        listed = [c for c, _ in options]
        where = "%s:%d" % (path, line_of(text, options[0][1]))
        if sorted(listed) != wanted:
            faults.append("%s: the page offers %s; the library has %s"
                          % (where, " ".join(listed), " ".join(codes)))
    return found


def check_versions(path, text, version, faults):
    for m in VERSIONED.finditer(text):
        if m.group(1) != version:
            faults.append("%s:%d: %s, but letrado.h's version is %s"
                          % (path, line_of(text, m.start()), m.group(), version))


def main():
    source, library = sys.argv[1], sys.argv[2]
    header = open(os.path.join(source, "include/letrado.h")).read()
    version = re.search(r'^#define LETRADO_VERSION "([0-9.]+)"$', header, re.MULTILINE).group(1)
    codes = library_codes(library)
    if len(codes) < 2 or len(set(codes)) != len(codes):
        sys.exit("the library's list of codes is not a list: %r" % codes)

    documents = ["README.md", "README-windows-zip.md", "web/index.html"]
    documents += glob.glob("docs/*.md", root_dir=source) + glob.glob("*/README.md", root_dir=source)
    scripts = glob.glob("scripts/*.sh", root_dir=source)
    faults = []
    checked = lists = 0
    for name in sorted(set(documents)):
        path = os.path.join(source, name)
        if not os.path.isfile(path):
            continue
        text = open(path, encoding="utf-8").read()
        lists += check_lists(name, text, codes, faults)
        check_versions(name, text, version, faults)
        checked += 1
    for name in sorted(scripts):
        check_versions(name, open(os.path.join(source, name), encoding="utf-8").read(),
                       version, faults)
    for fault in faults:
        print(fault, file=sys.stderr)
    print("%d lists in %d documents, and %d scripts, checked against %d codes and "
          "version %s: %d drifts" % (lists, checked, len(scripts), len(codes), version, len(faults)))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
