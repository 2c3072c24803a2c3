#!/usr/bin/env bash
# Builds the PHP extension (scripts/build-php-extension.sh) and runs its
# .phpt tests with PHP's run-tests.php against the built module. Prints
# "php: N passed, N failed" at the end; exits 1 when any failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build-php-extension.sh" >/dev/null
cd "$root/php"

# The module, and SimpleXML from PHP's own extension directory, which the
# guide's SUNAT example takes (make test alone loads only the module).
extensions="-d extension=$PWD/modules/letrado.so -d extension=$(php-config --extension-dir)/simplexml.so"
status=0
NO_INTERACTION=1 TEST_PHP_ARGS="-q --show-diff" make test PHP_TEST_SHARED_EXTENSIONS="$extensions" \
  >"$root/build/php-tests.log" 2>&1 || status=$?
# The failed tests' names and diffs, then run-tests' summary.
sed -n '/^FAIL\|^SKIP\|^BORK\|^=\{10,\}$/,$p' "$root/build/php-tests.log" | grep -v '^$' | head -400 || true
passed=$(sed -n 's/^Tests passed *: *\([0-9]*\).*/\1/p' "$root/build/php-tests.log")
failed=$(sed -n 's/^Tests failed *: *\([0-9]*\).*/\1/p' "$root/build/php-tests.log")
borked=$(sed -n 's/^Tests borked *: *\([0-9]*\).*/\1/p' "$root/build/php-tests.log")
# A test skipped (an extension it needs missing) checked nothing: a failure.
skipped=$(sed -n 's/^Tests skipped *: *\([0-9]*\).*/\1/p' "$root/build/php-tests.log")
failed=$(( ${failed:-0} + ${borked:-0} + ${skipped:-0} ))
# No summary at all (a build or start-up failure) is a failure too.
if [ -z "$passed" ] || { [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; }; then
  tail -40 "$root/build/php-tests.log"
  failed=$((failed + 1))
fi
echo "php: ${passed:-0} passed, $failed failed"
[ "$failed" -eq 0 ]
