#!/usr/bin/env bash
# The JAR's speed, a benchmark and not a test: Letrado.spellMoney(String,
# "MXN") against the native calls (timed by native_bench.c on the same
# amounts in the same run): SpellMoney with its block, what a C program
# calls, and LetradoSpellMoneyInto alone, the call the JAR makes; and
# against ICU4J's
# RuleBasedNumberFormat spellout (Debian's libicu4j-java, copied into the
# benchmark's own folder and run there as a black box). The amounts:
# 200 000 cheque amounts, 0.01 to 10^6 log-uniform, 2 places, drawn with a
# fixed seed. Both programs are pinned to one processor. Prints the figures
# and the ratios; with --check, exits 1 when the JAR costs more than 2 times
# SpellMoney or does not beat ICU4J.
#
#   bench/java/run.sh [--check]     (after scripts/package-java.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/scripts/common.sh"
jdk=${LETRADO_JDK:-/usr/lib/jvm/java-17-openjdk-amd64}
jar="$root/build/package/java/letrado-$(letrado_version).jar"
[ -f "$jar" ] || "$root/scripts/package-java.sh" >/dev/null
work="$root/build/bench-java"
rm -rf "$work"
mkdir -p "$work"
cp /usr/share/java/icu4j.jar "$work/"
"$root/scripts/build-static-library.sh" >/dev/null
cc -O2 -std=c99 -D_POSIX_C_SOURCE=199309L -I"$root/include" -o "$work/native_bench" \
  "$root/bench/java/native_bench.c" "$root/build/static/libletrado_static.a" -lstdc++ -lm
python3 - "$work/amounts.txt" <<'PY'
import math, random, sys
pick = random.Random(34)
with open(sys.argv[1], "w") as out:
    for _ in range(200000):
        out.write("%.2f\n" % max(0.01, math.exp(pick.uniform(math.log(0.01), math.log(1e6)))))
PY
"$jdk/bin/javac" -cp "$jar:$work/icu4j.jar" -d "$work" "$root/bench/java/Bench.java"
pin=()
command -v taskset >/dev/null && pin=(taskset -c "${LETRADO_BENCH_CPU:-$(($(nproc) - 1))}")
(cd "$work" &&
  "${pin[@]}" ./native_bench amounts.txt 15 &&
  "${pin[@]}" "$jdk/bin/java" -cp "$jar:icu4j.jar:." Bench amounts.txt 15) | tee "$work/results.txt"
native=$(awk -F'\t' '$1 == "native LetradoSpellMoneyInto" { print $2 + 0 }' "$work/results.txt")
block=$(awk -F'\t' '$1 == "native SpellMoney" { print $2 + 0 }' "$work/results.txt")
jni=$(awk -F'\t' '$1 == "Letrado.spellMoney(String)" { print $2 + 0 }' "$work/results.txt")
icu=$(awk -F'\t' '$1 ~ /^ICU4J Rule/ { print $2 + 0 }' "$work/results.txt")
[ "$(awk -F'\t' '$1 == "native SpellMoney" { print $3 }' "$work/results.txt")" = \
  "$(awk -F'\t' '$1 == "Letrado.spellMoney(String)" { print $3 }' "$work/results.txt")" ] ||
  { echo "the JAR and the native call made different texts" >&2; exit 1; }
ratio=$(awk -v a="$jni" -v b="$block" 'BEGIN { printf "%.2f", a / b }')
into=$(awk -v a="$jni" -v b="$native" 'BEGIN { printf "%.2f", a / b }')
versus=$(awk -v a="$jni" -v b="$icu" 'BEGIN { printf "%.2f", a / b }')
echo "Letrado.spellMoney(String) costs $ratio times the native SpellMoney (target: at most 2)," \
  "$into times the buffer call alone, and $versus times ICU4J's spellout (target: below 1)"
if [ "${1:-}" = "--check" ]; then
  awk -v r="$ratio" -v v="$versus" 'BEGIN { exit !(r <= 2 && v < 1) }'
fi
