#!/bin/sh
# Times the .NET wrapper (bench/dotnet/Program.cs) against the bare P/Invoke
# of the library's exports and against Humanizer, pinned to processor
# BENCH_CPU (default 2, or 0 on a machine of two processors or fewer), and
# writes the table into the .NET section of docs/benchmark.md. Fails when
# Spell or SpellMoney costs more than 1.5 times its bare call, or does not
# beat Humanizer with the same suffix. Needs the Linux libraries that
# scripts/package-nuget.sh lays out in build/package/nuget/native/.
#
#   bench/dotnet/run.sh            measures and writes the section
#   bench/dotnet/run.sh --check    measures and checks only
#
# ROUNDS (default 11) and CALLS (calls a round, default 200 000).
set -eu
cd "$(dirname "$0")/../.."

rounds=${ROUNDS:-11}
calls=${CALLS:-200000}
cpu=${BENCH_CPU:-$(if [ "$(nproc)" -gt 2 ]; then echo 2; else echo 0; fi)}
write_docs=yes
[ "${1:-}" = "--check" ] && write_docs=no
export DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 MSBUILDDISABLENODEREUSE=1 \
  DOTNET_CLI_USE_MSBUILD_SERVER=0 UseSharedCompilation=false
export NUGET_PACKAGES="${NUGET_PACKAGES:-$PWD/build/package/nuget/packages}"
[ -f build/package/nuget/native/linux-x64/libletrado_money.so ] || scripts/package-nuget.sh

out=build/bench/dotnet
mkdir -p "$out"
dotnet build -c Release bench/dotnet -o "$out/bin" -v quiet >"$out/build.log" 2>&1 || {
  cat "$out/build.log" >&2
  exit 1
}
load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)
taskset -c "$cpu" dotnet "$out/bin/LetradoBench.dll" "$rounds" "$calls" >"$out/times.tsv"
load_after=$(cut -d ' ' -f 1-3 /proc/loadavg)

LOAD="$load_before when the run started, $load_after when it ended" ROUNDS="$rounds" CALLS="$calls" \
  WRITE="$write_docs" python3 - "$out/times.tsv" docs/benchmark.md <<'PY'
import os, platform, subprocess, sys
times_path, page = sys.argv[1:]
rows = [line.rstrip("\n").split("\t") for line in open(times_path, encoding="utf-8") if line.strip()]
median = {name: float(m) for name, m, _ in rows}
fastest = {name: float(f) for name, _, f in rows}
spell, money = "Speller.Spell", 'Speller.SpellMoney(string, "MXN")'
bare_spell, bare_money = "bare TranslateNumberToWords + GlobalFree", "bare SpellMoney + GlobalFree"
human_spell, human_money = 'Humanizer ToWords + " NN / 100"', 'Humanizer ToWords + " pesos NN/100 M.N."'
against = {
    "Speller.Spell": (bare_spell, human_spell),
    'Speller.SpellMoney(string, "MXN")': (bare_money, human_money),
    'Speller.SpellMoney(double, "MXN")': ("bare SpellMoneyDouble + GlobalFree", human_money),
    'Speller.SpellMoney(string, "MXN", Upper, MoneyForm.Mx)': (bare_money, human_money),
}
lines = ["| call | median | fastest round | / its bare call | / Humanizer |", "|---|---:|---:|---:|---:|"]
for name, _, _ in rows:
    bare, human = against.get(name, (None, None))
    ratio = lambda other: "%.2f" % (median[name] / median[other]) if other else ""
    lines.append("| %s | %.1f | %.1f | %s | %s |" % (name.replace("|", "\\|"), median[name], fastest[name],
                                                     ratio(bare), ratio(human)))
targets = [
    ("Spell at most 1.5 times its bare call", median[spell] <= 1.5 * median[bare_spell]),
    ("SpellMoney at most 1.5 times its bare call", median[money] <= 1.5 * median[bare_money]),
    ("Spell ahead of Humanizer", median[spell] < median[human_spell]),
    ("SpellMoney ahead of Humanizer", median[money] < median[human_money]),
]
for what, met in targets:
    print("%s: %s" % (what, "met" if met else "NOT MET"))
dotnet = subprocess.run(["dotnet", "--version"], capture_output=True, text=True).stdout.strip()
section = "\n".join([
    "<!-- dotnet-bench: begin (bench/dotnet/run.sh writes this section) -->",
    "## The .NET wrapper",
    "",
    "`bench/dotnet/run.sh` times, in one process on the same 4096 cheque amounts (0.01 .. 10^9,",
    "log-uniform, two places), the package's `Speller` against the bare P/Invoke of the export it",
    "stands for (the block freed with `GlobalFree`, nothing decoded) and against Humanizer's",
    "`ToWords` in Spanish (`CultureInfo(\"es\")`) of the integral part with the same suffix appended.",
    "ns a call: the median and the fastest of %s rounds of %s calls each, the cases in a random" % (os.environ["ROUNDS"], os.environ["CALLS"]),
    "order each round; the ratios are of medians.",
    "",
] + lines + [
    "",
    "Targets: " + "; ".join("%s: %s" % (what, "met" if met else "**not met**") for what, met in targets) + ".",
    "",
    "- .NET SDK %s, Humanizer 3.0.10, %s" % (dotnet, platform.platform()),
    "- Load average (1, 5, 15 minutes): %s" % os.environ["LOAD"],
    "<!-- dotnet-bench: end -->",
])
if os.environ["WRITE"] == "yes":
    sys.path.insert(0, "bench")
    from page_section import put_section
    put_section(page, "dotnet-bench", section)
    print("wrote the .NET section of " + page)
else:
    print(section)
sys.exit(0 if all(met for _, met in targets) else 1)
PY
