#!/usr/bin/env bash
# Builds php/modules/letrado.so with Debian's php8.2-dev: phpize, configure
# (which builds the library's static archive under build/static), make.
# gen_stub.php, which regenerates letrado_arginfo.h when the stub is newer,
# would download a PHP parser: it is pointed at Debian's php-parser instead.
set -euo pipefail
cd "$(dirname "$0")/../php"

phpize >/dev/null
parser_version=$(sed -n 's/^ *\$version = "\([0-9.]*\)";$/\1/p' build/gen_stub.php)
mkdir -p "build/PHP-Parser-$parser_version/lib"
ln -sfn /usr/share/php/PhpParser "build/PHP-Parser-$parser_version/lib/PhpParser"

./configure --enable-letrado ${LETRADO_ARCHIVE:+--with-letrado-archive="$LETRADO_ARCHIVE"} >/dev/null
make -j6 >/dev/null
echo "$PWD/modules/letrado.so"
