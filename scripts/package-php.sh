#!/usr/bin/env bash
# Builds the PHP extension and puts what a server needs into
# build/package/php/: letrado.so (the library linked in) and letrado.ini.
# Then checks the package from its contents alone: the module needs no
# libletrado*.so, exports none of the library's symbols, and a PHP that
# loads it from there spells an amount.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
module=$("$root/scripts/build-php-extension.sh")
out="$root/build/package/php"
rm -rf "$out"
mkdir -p "$out"
cp "$module" "$out/letrado.so"
printf '%s\n' '; The letrado extension: amounts of money in Spanish words.' \
  '; Copy letrado.so into the directory `php-config --extension-dir` names,' \
  '; and this file into PHP'"'"'s conf.d (on Debian, phpenmod letrado after' \
  '; copying it to /etc/php/8.2/mods-available/).' \
  'extension=letrado' >"$out/letrado.ini"

if ldd "$out/letrado.so" | grep -q letrado; then
  echo "letrado.so needs a letrado library:" >&2
  ldd "$out/letrado.so" >&2
  exit 1
fi
if nm -D --defined-only "$out/letrado.so" | grep -E ' (SpellMoney|TranslateNumberToWords|Global[A-Z]|Letrado[A-Z])'; then
  echo "letrado.so exports the library's symbols" >&2
  exit 1
fi
words=$(php -n -d extension="$out/letrado.so" -r 'echo letrado_spell_money("1234.56", "MXN", LETRADO_UPPER);')
[ "$words" = "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N." ] || {
  echo "the packaged module gave: $words" >&2
  exit 1
}
echo "$out: letrado.so letrado.ini"
