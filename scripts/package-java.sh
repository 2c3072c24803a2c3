#!/usr/bin/env bash
# Builds the JAR: the classes of java/src/main/java (Java 8 bytecode, by
# Debian's OpenJDK 17 with --release 8) and the native library letrado_jni
# for linux-x86_64 (natively) and windows-x86 and windows-x86_64 (mingw-w64),
# each with the library linked in, inside the JAR at
# /letrado/native/<os>-<arch>/. Makes build/package/java/letrado-<version>.jar,
# its sources JAR letrado-<version>-sources.jar and a copy of java/pom.xml;
# the natives stay in build/java/natives/ too, where `mvn install` in java/
# takes them from.
#
# Checks each native from the file alone: the Linux one needs no
# libletrado*.so and exports only its natives; each DLL is of its machine,
# imports only KERNEL32 and msvcrt, and exports every native method of
# letrado.Native undecorated, which in the 32-bit one were compiled as
# __stdcall (decorated _Name@N in the object).
#
#   scripts/package-java.sh
set -euo pipefail
. "$(dirname "$0")/common.sh"
root=$letrado_root
version=$(letrado_version)
jdk=${LETRADO_JDK:-/usr/lib/jvm/java-17-openjdk-amd64}
work="$root/build/java"
out="$root/build/package/java"
rm -rf "$work/classes" "$work/natives" "$out"
mkdir -p "$work/classes" "$work/natives" "$out"

# The natives, each in a build folder of its own.
declare -A toolchain=([linux-x86_64]="" [windows-x86]=cmake/toolchain-i686-w64-mingw32.cmake
  [windows-x86_64]=cmake/toolchain-x86_64-w64-mingw32.cmake)
declare -A file=([linux-x86_64]=libletrado_jni.so [windows-x86]=letrado_jni.dll
  [windows-x86_64]=letrado_jni.dll)
for platform in linux-x86_64 windows-x86 windows-x86_64; do
  build="$work/native-$platform"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLETRADO_WERROR=ON \
    -DLETRADO_CLI=OFF -DLETRADO_TESTS=OFF -DLETRADO_INSTALL=OFF -DLETRADO_JAVA=ON \
    -DLETRADO_JNI_INCLUDE="$jdk/include" \
    ${toolchain[$platform]:+--toolchain "$root/${toolchain[$platform]}"} >/dev/null
  cmake --build "$build" --target letrado_jni -j6 >/dev/null
  mkdir -p "$work/natives/letrado/native/$platform"
  cp "$build/${file[$platform]}" "$work/natives/letrado/native/$platform/"
done
cp -r "$work/natives/letrado" "$work/classes/"

"$jdk/bin/javac" --release 8 -Xlint:all -Xlint:-options -Werror -encoding UTF-8 \
  -d "$work/classes" $(find "$root/java/src/main/java" -name '*.java' | sort)

# The natives the class declares, which every library must export.
natives=$("$jdk/bin/javap" -p -cp "$work/classes" letrado.Native |
  sed -n 's/.* native .* \([a-zA-Z]*\)(.*/Java_letrado_Native_\1/p' | sort)
[ -n "$natives" ] || { echo "letrado.Native declares no native method" >&2; exit 1; }
wanted=$(printf '%s\nJNI_OnLoad\n' "$natives" | sort)
fail() { echo "$*" >&2; exit 1; }
linux="$work/classes/letrado/native/linux-x86_64/libletrado_jni.so"
! ldd "$linux" | grep -q letrado || fail "$linux needs a letrado library"
[ "$(nm -D --defined-only "$linux" | awk '{print $3}' | sort)" = "$wanted" ] ||
  fail "$linux does not export exactly the natives: $(nm -D --defined-only "$linux")"
for platform in windows-x86 windows-x86_64; do
  dll="$work/classes/letrado/native/$platform/letrado_jni.dll"
  triplet=$([ "$platform" = windows-x86 ] && echo i686 || echo x86_64)-w64-mingw32
  machine=$(pe_machine "$dll")
  [ "$machine" = "$([ "$platform" = windows-x86 ] && echo i386 || echo AMD64)" ] ||
    fail "$dll is built for $machine"
  dump=$("$triplet-objdump" -p "$dll")
  imports=$(echo "$dump" | sed -n 's/^\tDLL Name: //p' | sort | tr '\n' ' ')
  [ "$imports" = "KERNEL32.dll msvcrt.dll " ] || fail "$dll imports $imports"
  exports=$(echo "$dump" | sed -n 's/^\t\[ *[0-9]*\] \([A-Za-z_0-9@]*\)$/\1/p' | sort)
  [ "$exports" = "$wanted" ] || fail "$dll exports $(echo $exports), not $(echo $wanted)"
done
object="$work/native-windows-x86/java/CMakeFiles/letrado_jni.dir/native/letrado_jni.c.obj"
decorated=$(i686-w64-mingw32-nm "$object" | sed -n 's/.* T _\(Java_[A-Za-z_]*\)@[0-9]*$/\1/p' | sort)
[ "$decorated" = "$natives" ] || fail "the 32-bit natives are not all __stdcall: $decorated"
echo "natives: linux-x86_64, windows-x86 and windows-x86_64 export $(echo "$wanted" | wc -l) names"

jar="$out/letrado-$version.jar"
printf 'Automatic-Module-Name: letrado\nImplementation-Title: letrado\nImplementation-Version: %s\n' \
  "$version" >"$work/manifest.txt"
"$jdk/bin/jar" --create --file "$jar" --manifest "$work/manifest.txt" -C "$work/classes" .
"$jdk/bin/jar" --create --file "$out/letrado-$version-sources.jar" -C "$root/java/src/main/java" .
grep -q "^  <version>$version</version>$" "$root/java/pom.xml" ||
  fail "java/pom.xml does not give letrado.h's version $version"
cp "$root/java/pom.xml" "$out/pom.xml"
(cd "$out" && ls -1)
