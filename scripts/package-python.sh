#!/usr/bin/env bash
# Builds the Python packages of letrado into build/package/:
#
#   letrado-VERSION-py3-none-manylinux_2_17_x86_64.whl   libletrado.so.1, libletrado_money.so.1
#   letrado-VERSION.tar.gz                               the sdist: the package and the
#                                                        library's sources, built on install
# and, with --windows (which needs mingw-w64):
#   letrado-VERSION-py3-none-win32.whl          the 32-bit letrado.dll, letrado_money.dll
#   letrado-VERSION-py3-none-win_amd64.whl      the 64-bit ones
#
# Each wheel holds the package python/src/letrado with its libraries in
# letrado/lib/, and LICENSE. The libraries come from the native (and win32
# and win64) presets (scripts/stage-package-libraries.sh). The sdist holds
# the package and, in native/, the sources the libraries are built from
# (CMakeLists.txt, cmake/, include/, src/), which python/setup.py builds
# with CMake when a wheel is made from it. Everything is built by Debian's
# python3 with its own python3-build, python3-setuptools and python3-wheel,
# offline (python3 -m build --no-isolation).
#
# Then checks every wheel's contents (python/check_wheel.py: the file list,
# the tag, the licence, the version, each library's machine type), makes a
# wheel from the sdist as pip does (which builds the library from its
# sources) and checks it too, and installs the Linux wheel and the one made
# from the sdist into a fresh venv of each python3 here (Debian's, and the
# first on PATH when that is another, such as pyenv's) with
# pip install --no-index, and runs python/tests with pytest against each,
# and mypy on a program typed against it (python/tests/run-in-venvs.sh).
# The Windows wheels are checked by their contents only: there is no
# Windows Python here.
#
#   scripts/package-python.sh                      build, check, test
#   scripts/package-python.sh --windows            the Windows wheels too
#   scripts/package-python.sh --no-test [--windows]  build and check only
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/package
python=/usr/bin/python3
run_tests=1
platforms=(manylinux_2_17_x86_64)
presets=(native)
for argument in "$@"; do
  case $argument in
    --no-test) run_tests=0 ;;
    --windows) platforms+=(win32 win_amd64) presets+=(win32 win64) ;;
    *) echo "usage: $0 [--no-test] [--windows]" >&2; exit 2 ;;
  esac
done

source scripts/common.sh
scripts/stage-package-libraries.sh "${presets[@]}"

version=$(letrado_version)

# PLATFORM then the libraries' installed paths, each copied under the name
# the package loads it by.
declare -A libraries=(
  [manylinux_2_17_x86_64]="native/lib/libletrado.so.1 native/lib/libletrado_money.so.1"
  [win32]="win32/bin/letrado.dll win32/bin/letrado_money.dll"
  [win_amd64]="win64/bin/letrado.dll win64/bin/letrado_money.dll"
)

# A copy of python/ to build from, with the version and the licence.
stage() {  # folder
  rm -rf "$1"
  mkdir -p "$1"
  cp -R python/pyproject.toml python/setup.py python/MANIFEST.in python/README.md python/src "$1/"
  find "$1/src" -name __pycache__ -prune -exec rm -rf {} +
  cp LICENSE "$1/"
  printf '__version__ = "%s"\n' "$version" >"$1/src/letrado/_version.py"
}

build() {  # folder, what (--wheel or --sdist), then the environment's assignments
  local folder=$1 what=$2
  shift 2
  (cd "$folder" && env "$@" "$python" -m build "$what" --no-isolation --outdir "$out" \
    >"$folder/build.log" 2>&1) || { cat "$folder/build.log" >&2; exit 1; }
}

wheels=()
for platform in "${platforms[@]}"; do
  echo "=== wheel for $platform ==="
  project=$out/python/$platform
  stage "$project"
  mkdir "$project/src/letrado/lib"
  for library in ${libraries[$platform]}; do
    # -L: the real file under the soname, as a wheel holds no links.
    cp -L "$out/stage/$library" "$project/src/letrado/lib/"
  done
  wheel=$out/letrado-$version-py3-none-$platform.whl
  rm -f "$wheel"
  build "$project" --wheel LETRADO_WHEEL_PLATFORM="$platform"
  "$python" python/check_wheel.py "$wheel" "$platform" "$version" LICENSE
  wheels+=("$wheel")
done

echo "=== sdist ==="
project=$out/python/sdist
stage "$project"
mkdir "$project/native"
cp -R CMakeLists.txt cmake include src LICENSE "$project/native/"
sdist=$out/letrado-$version.tar.gz
rm -f "$sdist"
build "$project" --sdist
"$python" python/check_sdist.py "$sdist" "$version" "$project/native"
wheels+=("$sdist")

# The wheel pip makes from the sdist for this machine, in a folder of its
# own: built from the sources alone, tagged linux_x86_64.
echo "=== wheel made from the sdist ==="
from_sdist=$out/python/from-sdist
rm -rf "$from_sdist"
mkdir -p "$from_sdist/unpacked"
tar -xzf "$sdist" -C "$from_sdist/unpacked"
(cd "$from_sdist/unpacked/letrado-$version" &&
  "$python" -m build --wheel --no-isolation --outdir "$from_sdist" >"$from_sdist/build.log" 2>&1) ||
  { cat "$from_sdist/build.log" >&2; exit 1; }
sdist_wheel=$from_sdist/letrado-$version-py3-none-linux_x86_64.whl
"$python" python/check_wheel.py "$sdist_wheel" linux_x86_64 "$version" LICENSE

if [ "$run_tests" = 1 ]; then
  python/tests/run-in-venvs.sh "$out/letrado-$version-py3-none-manylinux_2_17_x86_64.whl"
  echo "=== the wheel made from the sdist ==="
  python/tests/run-in-venvs.sh "$sdist_wheel"
fi
printf 'made %s\n' "${wheels[@]}"
