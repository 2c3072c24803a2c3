#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the Windows builds
# need, when any is missing: the build's own (scripts/install-build-deps.sh)
# and the tests'. Run as root (or with sudo) on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  clang clang-format pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev libicu-dev
  libclang-rt-14-dev llvm lld valgrind
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  wine wine64 wine32:i386
  # The guides' C# and Pascal examples: mcs and Mono; the Free Pascal
  # compiler with its run-time units, and its sources, from which
  # scripts/fpc-windows.sh builds the Windows units (the fpc package would
  # add the IDE, GTK and multimedia units, which nothing here uses).
  mono-mcs mono-runtime fp-compiler fpc-source
  # The Python guide's example.
  python3
  # The Debian package: dpkg-shlibdeps for its dependencies, lintian to
  # check it; man (and groff) to render the manual page.
  dpkg-dev lintian man-db groff-base
  # The Python wheels (scripts/package-python.sh): built offline by
  # Debian's python3, tested in venvs with Debian's pytest, their hints
  # with mypy. The .NET SDK for the NuGet package is not a Debian package:
  # scripts/package-nuget.sh says when it is missing and skips.
  python3-build python3-setuptools python3-wheel python3-venv python3-pytest mypy
  # The WebAssembly build (emcc; Node runs its tests and npm packs it) and
  # the browser its page is tested in.
  emscripten nodejs chromium
  # The PHP extension (phpize and run-tests.php from php8.2-dev, the PHP
  # that runs it, SimpleXML for its guide's SUNAT example, and the parser
  # gen_stub.php needs for the arginfo) and
  # the PostgreSQL one (PGXS, and the server its tests start); make, which
  # both run and none of these packages pulls in.
  php8.2-dev php8.2-cli php8.2-xml php-parser postgresql-15 postgresql-server-dev-15 make
  # The MariaDB/MySQL loadable functions: the server's UDF headers, and the
  # server and client their tests start (without mariadb-server, whose
  # scripts would start a server of the machine's own).
  libmariadbd-dev mariadb-server-core mariadb-client
  # The JAR: Debian's OpenJDK 17, JUnit 5 (its console launcher runs the
  # tests offline), ICU4J, the peer of its benchmark, and Maven with the
  # plugins its pom.xml is built and installed with, offline.
  openjdk-17-jdk-headless junit5 libicu4j-java unzip
  maven maven-debian-helper libmaven-compiler-plugin-java libmaven-jar-plugin-java
  libmaven-install-plugin-java libmaven-resources-plugin-java libsurefire-java
)
# npm comes with NodeSource's nodejs; Debian's own nodejs needs its package.
command -v npm >/dev/null || packages+=(npm)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi

scripts/install-build-deps.sh "${packages[@]}"
