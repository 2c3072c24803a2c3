#!/usr/bin/env bash
# Checks a Debian package of letrado the way a user of it would meet it,
# without installing it: lintian must report no error; unpacked with
# dpkg-deb -x into an empty folder, it must hold every file it promises and
# the licence word for word as its copyright; the unpacked command must
# spell an amount with the unpacked library; a host built with the flags of
# the unpacked letrado.pc, and one built by CMake with the unpacked CMake
# package, must write the expected bytes, and the guides' money example
# spell in pesos with the unpacked money library; and the unpacked manual
# page must render without a warning.
#
#   scripts/check-deb-package.sh build/package/letrado_VERSION_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
consumer_dir=$root/tests/package/consumer
expected=$root/tests/package/consumer_expected.cp1252.txt

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Errors fail the check; warnings are shown.
if lintian --fail-on error --tag-display-limit 0 "$deb"; then
  echo "ok: lintian reports no error"
else
  fail "lintian reports errors"
fi

unpacked=$work/root
dpkg-deb -x "$deb" "$unpacked"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
lib=$unpacked/usr/lib/$multiarch
doc=$unpacked/usr/share/doc/letrado

before=$failures
for file in usr/bin/letrado usr/include/letrado.h usr/include/letrado_money.h \
    "usr/lib/$multiarch/libletrado.so" "usr/lib/$multiarch/libletrado.so.1" \
    "usr/lib/$multiarch/libletrado_money.so" "usr/lib/$multiarch/libletrado_money.so.1" \
    "usr/lib/$multiarch/pkgconfig/letrado.pc" \
    "usr/lib/$multiarch/cmake/letrado/letradoConfig.cmake" \
    usr/share/man/man1/letrado.1.gz \
    usr/share/doc/letrado/copyright usr/share/doc/letrado/changelog.gz \
    usr/share/doc/letrado/README.md usr/share/doc/letrado/c-cpp.md \
    usr/share/doc/letrado/examples/spell_amount.c usr/share/doc/letrado/examples/spell_money.c; do
  [ -e "$unpacked/$file" ] || fail "the package has no /$file"
done
cmp -s "$doc/copyright" "$root/LICENSE" || fail "its copyright is not the repository's LICENSE"
[ "$failures" -eq "$before" ] && echo "ok: the files are there, and the copyright is the LICENSE"

# The command finds the library of its own tree ($ORIGIN), not another.
before=$failures
got=$("$unpacked/usr/bin/letrado" 123456.78 2) || fail "the unpacked command failed"
[ "$got" = "ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100" ] \
  || fail "the unpacked command wrote '$got'"
loaded=$(LD_DEBUG=libs "$unpacked/usr/bin/letrado" 1 2>&1 >/dev/null \
  | sed -n 's/.*calling init: \(.*libletrado\.so.*\)$/\1/p' | head -n 1)
[ "$(realpath "$loaded")" = "$(realpath "$lib/libletrado.so.1")" ] \
  || fail "the unpacked command loaded '$loaded', not the package's library"
[ "$failures" -eq "$before" ] &&
  echo "ok: the unpacked command spells 123456.78 with the package's library"

# A host built with the package's pkg-config flags, run on its library.
export PKG_CONFIG_PATH=$lib/pkgconfig
if flags=$(pkg-config --cflags --libs letrado) &&
    cc -std=c89 -pedantic -Wall -Wextra -Werror "$consumer_dir/consumer.c" $flags \
      -o "$work/consumer-pc"; then
  if LD_LIBRARY_PATH=$lib "$work/consumer-pc" > "$work/out.txt" && cmp -s "$work/out.txt" "$expected"; then
    echo "ok: a host built with the package's letrado.pc writes the expected bytes"
  else
    fail "the pkg-config host wrote other bytes"
  fi
else
  fail "no host builds with the package's letrado.pc"
fi

# The money forms' example of the package's guides, built with the same
# flags and the money library.
if cc -std=c89 -pedantic -Wall -Wextra -Werror "$doc/examples/spell_money.c" $flags -lletrado_money \
    -o "$work/spell_money"; then
  got=$(LD_LIBRARY_PATH=$lib "$work/spell_money" MXN 0.285 1000000 | tr '\n' '|') || true
  if [ "$got" = "cero pesos 29/100 M.N.|un millón de pesos 00/100 M.N.|" ]; then
    echo "ok: the package's money example, built with its letrado.pc, spells in pesos"
  else
    fail "the package's money example wrote '$got'"
  fi
else
  fail "the package's money example does not build with its letrado.pc and -lletrado_money"
fi

# A host built by CMake with the package's find_package(letrado).
if cmake -S "$consumer_dir" -B "$work/consumer-cmake" -DCMAKE_PREFIX_PATH="$unpacked/usr" \
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF > "$work/cmake.log" &&
    cmake --build "$work/consumer-cmake" >> "$work/cmake.log"; then
  if LD_LIBRARY_PATH=$lib "$work/consumer-cmake/letrado_consumer" > "$work/out.txt" &&
      cmp -s "$work/out.txt" "$expected"; then
    echo "ok: a host built with the package's CMake files writes the expected bytes"
  else
    fail "the CMake host wrote other bytes"
  fi
  grep -qx "letrado_DIR:PATH=$lib/cmake/letrado" "$work/consumer-cmake/CMakeCache.txt" \
    || fail "the CMake host found letrado elsewhere than in the package"
else
  cat "$work/cmake.log" >&2
  fail "no host builds with the package's CMake files"
fi

# The manual page renders, with no warning from man or groff.
if warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$unpacked/usr/share/man/man1/letrado.1.gz" \
      2>&1 >/dev/null) && [ -z "$warnings" ]; then
  echo "ok: the manual page renders without warnings"
else
  fail "the manual page renders with: $warnings"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of $deb failed" >&2
  exit 1
fi
echo "all checks of $deb passed"
