# Sourced by the scripts that make and check the packages: what they all
# need, written once.
#
#   letrado_version       prints the version include/letrado.h declares
#                         (LETRADO_VERSION), the one source of it
#   pe_machine FILE       prints the machine a PE image (a DLL or .exe) is
#                         built for: i386, AMD64, or its number in hex;
#                         "none" for a file that is no PE image
#   stage_libraries OUT PRESET...
#                         builds each preset without its tests in OUT/PRESET
#                         and installs it stripped into OUT/stage/PRESET
#
# Example: source scripts/common.sh; pe_machine build/win64/letrado.dll
#          prints AMD64.
letrado_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

letrado_version() {
  local version
  version=$(sed -n 's/^#define LETRADO_VERSION "\([0-9][0-9.]*\)"$/\1/p' \
    "$letrado_root/include/letrado.h")
  if [ -z "$version" ]; then
    echo "no LETRADO_VERSION in $letrado_root/include/letrado.h" >&2
    return 1
  fi
  echo "$version"
}

# The image's "MZ", the offset of its PE header at 0x3C, "PE\0\0" there and
# the machine in the two bytes after it, all little-endian.
pe_machine() {
  local file=$1 header machine
  if [ "$(head -c 2 "$file" 2>/dev/null)" != MZ ]; then
    echo none
    return
  fi
  header=$(od -An -tu4 -j 60 -N 4 "$file" | tr -d ' ')
  if [ -z "$header" ] || [ "$(od -An -c -j "$header" -N 4 "$file" | tr -d ' ')" != 'PE\0\0' ]; then
    echo none
    return
  fi
  machine=$(od -An -tx2 -j $((header + 4)) -N 2 "$file" | tr -d ' ')
  case $machine in
    014c) echo i386 ;;
    8664) echo AMD64 ;;
    *) echo "$machine" ;;
  esac
}

stage_libraries() {
  local out=$1 preset
  shift
  for preset in "$@"; do
    echo "=== $preset libraries ==="
    (cd "$letrado_root" && cmake --preset "$preset" -B "$out/$preset" -DLETRADO_TESTS=OFF >/dev/null)
    cmake --build "$out/$preset"
    rm -rf "$out/stage/$preset"
    cmake --install "$out/$preset" --prefix "$out/stage/$preset" --strip >/dev/null
  done
}
