#!/usr/bin/env bash
# Builds php/modules/letrado.so with Debian's php8.2-dev: phpize, configure
# (which builds the library's static archive under build/static), make.
# (configure points gen_stub.php at Debian's php-parser, so that
# regenerating letrado_arginfo.h downloads nothing.)
set -euo pipefail
cd "$(dirname "$0")/../php"

# phpize's autoconf warns of its own obsolete macros: shown only on failure.
mkdir -p ../build
phpize >../build/phpize.log 2>&1 || { cat ../build/phpize.log >&2; exit 1; }
./configure --enable-letrado --enable-letrado-werror ${LETRADO_ARCHIVE:+--with-letrado-archive="$LETRADO_ARCHIVE"} >/dev/null
make -j6 >/dev/null
echo "$PWD/modules/letrado.so"
