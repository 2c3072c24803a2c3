#!/usr/bin/env python3
"""Turns letrado_bench's JSON output into the markdown of docs/benchmark.md.

Takes the results file (Google Benchmark's JSON with median aggregates), and
optionally a baseline results file of an older library for a "before"
column. Times are the medians of the repetitions, in CPU ns a call.
"""
import argparse
import json
import statistics

CORPORA = [
    ("corpus/cheque_2", "cheque amounts 0.01 .. 10^9, log-uniform, 2 places"),
    ("corpus/whole_0", "whole amounts 1 .. 10^15, log-uniform, 0 places"),
    ("corpus/cheque_20", "the cheque amounts with 20 places"),
    ("corpus/whole_20", "the whole amounts with 20 places"),
    ("corpus/huge_0", "amounts 10^36 .. 10^37 (13 groups), 0 places"),
]


def medians(path):
    """Per benchmark the median aggregate, or the single run when there was one repetition."""
    with open(path) as f:
        data = json.load(f)
    times, counters = {}, {}
    for b in data["benchmarks"]:
        name = b["run_name"].replace("/iterations:1", "")
        if b.get("aggregate_name") == "median" or (b["run_type"] == "iteration" and name not in times):
            times[name] = b["cpu_time"]
            counters[name] = b
    return times, counters, data["context"]


def fmt(x):
    return f"{x:.0f}" if x >= 100 else f"{x:.1f}"


def trio_table(times, names, label, base=None, base_name=""):
    head = f"| {label} | ours | ICU | floor | ours/ICU | ours/floor |"
    rule = "|---|---:|---:|---:|---:|---:|"
    if base:
        head += f" ours at {base_name} |"
        rule += "---:|"
    lines = [head, rule]
    for key, text in names:
        ours, icu, floor = (times[f"{key}/{s}"] for s in ("ours", "icu", "floor"))
        row = f"| {text} | {fmt(ours)} | {fmt(icu)} | {fmt(floor)} | {ours / icu:.2f} | {ours / floor:.2f} |"
        if base:
            row += f" {fmt(base[f'{key}/ours'])} |"
        lines.append(row)
    return lines


def linear_fit(xs, ys):
    mx, my = statistics.mean(xs), statistics.mean(ys)
    slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    intercept = my - slope * mx
    worst = max(abs(y - (intercept + slope * x)) / y for x, y in zip(xs, ys))
    return slope, intercept, worst


def group_costs(times, key="groups/{}/ours"):
    """The cost of one more group below 2^53 (1 to 5 groups) and above it (7 to 13), by least squares."""
    below = linear_fit(list(range(1, 6)), [times[key.format(g)] for g in range(1, 6)])[0]
    above = linear_fit(list(range(7, 14)), [times[key.format(g)] for g in range(7, 14)])[0]
    return below, above


def wine_times(path):
    """letrado_wine_bench's medians by corpus/speller."""
    times = {}
    with open(path) as f:
        for line in f:
            corpus, speller, median, _ = line.rstrip("\n").split("\t")
            times[f"{corpus}/{speller}"] = float(median)
    return times


def runs_section(runs):
    """The guard rails on the cheque corpus in each run: (native times, Wine times or None, load)."""
    out = ["", "## The guard rails in each run", "",
           "`bench/run.sh` measured the benchmarks above "
           f"{len(runs)} times one after the other (`RUNS`); the tables show the last run. The cheque "
           "corpus in each, natively (CPU ns) and under Wine (wall-clock ns):", "",
           "| run | load average at its start and end | ours | limit | limit, inline copies | allocations "
           "| ours/limit | ours/limit, inline | ours/allocations | Wine: ours | Wine: allocations "
           "| Wine: ours/allocations |",
           "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    held_native = held_wine = 0
    for k, (times, wine, load) in enumerate(runs, 1):
        ours, limit, inline, alloc = (times[f"corpus/cheque_2/{s}"]
                                      for s in ("ours", "limit", "limit_inline", "allocations"))
        row = (f"| {k} | {load} | {fmt(ours)} | {fmt(limit)} | {fmt(inline)} | {fmt(alloc)} | "
               f"{ours / limit:.2f} | {ours / inline:.2f} | {ours / alloc:.2f} |")
        held_native += ours / limit <= 1.2
        if wine:
            w_ours, w_alloc = wine["corpus/cheque_2/ours"], wine["corpus/cheque_2/allocations"]
            row += f" {fmt(w_ours)} | {fmt(w_alloc)} | {w_ours / w_alloc:.2f} |"
            held_wine += w_ours / w_alloc <= 1.15
        else:
            row += " | | |"
        out.append(row)
    out += ["", f"At most 1.2 times the practical limit (`memcpy`) natively: held in {held_native} of "
            f"{len(runs)} runs. At most 1.15 times the allocations under Wine: held in {held_wine} of "
            f"{len(runs)} runs."]
    return out


def wine_section(path, rounds):
    """The tables of the 32-bit DLL under Wine, and its targets."""
    times = wine_times(path)
    before = "corpus/cheque_2/before" in times
    out = ["", "## The 32-bit DLL under Wine", "",
           "`bench/wine_bench.cc`, a Windows host built with mingw-w64, loads `letrado.dll` of the preset",
           "`win32` and times, in one process pinned to one processor, on the same amounts in the same order:",
           "**ours** (the call and `GlobalFree`), the **floor** (`GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT)`,",
           "`GlobalLock`, a copy of the ready text, `GlobalUnlock`, `GlobalFree`) and the **allocations**",
           "(msvcrt `malloc`/`free` of the fraction text and of each group's words, of the sizes a call makes",
           "them, and the block allocated, locked, unlocked and freed)" +
           (", and **before**, the older DLL's call and `GlobalFree`." if before else "."),
           f"Each of {rounds} rounds times every speller once on every corpus, in turn; the times are the",
           "medians over the rounds, in ns a call (wall clock). The floor and the allocations read their",
           "sizes and the ready text from compact storage in call order, as natively.", ""]
    head = "| corpus | ours | floor | allocations | ours/floor | ours/allocations |"
    rule = "|---|---:|---:|---:|---:|---:|"
    if before:
        head += " before | before/ours |"
        rule += "---:|---:|"
    names = [("corpus/cheque_2", "cheque amounts, 2 places (50 000)"),
             ("corpus/whole_0", "whole amounts, 0 places (50 000)"),
             ("corpus/cheque_20", "cheque amounts, 20 places (50 000)"),
             ("corpus/huge_0", "amounts 10^36 .. 10^37, 0 places (20 000)")]
    names += [(f"groups/{g}", f"{g} groups (5 000)") for g in range(1, 14)]
    out += [head, rule]
    for key, text in names:
        ours, floor, alloc = (times[f"{key}/{s}"] for s in ("ours", "floor", "allocations"))
        row = f"| {text} | {fmt(ours)} | {fmt(floor)} | {fmt(alloc)} | {ours / floor:.2f} | {ours / alloc:.2f} |"
        if before:
            row += f" {fmt(times[f'{key}/before'])} | {times[f'{key}/before'] / ours:.2f} |"
        out.append(row)
    below, above = group_costs(times)
    ours, floor, alloc = (times[f"corpus/cheque_2/{s}"] for s in ("ours", "floor", "allocations"))
    verdict = lambda ok: "met" if ok else "**not met**"
    out += ["", f"A group below 2^53 costs {below:.0f} ns here, a group above it {above:.0f} ns.", "",
            "| target (cheque amounts) | measured | |", "|---|---|---|",
            f"| at most 1.15 times the allocations | {ours / alloc:.2f} times | {verdict(ours / alloc <= 1.15)} |",
            f"| at most 2.5 times the floor | {ours / floor:.2f} times | {verdict(ours / floor <= 2.5)} |",
            f"| a group above 2^53 at most 1.5 times one below | {above / below:.2f} times | "
            f"{verdict(above / below <= 1.5)} |"]
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("results")
    parser.add_argument("--baseline")
    parser.add_argument("--baseline-name", default="baseline")
    parser.add_argument("--repetitions", default="?")
    parser.add_argument("--wine", help="letrado_wine_bench's output: corpus, speller, median, fastest")
    parser.add_argument("--rounds", default="?")
    parser.add_argument("--earlier", nargs=3, action="append", default=[],
                        metavar=("RESULTS", "WINE", "LOAD"),
                        help="an earlier run of the same benchmarks, for the table of runs"
                             " (LOAD: a file with its load averages)")
    for field in ("cpu", "cores", "compiler", "mingw", "libraries", "load"):
        parser.add_argument(f"--{field}", default="?")
    args = parser.parse_args()
    times, counters, context = medians(args.results)
    base = medians(args.baseline)[0] if args.baseline else None

    out = ["# Benchmark", ""]
    out += [
        "`bench/run.sh` writes this page. One process times, on the same amounts in the same order:",
        "",
        "- **ours**: `TranslateNumberToWords` and `GlobalFree` of its block;",
        "- **ICU**: `icu::RuleBasedNumberFormat` (`URBNF_SPELLOUT`, locale \"es\") spelling the same",
        "  integral part, with the fraction text appended to its `UnicodeString` by plain code. The",
        "  integral part and the fraction text are computed before the clock starts, and no",
        "  Windows-1252 text or block is made, so this is a lower bound for that alternative;",
        "- **floor**: `GlobalAlloc` of a block of our block's size, `GlobalLock`, a copy of the",
        "  ready result text, `GlobalUnlock`, `GlobalFree`: what any speller handing back a block",
        "  must do. On Linux `GlobalAlloc` is the library's stand-in, a `calloc` with a header;",
        "- **allocations** (corpora only): the heap texts a call of ours makes (the fraction text",
        "  when there are places, one text a group, the block), of the sizes it makes them, made",
        "  and freed with nothing written. No speller that keeps them can be faster than this;",
        "- **limit** (corpora only): the same allocations with every byte of every text written",
        "  from ready copies, each by a call of the C library's `memcpy`: the practical limit of a",
        "  speller that keeps the heap texts;",
        "- **limit, inline copies** (corpora only): the same bytes written by moves of fixed sizes",
        "  (32, 16, 8, 4, 2 bytes, the last two of a size overlapping) that the compiler inlines, as",
        "  the library writes its pieces: the limit without `memcpy`'s call.",
        "",
        "The floors read their sizes and ready bytes from compact storage in call order (a record",
        "of 24 bytes a call and one buffer of the bytes), as ours reads its amounts, so that they",
        "pay no more cache misses for their data than ours does.",
        "",
        f"Times are CPU ns a call, the median of {args.repetitions} repetitions run in random"
        " interleaving order.",
        "",
        "## Machine",
        "",
        f"- CPU: {args.cpu} ({args.cores})",
        f"- Compiler: {args.compiler}",
        f"- Windows build: {args.mingw}",
        f"- Libraries: {args.libraries}",
        f"- Load average (1, 5, 15 minutes): {args.load} (the machine is shared; other jobs may have run alongside)",
        f"- Date: {context.get('date', '?')}",
        "",
        "## Corpora (200 000 amounts each)",
        "",
    ]
    out += trio_table(times, CORPORA, "corpus", base, args.baseline_name)
    out += ["", "What the heap texts alone cost, against ours and against a fifth of ICU's time:", "",
            "| corpus | allocations | limit | limit, inline copies | ours | ours/allocations | ours/limit"
            " | ours/limit, inline | ICU / 5 | allocations / (ICU / 5) |",
            "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for key, text in CORPORA:
        alloc, limit, inline, ours, icu = (times[f"{key}/{s}"]
                                           for s in ("allocations", "limit", "limit_inline", "ours", "icu"))
        out.append(f"| {text} | {fmt(alloc)} | {fmt(limit)} | {fmt(inline)} | {fmt(ours)} | {ours / alloc:.2f} | "
                   f"{ours / limit:.2f} | {ours / inline:.2f} | {fmt(icu / 5)} | {alloc / (icu / 5):.2f} |")

    groups = [(f"groups/{g}", str(g)) for g in range(1, 14)]
    out += ["", "## Cost and number of groups", "",
            "Whole amounts with exactly that many groups (1000^(g-1) .. 1000^g), 0 places, 20 000 each.", ""]
    out += trio_table(times, groups, "groups", base, args.baseline_name)
    g_slope, g_icpt, g_worst = linear_fit(list(range(1, 14)), [times[f"groups/{g}/ours"] for g in range(1, 14)])
    out += ["", f"Least-squares line for ours: {g_icpt:.0f} ns + {g_slope:.1f} ns a group; "
            f"the farthest point lies {100 * g_worst:.0f}% off it."]
    below, above = group_costs(times)
    out += ["", f"A group below 2^53 (1 to 5 groups) costs {below:.1f} ns, a group above it (7 to 13 groups,"
            f" made from the double's mantissa and exponent) {above:.1f} ns: {above / below:.2f} times as much."]

    place_counts = list(range(0, 21, 2))
    places = [(f"places/{p}", str(p)) for p in place_counts]
    out += ["", "## Cost and number of places", "", "The cheque amounts (20 000) with that many places.", ""]
    out += trio_table(times, places, "places", base, args.baseline_name)
    p_slope, p_icpt, p_worst = linear_fit(place_counts, [times[f"places/{p}/ours"] for p in place_counts])
    out += ["", f"Least-squares line for ours: {p_icpt:.0f} ns + {p_slope:.2f} ns a place; "
            f"the farthest point lies {100 * p_worst:.0f}% off it."]

    out += ["", "## Spread over the amounts", "",
            "Each of 20 000 amounts timed alone: the fastest of 7 rounds of 16 calls, wall-clock ns a call.", "",
            "| corpus | median | 99th percentile | slowest | slowest / median | slowest amount |",
            "|---|---:|---:|---:|---:|---|"]
    for key in ("spread/cheque_2", "spread/whole_0"):
        c = counters[key]
        out.append(f"| {key.split('/')[1]} | {fmt(c['median_ns'])} | {fmt(c['p99_ns'])} | {fmt(c['max_ns'])} | "
                   f"{c['max_over_median']:.2f} | {c['slowest_amount']:.17g} with {c['slowest_places']:.0f} places |")

    ours, icu, floor, alloc, limit, inline = (times[f"corpus/cheque_2/{s}"]
                                              for s in ("ours", "icu", "floor", "allocations", "limit",
                                                        "limit_inline"))
    spread = counters["spread/cheque_2"]["max_over_median"]
    verdict = lambda ok: "met" if ok else "**not met**"
    out += ["", "## Targets on the cheque corpus", "",
            "| target | measured | |", "|---|---|---|",
            f"| at least 5 times faster than ICU | {icu / ours:.2f} times faster | {verdict(icu / ours >= 5)} |",
            f"| at most 4 times the floor | {ours / floor:.2f} times | {verdict(ours / floor <= 4)} |",
            f"| at most 1.2 times the practical limit (`memcpy`) | {ours / limit:.2f} times | {verdict(ours / limit <= 1.2)} |",
            f"| (for comparison) the limit with inline copies | {ours / inline:.2f} times | |",
            f"| a group above 2^53 at most 1.5 times one below | {above / below:.2f} times | "
            f"{verdict(above / below <= 1.5)} |",
            f"| no amount slower than 3 times the median | slowest {spread:.2f} times the median | {verdict(spread <= 3)} |",
            f"| linear in groups and places | farthest point {100 * g_worst:.0f}% (groups), {100 * p_worst:.0f}% (places) off a line | see the tables |",
            "",
            "## Reading the numbers", "",
            "- Every call makes the heap texts the design asks for: the fraction text (when there are",
            "  places), one text for each group and the result block, and frees all but the block. On",
            "  the cheque corpus that is two to five allocations a call; the floor, which makes one,",
            f"  already costs {100 * floor / ours:.0f}% of our time, and the allocations alone take {fmt(alloc)} ns,",
            f"  {100 * alloc / (icu / 5):.0f}% of the {fmt(icu / 5)} ns a call that five times ICU's speed would leave.",
            ("  While the heap texts stay, that target is out of reach." if alloc >= icu / 5 else
             f"  That leaves {fmt(icu / 5 - alloc)} ns a call for all the rest of the work."),
            f"- Ours less the limit is {fmt(ours - limit)} ns a call on the cheque corpus ({fmt(ours - inline)} ns less the",
            "  limit with inline copies): the library's own work, which no floor does (the caller's",
            "  floating-point state kept apart, the rounding, the groups, their words, the fraction's",
            f"  digits). At most 1.2 times the limit would leave {fmt(0.2 * limit)} ns a call for it.",
            "- The floors' ready texts of a 200 000-amount corpus take some 10 to 20 MB, more than the",
            "  caches hold; kept in call order in one buffer, they are read as a stream that the",
            "  processor fetches ahead, as ours reads its amounts, where scattered heap strings each",
            "  cost a miss. The 20 000-amount sweeps stay in the caches either way.",
            "- Below 2^53 (up to 5 groups, and part of 6) the integral part is one integer, cut into",
            "  groups by divisions by 1000 that compilers make multiplications; from 2^64 up (2^53 on",
            "  32-bit x86) the double's mantissa, in two digits of 10^9, is multiplied by the digits of",
            "  its power of two, which a table holds.",
            "- From about 8 groups on, a call holds more group texts of one size than glibc's",
            "  per-thread cache keeps (7), and the rest go through its slower bins: much of what a",
            "  group above 2^53 costs more is that. Raising `glibc.malloc.tcache_count` through",
            "  `GLIBC_TUNABLES` takes much of the difference away.",
            "- Google Benchmark's warning that it was built as DEBUG is about Debian's",
            "  libbenchmark, not about letrado, which is built Release."]
    if args.wine:
        out += wine_section(args.wine, args.rounds)
    if args.earlier:
        runs = [(medians(r)[0], wine_times(w), open(load).read().strip()) for r, w, load in args.earlier]
        runs.append((times, wine_times(args.wine) if args.wine else None, args.load))
        out += runs_section(runs)
    out.append("")
    print("\n".join(out))


if __name__ == "__main__":
    main()
