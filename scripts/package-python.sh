#!/usr/bin/env bash
# Builds the Python wheels of letrado into build/package/:
#
#   letrado-VERSION-py3-none-linux_x86_64.whl   libletrado.so.1, libletrado_money.so.1
#   letrado-VERSION-py3-none-win32.whl          the 32-bit letrado.dll, letrado_money.dll
#   letrado-VERSION-py3-none-win_amd64.whl      the 64-bit ones
#
# each holding the package python/src/letrado with its libraries in
# letrado/lib/, and LICENSE. The libraries come from the native, win32 and
# win64 presets (scripts/stage-package-libraries.sh). The wheels are built by Debian's python3 with its own
# python3-build, python3-setuptools and python3-wheel, offline
# (python3 -m build --wheel --no-isolation).
#
# Then checks every wheel's contents (python/check_wheel.py: the file list,
# the tag, the licence, the version, each library's machine type), and
# installs the Linux wheel into a fresh venv of each python3 here (Debian's,
# and the first on PATH when that is another, such as pyenv's) with
# pip install --no-index and runs python/tests with pytest against it, and
# mypy on a program typed against it (python/tests/run-in-venvs.sh). The
# Windows wheels are checked by their contents only: there is no Windows
# Python here.
#
#   scripts/package-python.sh            build, check, test
#   scripts/package-python.sh --no-test  build and check only
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/package
python=/usr/bin/python3
run_tests=1
[ "${1:-}" = --no-test ] && run_tests=0

source scripts/common.sh
scripts/stage-package-libraries.sh

version=$(letrado_version)

# PLATFORM then the libraries' installed paths, each copied under the name
# the package loads it by.
declare -A libraries=(
  [linux_x86_64]="native/lib/libletrado.so.1 native/lib/libletrado_money.so.1"
  [win32]="win32/bin/letrado.dll win32/bin/letrado_money.dll"
  [win_amd64]="win64/bin/letrado.dll win64/bin/letrado_money.dll"
)
wheels=()
for platform in linux_x86_64 win32 win_amd64; do
  echo "=== wheel for $platform ==="
  project=$out/python/$platform
  rm -rf "$project"
  mkdir -p "$project"
  cp -R python/pyproject.toml python/setup.py python/README.md python/src "$project/"
  cp LICENSE "$project/"
  printf '__version__ = "%s"\n' "$version" >"$project/src/letrado/_version.py"
  mkdir "$project/src/letrado/lib"
  for library in ${libraries[$platform]}; do
    # -L: the real file under the soname, as a wheel holds no links.
    cp -L "$out/stage/$library" "$project/src/letrado/lib/"
  done
  wheel=$out/letrado-$version-py3-none-$platform.whl
  rm -f "$wheel"
  (cd "$project" && LETRADO_WHEEL_PLATFORM=$platform \
    "$python" -m build --wheel --no-isolation --outdir "$out" >"$project/build.log" 2>&1) ||
    { cat "$project/build.log" >&2; exit 1; }
  "$python" python/check_wheel.py "$wheel" "$platform" "$version" LICENSE
  wheels+=("$wheel")
done

if [ "$run_tests" = 1 ]; then
  python/tests/run-in-venvs.sh "$out/letrado-$version-py3-none-linux_x86_64.whl"
fi
printf 'made %s\n' "${wheels[@]}"
