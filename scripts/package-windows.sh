#!/usr/bin/env bash
# Builds the 32-bit and 64-bit Windows DLLs and commands (presets win32 and
# win64, in build/package/), installs each into a staging prefix and packs
#
#   x86/letrado.dll  x86/letrado.lib  x86/libletrado.dll.a  x86/letrado.exe
#   x64/letrado.dll  x64/letrado.lib  x64/libletrado.dll.a  x64/letrado.exe
#   x86/ and x64/: letrado_money.dll, letrado_money.lib, libletrado_money.dll.a
#   include/letrado.h  include/letrado_conf.h  include/letrado_money.h
#   letrado.def  letrado_money.def
#   README.md  CHANGELOG.md  LICENSE  docs/ (the guides, as installed)
#
# into build/package/letrado-VERSION-windows.zip, VERSION being the
# project() version. Its README.md is README-windows-zip.md, written for the
# ZIP's users; docs/ holds the guides and their examples. Then checks the
# ZIP as a user would, from its contents alone
# (scripts/check-windows-package.sh). Needs mingw-w64 and Wine
# (scripts/install-deps.sh), and Free Pascal for the Pascal example.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/package
source scripts/common.sh

declare -A arch_of=([win32]=x86 [win64]=x64)
stage_libraries "$out" win32 win64

version=$(letrado_version)
name=letrado-$version-windows
layout=$out/$name
rm -rf "$layout" "$out/$name.zip"
mkdir -p "$layout/include"

for preset in win32 win64; do
  stage=$out/stage/$preset
  arch=${arch_of[$preset]}
  mkdir -p "$layout/$arch"
  cp "$stage/bin/letrado.dll" "$stage/bin/letrado.exe" \
     "$stage/lib/letrado.lib" "$stage/lib/libletrado.dll.a" "$layout/$arch/"
  cp "$stage/bin/letrado_money.dll" "$stage/lib/letrado_money.lib" \
     "$stage/lib/libletrado_money.dll.a" "$layout/$arch/"
done
cp "$out/stage/win32/include/letrado.h" "$out/stage/win32/include/letrado_conf.h" \
  "$out/stage/win32/include/letrado_money.h" "$layout/include/"
cp "$out/stage/win32/lib/letrado.def" "$out/stage/win32/lib/letrado_money.def" "$layout/"
cp README-windows-zip.md "$layout/README.md"
cp CHANGELOG.md LICENSE "$layout/"
# The guides and their examples, as cmake --install lays them down.
cp -R "$out/stage/win32/share/doc/letrado" "$layout/docs"

(cd "$layout" && cmake -E tar cf "../$name.zip" --format=zip -- \
  x86 x64 include letrado.def letrado_money.def README.md CHANGELOG.md LICENSE docs)
echo "packed $out/$name.zip"

LETRADO_WINEPREFIX=$out/win64/wineprefix \
  scripts/check-windows-package.sh "$out/$name.zip"
