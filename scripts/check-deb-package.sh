#!/usr/bin/env bash
# Checks a Debian package of letrado the way a user of it would meet it.
# Without installing it: lintian must report no error, and it must have no
# maintainer scripts (dpkg's ldconfig trigger serves); unpacked with
# dpkg-deb -x into an empty folder, it must hold every file it promises and
# the licence word for word as its copyright, its .pc files must name /usr
# plainly; the unpacked command must spell an amount with the unpacked
# library; a host built by CMake with the unpacked CMake package must write
# the expected bytes; and the unpacked manual page must render without a
# warning. Then installed with `apt install ./letrado_*.deb` in a throwaway
# root (a private mount namespace in which /usr, /etc and /var are overlays
# that vanish with it): a host built with `pkg-config --cflags --libs
# letrado`, and the guides' money example with letrado_money's flags, must
# write the expected bytes with the installed libraries, found through the
# loader's cache; and after `apt remove letrado` none of the package's files
# and folders, nor its libraries in the loader's cache, may be left.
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
dpkg-deb --control "$deb" "$work/control"
scripts=$(cd "$work/control" && ls preinst postinst prerm postrm 2>/dev/null || true)
if [ -z "$scripts" ] && grep -qx "activate-noawait ldconfig" "$work/control/triggers"; then
  echo "ok: no maintainer scripts; dpkg's ldconfig trigger updates the loader's cache"
else
  fail "the package has maintainer scripts ($scripts) or no ldconfig trigger"
fi

unpacked=$work/root
dpkg-deb -x "$deb" "$unpacked"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
lib=$unpacked/usr/lib/$multiarch
doc=$unpacked/usr/share/doc/letrado

before=$failures
for file in usr/bin/letrado usr/include/letrado.h usr/include/letrado_conf.h \
    usr/include/letrado_money.h \
    "usr/lib/$multiarch/libletrado.so" "usr/lib/$multiarch/libletrado.so.1" \
    "usr/lib/$multiarch/libletrado_money.so" "usr/lib/$multiarch/libletrado_money.so.1" \
    "usr/lib/$multiarch/pkgconfig/letrado.pc" \
    "usr/lib/$multiarch/cmake/letrado/letradoConfig.cmake" \
    usr/share/man/man1/letrado.1.gz \
    usr/share/doc/letrado/copyright usr/share/doc/letrado/changelog.gz \
    usr/share/doc/letrado/README.md usr/share/doc/letrado/c-cpp.md \
    usr/share/doc/letrado/javascript.md \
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

# The .pc files name /usr as it is, so that pkg-config prints plain paths.
before=$failures
for pc in letrado letrado_money; do
  for variable in libdir includedir; do
    got=$(PKG_CONFIG_PATH=$lib/pkgconfig pkg-config --variable=$variable $pc)
    case $variable in
      libdir) want=/usr/lib/$multiarch ;;
      includedir) want=/usr/include ;;
    esac
    [ "$got" = "$want" ] || fail "$pc.pc gives $variable $got, not $want"
  done
done
[ "$failures" -eq "$before" ] && echo "ok: letrado.pc and letrado_money.pc name /usr plainly"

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

# Installed, used and removed in a throwaway root.
if [ "$(id -u)" -ne 0 ] || ! unshare --mount true 2>/dev/null; then
  echo "skipped: apt install and remove (needs root and a private mount namespace)"
else
  dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' |
    grep -v '^$' >"$work/paths"
  host_status=$(dpkg-query -W -f='${db:Status-Status}' letrado 2>/dev/null || true)
  mkdir -p "$work/overlay"
  if unshare --mount env DEB="$deb" WORK="$work" ROOT="$root" bash -c '
      set -euo pipefail
      for dir in usr etc var; do
        mkdir -p "$WORK/overlay/$dir/upper" "$WORK/overlay/$dir/work"
        mount -t overlay overlay \
          -o lowerdir=/$dir,upperdir=$WORK/overlay/$dir/upper,workdir=$WORK/overlay/$dir/work /$dir
      done
      # The paths of the package that the system had before (its folders).
      while read -r path; do
        if [ -e "$path" ]; then echo "$path"; fi
      done <"$WORK/paths" >"$WORK/before"
      # As the README has it, from the package'"'"'s folder.
      echo "+ apt install ./$(basename "$DEB")" >&2
      (cd "$(dirname "$DEB")" && DEBIAN_FRONTEND=noninteractive apt install -y -q "./$(basename "$DEB")") \
        >"$WORK/apt.log" 2>&1 || { cat "$WORK/apt.log" >&2; exit 1; }
      cd "$WORK"
      flags=$(pkg-config --cflags --libs letrado_money)
      case "$flags" in *..*) echo "FAIL: pkg-config gives $flags" >&2; exit 1 ;; esac
      cc -std=c89 -pedantic -Wall -Wextra -Werror "$ROOT/tests/package/consumer/consumer.c" \
        $(pkg-config --cflags --libs letrado) -o consumer-pc
      ./consumer-pc >out.txt
      cmp -s out.txt "$ROOT/tests/package/consumer_expected.cp1252.txt" ||
        { echo "FAIL: the installed pkg-config host wrote other bytes" >&2; exit 1; }
      echo "ok: installed, a host built with pkg-config --cflags --libs letrado writes the expected bytes"
      cc -std=c89 -pedantic -Wall -Wextra -Werror /usr/share/doc/letrado/examples/spell_money.c \
        $(pkg-config --cflags --libs letrado_money) -o spell_money
      got=$(./spell_money MXN 0.285 1000000 | tr "\n" "|")
      [ "$got" = "cero pesos 29/100 M.N.|un millón de pesos 00/100 M.N.|" ] ||
        { echo "FAIL: the installed money example wrote $got" >&2; exit 1; }
      echo "ok: installed, the money example built with letrado_money.pc spells in pesos"
      echo "+ apt remove letrado" >&2
      DEBIAN_FRONTEND=noninteractive apt remove -y -q letrado >>"$WORK/apt.log" 2>&1 ||
        { cat "$WORK/apt.log" >&2; exit 1; }
      left=$(while read -r path; do
          if { [ -e "$path" ] || [ -L "$path" ]; } && ! grep -qxF "$path" "$WORK/before"; then
            echo "$path"
          fi
        done <"$WORK/paths")
      [ -z "$left" ] || { echo "FAIL: apt remove left $left" >&2; exit 1; }
      ! ldconfig -p | grep -q libletrado ||
        { echo "FAIL: the loader cache still lists libletrado after apt remove" >&2; exit 1; }
      [ "$(dpkg-query -W -f="\${db:Status-Status}" letrado 2>/dev/null || echo not-installed)" = not-installed ] ||
        { echo "FAIL: dpkg still knows letrado after apt remove" >&2; exit 1; }
      echo "ok: after apt remove no file or folder of the package, nor its libraries in the loader cache, is left"
    '; then
    :
  else
    fail "apt install, use and remove in a throwaway root"
  fi
  [ "$(dpkg-query -W -f='${db:Status-Status}' letrado 2>/dev/null || true)" = "$host_status" ] ||
    fail "the machine's own dpkg database changed"
  [ -e /usr/include/letrado_money.h ] && [ "$host_status" != installed ] &&
    fail "the machine has /usr/include/letrado_money.h after the test"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of $deb failed" >&2
  exit 1
fi
echo "all checks of $deb passed"
