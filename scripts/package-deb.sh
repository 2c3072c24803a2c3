#!/usr/bin/env bash
# Builds the Debian package build/package/letrado_VERSION_ARCH.deb: the
# libraries, their headers, letrado.pc, the CMake package, the command and
# its manual page, the guides and the licence as copyright, all under /usr
# (cmake/DebianPackage.cmake says what and why one package). Built like the
# Windows DLLs, optimised with asserts off, in build/package/deb, then
# packed by CPack and checked as a user would meet it
# (scripts/check-deb-package.sh: lintian, then the unpacked tree).
#
#   scripts/package-deb.sh
#
# Needs dpkg-dev (dpkg-shlibdeps) and lintian (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/package
build=$out/deb

# The changelog's date: the last commit's, so that the same sources give the
# same package.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi

cmake --preset native -B "$build" --fresh \
  -DLETRADO_TESTS=OFF -DLETRADO_DEBIAN_PACKAGE=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" >/dev/null
cmake --build "$build"

rm -f "$out"/letrado_*.deb
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
debs=("$out"/letrado_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single letrado_*.deb" >&2; exit 1; }
deb=${debs[0]}

echo "packed $deb"
scripts/check-deb-package.sh "$deb"
