#!/usr/bin/env bash
# Builds the JAR (scripts/package-java.sh) and runs its JUnit 5 tests
# (java/tests/) with the console launcher of Debian's junit5 package, on
# Debian's OpenJDK 17, offline: the texts, the refusals and the shared
# tables of bad input, the library's lists, 8 threads, a corpus against the
# letrado command, the loading of the natives, and docs/java.md's examples.
# Prints "java: N passed, N failed"; exits 1 when any failed or none ran.
# Needs the native preset's command (cmake --workflow --preset native).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/common.sh"
jdk=${LETRADO_JDK:-/usr/lib/jvm/java-17-openjdk-amd64}
launcher=/usr/share/java/junit-platform-console-standalone.jar
command="$root/build/native/letrado"
[ -x "$command" ] || { echo "$command is missing: build the native preset first" >&2; exit 1; }
[ -f "$launcher" ] || { echo "$launcher is missing: apt-get install junit5" >&2; exit 1; }

"$root/scripts/package-java.sh" >/dev/null
jar="$root/build/package/java/letrado-$(letrado_version).jar"
tests="$root/build/java/tests"
rm -rf "$tests"
mkdir -p "$tests"
"$jdk/bin/javac" -Xlint:all -Werror -encoding UTF-8 -cp "$jar:$launcher" -d "$tests" \
  $(find "$root/java/tests" -name '*.java' | sort)

log="$root/build/java/tests.log"
status=0
"$jdk/bin/java" -Dletrado.source="$root" -Dletrado.command="$command" -jar "$launcher" \
  --class-path "$tests:$jar" --scan-class-path --fail-if-no-tests --disable-banner \
  --details=summary --details-theme=ascii 2>&1 | tee "$log" || status=$?
# The launcher's summary is a box of "[ N tests successful ]" lines.
passed=$(sed -n 's/^\[ *\([0-9]*\) tests successful *\]$/\1/p' "$log")
failed=$(sed -n 's/^\[ *\([0-9]*\) tests failed *\]$/\1/p' "$log")
[ -n "$passed" ] && [ -n "$failed" ] || { passed=${passed:-0}; failed=$((${failed:-0} + 1)); }
[ "$status" -eq 0 ] || [ "$failed" -gt 0 ] || failed=1
echo "java: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$status" -eq 0 ]
