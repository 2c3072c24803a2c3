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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("results")
    parser.add_argument("--baseline")
    parser.add_argument("--baseline-name", default="baseline")
    parser.add_argument("--repetitions", default="?")
    for field in ("cpu", "cores", "compiler", "libraries", "load"):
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
        "  when there are places, one text a group, the block), made and freed with nothing",
        "  written. No speller that keeps them can be faster than this.",
        "",
        f"Times are CPU ns a call, the median of {args.repetitions} repetitions run in random"
        " interleaving order.",
        "",
        "## Machine",
        "",
        f"- CPU: {args.cpu} ({args.cores})",
        f"- Compiler: {args.compiler}",
        f"- Libraries: {args.libraries}",
        f"- Load average when the run started: {args.load} (the machine is shared; other jobs may have run alongside)",
        f"- Date: {context.get('date', '?')}",
        "",
        "## Corpora (200 000 amounts each)",
        "",
    ]
    out += trio_table(times, CORPORA, "corpus", base, args.baseline_name)
    out += ["", "What the heap texts alone cost, against ours and against a fifth of ICU's time:", "",
            "| corpus | allocations | ours | ICU / 5 | allocations / (ICU / 5) |",
            "|---|---:|---:|---:|---:|"]
    for key, text in CORPORA:
        alloc, ours, icu = (times[f"{key}/{s}"] for s in ("allocations", "ours", "icu"))
        out.append(f"| {text} | {fmt(alloc)} | {fmt(ours)} | {fmt(icu / 5)} | {alloc / (icu / 5):.2f} |")

    groups = [(f"groups/{g}", str(g)) for g in range(1, 14)]
    out += ["", "## Cost and number of groups", "",
            "Whole amounts with exactly that many groups (1000^(g-1) .. 1000^g), 0 places, 20 000 each.", ""]
    out += trio_table(times, groups, "groups", base, args.baseline_name)
    g_slope, g_icpt, g_worst = linear_fit(list(range(1, 14)), [times[f"groups/{g}/ours"] for g in range(1, 14)])
    out += ["", f"Least-squares line for ours: {g_icpt:.0f} ns + {g_slope:.1f} ns a group; "
            f"the farthest point lies {100 * g_worst:.0f}% off it."]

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

    ours, icu, floor, alloc = (times[f"corpus/cheque_2/{s}"] for s in ("ours", "icu", "floor", "allocations"))
    spread = counters["spread/cheque_2"]["max_over_median"]
    verdict = lambda ok: "met" if ok else "**not met**"
    out += ["", "## Targets on the cheque corpus", "",
            "| target | measured | |", "|---|---|---|",
            f"| at least 5 times faster than ICU | {icu / ours:.2f} times faster | {verdict(icu / ours >= 5)} |",
            f"| at most 4 times the floor | {ours / floor:.2f} times | {verdict(ours / floor <= 4)} |",
            f"| no amount slower than 3 times the median | slowest {spread:.2f} times the median | {verdict(spread <= 3)} |",
            f"| linear in groups and places | farthest point {100 * g_worst:.0f}% (groups), {100 * p_worst:.0f}% (places) off a line | see the tables |",
            "",
            "## Reading the numbers", "",
            "- Every call makes the heap texts the design asks for: the fraction text (when there are",
            "  places), one text for each group and the result block, and frees all but the block. On",
            "  the cheque corpus that is two to five allocations a call; the floor, which makes one,",
            f"  already costs about a quarter of our time, and the allocations alone take {fmt(alloc)} ns,",
            f"  {100 * alloc / (icu / 5):.0f}% of the {fmt(icu / 5)} ns a call that five times ICU's speed would leave.",
            "  While the heap texts stay, that target is out of reach.",
            "- The floor on the 200 000-amount corpora also pays for cache misses reading the ready",
            "  texts (some 20 MB with 20 places); the 20 000-amount sweeps stay in the caches.",
            "- Up to 5 groups the groups are cut with integer arithmetic; from 6 groups (above 2^53)",
            "  the double steps and the exact remainder of large doubles take over.",
            "- Google Benchmark's warning that it was built as DEBUG is about Debian's",
            "  libbenchmark, not about letrado, which is built Release.",
            ""]
    print("\n".join(out))


if __name__ == "__main__":
    main()
