#!/usr/bin/env bash
# Builds the JAR (scripts/package-java.sh) and runs its JUnit 5 tests
# (java/tests/) with the console launcher of Debian's junit5 package, on
# Debian's OpenJDK 17, offline: the texts, the refusals and the shared
# tables of bad input, the library's lists, 8 threads, a corpus against the
# letrado command, the loading of the natives, and docs/java.md's examples,
# under -Xcheck:jni;
# then java/pom.xml with Maven, offline, against Debian's plugins, and the
# Windows natives called under Wine.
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
"$jdk/bin/java" -Xcheck:jni -Dletrado.source="$root" -Dletrado.command="$command" -jar "$launcher" \
  --class-path "$tests:$jar" --scan-class-path --fail-if-no-tests --disable-banner \
  --details=summary --details-theme=ascii 2>&1 | tee "$log" || status=$?
# The launcher's summary is a box of "[ N tests successful ]" lines.
passed=$(sed -n 's/^\[ *\([0-9]*\) tests successful *\]$/\1/p' "$log")
failed=$(sed -n 's/^\[ *\([0-9]*\) tests failed *\]$/\1/p' "$log")
[ -n "$passed" ] && [ -n "$failed" ] || { passed=${passed:-0}; failed=$((${failed:-0} + 1)); }
[ "$status" -eq 0 ] || [ "$failed" -gt 0 ] || failed=1
# -Xcheck:jni checks every JNI call the natives make, and says what it finds.
if grep -a -q "WARNING in native method\|FATAL ERROR in native method" "$log"; then
  echo "FAIL: the JVM's JNI checks warn of the natives" >&2
  failed=$((failed + 1))
fi

# java/pom.xml with Maven, offline, against Debian's repository of plugins
# (a file: mirror of /usr/share/maven-repo) into a local repository of the
# test's own: `mvn install` of a copy of java/, whose JAR must hold the
# classes and the three natives and spell with them; and the guide's
# install:install-file of the packaged JAR, which must arrive unchanged.
maven="$root/build/java/maven"
rm -rf "$maven"
mkdir -p "$maven/build/java" "$maven/repository"
cp -r "$root/java" "$maven/java"
cp -r "$root/build/java/natives" "$maven/build/java/natives"
cat >"$maven/settings.xml" <<XML
<settings>
  <localRepository>$maven/repository</localRepository>
  <offline>true</offline>
  <mirrors>
    <mirror><id>debian</id><mirrorOf>*</mirrorOf><url>file:///usr/share/maven-repo</url></mirror>
  </mirrors>
</settings>
XML
mvn_run() { JAVA_HOME="$jdk" mvn -q -s "$maven/settings.xml" -Daether.offline.protocols=file "$@"; }
installed="$maven/repository/io/github/letrado/letrado/$(letrado_version)/letrado-$(letrado_version).jar"
check() {
  local what=$1
  shift
  if "$@" >"$maven/check.log" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $what" >&2
    cat "$maven/check.log" >&2
  fi
}
maven_built() {
  (cd "$maven/java" && mvn_run install) &&
    for entry in letrado/Letrado.class letrado/native/linux-x86_64/libletrado_jni.so \
      letrado/native/windows-x86/letrado_jni.dll letrado/native/windows-x86_64/letrado_jni.dll; do
      unzip -l "$installed" "$entry" >/dev/null || { echo "no $entry in $installed"; return 1; }
    done &&
    [ "$("$jdk/bin/java" -cp "$installed:$tests" letrado.LoaderTest)" = "veintiún euros 00/100" ]
}
check "mvn install of java/pom.xml" maven_built
maven_file() {
  rm -rf "$maven/repository/io" &&
    mvn_run install:install-file -Dfile="$jar" -DpomFile="$root/java/pom.xml" &&
    cmp "$jar" "$installed"
}
check "mvn install:install-file of the packaged JAR" maven_file

# The Windows natives, called under Wine as a JVM calls them (no JVM runs
# there): java/native/windows/check_natives.c, built for each machine with
# our jni_md.h, loads the JAR's DLL and calls its natives through pointers
# of the JNI convention, a thousand times each.
wine_dir="$root/build/java/wine"
rm -rf "$wine_dir/checks"
mkdir -p "$wine_dir/checks"
export WINEPREFIX="$wine_dir/prefix"
windows_natives() {
  local platform=$1 triplet=$2 folder="$wine_dir/checks/$1"
  mkdir -p "$folder"
  cp "$root/build/java/natives/letrado/native/$platform/letrado_jni.dll" "$folder/"
  "$triplet-gcc" -std=c99 -O2 -Wall -Wextra -Werror -I"$jdk/include" \
    -I"$root/java/native/windows" -o "$folder/check_natives.exe" \
    "$root/java/native/windows/check_natives.c" &&
    (cd "$folder" && "$root/cmake/wine-run.sh" check_natives.exe letrado_jni.dll)
}
if command -v wine >/dev/null 2>&1; then
  [ -d "$WINEPREFIX" ] || "$root/cmake/wine-run.sh" --init
  check "the windows-x86 natives under Wine" windows_natives windows-x86 i686-w64-mingw32
  check "the windows-x86_64 natives under Wine" windows_natives windows-x86_64 x86_64-w64-mingw32
else
  echo "FAIL: wine is missing (scripts/install-deps.sh installs it)" >&2
  failed=$((failed + 2))
fi
echo "java: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$status" -eq 0 ]
