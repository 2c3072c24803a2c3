#!/usr/bin/env bash
# Builds the PHP extension and puts what a server needs into
# build/package/php/: letrado.so (the library linked in), letrado.ini, and
# letrado.php, the stub IDEs and static analysers read (php/ide-stub.php).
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
php -n -d extension="$out/letrado.so" "$root/php/ide-stub.php" >"$out/letrado.php"

"$root/scripts/check-extension-module.sh" "$out/letrado.so"
words=$(php -n -d extension="$out/letrado.so" -r 'echo letrado_spell_money("1234.56", "MXN", LETRADO_UPPER);')
[ "$words" = "MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N." ] || {
  echo "the packaged module gave: $words" >&2
  exit 1
}
php -n -l "$out/letrado.php" >/dev/null
echo "$out: letrado.so letrado.ini letrado.php"
