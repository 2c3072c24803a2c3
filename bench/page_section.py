#!/usr/bin/env python3
"""Puts a section into a page of results: the text between
<!-- NAME: begin ... --> and <!-- NAME: end --> in PAGE, from standard
input (which holds both markers), in place of the page's section of that
name, or, when it has none yet, at the page's end (at its start with
--first). Everything else on the page is kept as it is: each section has
its own writer.

  bench/page_section.py docs/benchmark.md command-bench < section.md
  bench/page_section.py docs/benchmark.md bench-run --first < section.md
"""
import os
import re
import sys


def put_section(page, name, section, first=False):
    text = open(page, encoding="utf-8").read() if os.path.exists(page) else ""
    pattern = re.compile(r"<!-- %s: begin.*?<!-- %s: end -->" % (re.escape(name), re.escape(name)), re.S)
    if pattern.search(text):
        text = pattern.sub(lambda _: section, text)
    elif first:
        text = section + "\n\n" + text.lstrip("\n") if text.strip() else section + "\n"
    else:
        text = text.rstrip("\n") + "\n\n" + section + "\n" if text.strip() else section + "\n"
    open(page, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    put_section(sys.argv[1], sys.argv[2], sys.stdin.read().rstrip("\n"), first="--first" in sys.argv[3:])
