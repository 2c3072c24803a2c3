#!/usr/bin/env bash
# Checks a Windows ZIP of letrado the way a new user would meet it: unpacks
# it into an empty folder, checks the list of files and that every link in
# its Markdown files leads to a file of the ZIP, and for each of x86 and x64
# builds host programs from the ZIP's contents alone with mingw-w64 and runs
# them under Wine beside the ZIP's DLL, comparing their bytes with the
# expected ones: a host linked with each import library (libletrado.dll.a,
# then letrado.lib), the C snippet of the ZIP's README, and the README's
# program and the C, C++, money forms' C and (when Free Pascal is here)
# Pascal examples of docs/examples, built by the commands the README and the
# guides give for a POSIX shell, as they stand there (the C++ example's
# money form over the rows of tests/package/money_example_rows.txt, the
# money example's named form and the Pascal example's form on cheque
# lines). Runs
# the ZIP's command too, and a host of letrado_money.dll linked with each of
# its import libraries.
#
#   scripts/check-windows-package.sh build/package/letrado-VERSION-windows.zip
#
# LETRADO_WINEPREFIX names an initialised Wine prefix to run in (the Windows
# build folders have one); without it a fresh one is made.
set -euo pipefail
zip=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
consumer=$root/tests/package/consumer/consumer.c
expected=$root/tests/package/consumer_expected.cp1252.txt
snippet_expected=$root/tests/package/readme_snippet_expected.cp1252.txt
examples_expected=$root/tests/package/example_expected.utf8.txt
money_example_expected=$root/tests/package/money_example_expected.utf8.txt
money_example_rows=$root/tests/package/money_example_rows.txt
money_cheque_expected=$root/tests/package/money_example_cheque_expected.utf8.txt
example_amounts=(1234.56 -0.4 0.25 1000000 21021 123456.78)
money_consumer=$root/tests/package/money_consumer.c
money_expected=$root/tests/package/money_consumer_expected.txt

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unpacked=$work/zip
mkdir "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")

wine_run=$root/cmake/wine-run.sh
if [ -n "${LETRADO_WINEPREFIX:-}" ]; then
  export WINEPREFIX=$LETRADO_WINEPREFIX
else
  export WINEPREFIX=$work/wineprefix
  "$wine_run" --init
fi

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The files a user is promised, and nothing unexpected at the top.
for file in include/letrado.h include/letrado_conf.h letrado.def README.md CHANGELOG.md LICENSE \
    x86/letrado.dll x86/letrado.lib x86/libletrado.dll.a x86/letrado.exe \
    x64/letrado.dll x64/letrado.lib x64/libletrado.dll.a x64/letrado.exe \
    include/letrado_money.h letrado_money.def \
    x86/letrado_money.dll x86/letrado_money.lib x86/libletrado_money.dll.a \
    x64/letrado_money.dll x64/letrado_money.lib x64/libletrado_money.dll.a \
    docs/README.md docs/javascript.md docs/examples/spell_money.c; do
  [ -f "$unpacked/$file" ] || fail "the ZIP has no $file"
done
# The licence is the repository's own, word for word.
cmp -s "$unpacked/LICENSE" "$root/LICENSE" || fail "the ZIP's LICENSE is not the repository's"
top=$(cd "$unpacked" && ls -1 | tr '\n' ' ')
[ "$top" = "CHANGELOG.md LICENSE README.md docs include letrado.def letrado_money.def x64 x86 " ] \
  || fail "the ZIP's top level is: $top"

# Every relative link of every Markdown file must name a file of the ZIP.
while IFS= read -r page; do
  while IFS= read -r target; do
    case $target in http://* | https://* | mailto:* | '#'*) continue ;; esac
    [ -e "$(dirname "$page")/${target%%#*}" ] \
      || fail "${page#"$unpacked"/} links to $target, which the ZIP does not have"
  done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](//; s/)$//')
done < <(find "$unpacked" -name '*.md')

# The README's C snippet, as it stands there.
awk '/^```c$/ { inside = 1; next } /^```$/ { if (inside) exit } inside' \
  "$unpacked/README.md" > "$work/snippet.c"
[ -s "$work/snippet.c" ] || fail "the ZIP's README has no C snippet"

# Free Pascal's Windows units, when there is a Free Pascal to build them.
fpc_windows=
if command -v fpc >/dev/null && [ -d "/usr/share/fpcsrc/$(fpc -iV)" ]; then
  fpc_windows=$root/build/fpc-windows
  "$root/scripts/fpc-windows.sh" "$fpc_windows"
fi

# The commands the README and the guides give for a POSIX shell (their
# ```sh zip blocks), as they stand there, run from the ZIP's root: they
# build the README's program, saved as spell.c as the README says, and the
# examples, for both bitnesses. The Pascal guide's commands find Free
# Pascal for Windows in ~/fpc-windows, where its guide has
# scripts/fpc-windows.sh put it, and nothing else: no ~/.fpc.cfg.
cp "$work/snippet.c" "$unpacked/spell.c"
guides=(README.md docs/c-cpp.md)
command -v mcs >/dev/null && guides+=(docs/csharp.md)
guide_home=$work/home
mkdir -p "$guide_home"
if [ -n "$fpc_windows" ]; then
  guides+=(docs/delphi-freepascal.md)
  ln -s "$fpc_windows" "$guide_home/fpc-windows"
fi
if (cd "$unpacked" && HOME=$guide_home \
    python3 "$root/tests/docs/run_guide_commands.py" zip . "${guides[@]}"); then
  guides_built=yes
  echo "ok: the commands of ${guides[*]} build as written"
else
  guides_built=no
  fail "the commands of ${guides[*]} do not work as written"
fi

# Runs a program of the ZIP's $arch folder under Wine once for each row of
# the money forms' table (name | arguments | status | output | error; see
# the table) and checks its status, its output less CRs and, where the row
# says, its standard error.
run_money_rows() {
  local what=$1 program=$2 name arguments status output error got
  local -a words
  while IFS='|' read -r name arguments status output error; do
    case $name in '#'* | '') continue ;; esac
    name=$(trim "$name") status=$(trim "$status") output=$(trim "$output") error=$(trim "$error")
    read -r -a words <<<"$arguments"
    got=0
    (cd "$dir" && "$wine_run" "$program" "${words[@]}" </dev/null >"$work/out.txt" 2>"$work/err.txt") || got=$?
    if [ "$got" != "$status" ]; then
      fail "$arch: $what, row '$name': exit status $got, not $status"
    elif ! tr -d '\r' <"$work/out.txt" | cmp -s - <(if [ -n "$output" ]; then printf '%s\n' "$output"; fi); then
      fail "$arch: $what, row '$name' wrote '$(tr -d '\r' <"$work/out.txt")', not '$output'"
    elif [ -n "$error" ] && ! grep -qF -- "$error" "$work/err.txt"; then
      fail "$arch: $what, row '$name' said '$(cat "$work/err.txt")' on standard error, without '$error'"
    else
      echo "ok: $arch $what, row '$name'"
    fi
  done <"$money_example_rows"
}
trim() {
  local text=$1
  text=${text#"${text%%[! ]*}"}
  printf '%s' "${text%"${text##*[! ]}"}"
}

# Runs a program of the ZIP's $arch folder under Wine and compares what it
# writes, less CRs, with a file of expected bytes.
run_and_compare() {
  local what=$1 expected_file=$2 program=$3
  shift 3
  if ! (cd "$dir" && "$wine_run" "$program" "$@" > "$work/out.txt"); then
    fail "$arch: $what failed under Wine"
  elif tr -d '\r' < "$work/out.txt" | cmp -s - "$expected_file"; then
    echo "ok: $arch $what writes the expected bytes"
  else
    fail "$arch: $what wrote other bytes:"
    od -c "$work/out.txt" | head -20 >&2
  fi
}

for arch in x86 x64; do
  case $arch in
    x86) triplet=i686-w64-mingw32; machine=i386 ;;
    x64) triplet=x86_64-w64-mingw32; machine=AMD64 ;;
  esac
  dir=$unpacked/$arch
  for dll in letrado.dll letrado_money.dll; do
    [ "$(pe_machine "$dir/$dll")" = "$machine" ] || fail "$arch/$dll is not of machine $machine"
  done

  for import in libletrado.dll.a letrado.lib; do
    program=$dir/consumer-${import%%.*}.exe
    if ! $triplet-gcc -std=c89 -pedantic -Wall -Wextra -Werror -static-libgcc \
        -I "$unpacked/include" "$consumer" "$dir/$import" -o "$program"; then
      fail "$arch: the consumer does not build with $import"
      continue
    fi
    if ! (cd "$dir" && "$wine_run" "$program" > "$work/out.txt"); then
      fail "$arch: the consumer linked with $import failed under Wine"
    elif cmp -s "$work/out.txt" "$expected"; then
      echo "ok: $arch consumer linked with $import writes the expected bytes"
    else
      fail "$arch: the consumer linked with $import wrote other bytes:"
      od -c "$work/out.txt" | head -20 >&2
    fi
    rm -f "$program"
  done

  for import in libletrado_money.dll.a letrado_money.lib; do
    program=$dir/money-consumer-${import%%.*}.exe
    if ! $triplet-gcc -std=c89 -pedantic -Wall -Wextra -Werror -static-libgcc \
        -I "$unpacked/include" "$money_consumer" "$dir/$import" -o "$program"; then
      fail "$arch: the money consumer does not build with $import"
      continue
    fi
    run_and_compare "money consumer linked with $import" "$money_expected" "$program"
    rm -f "$program"
  done

  program=$dir/readme_snippet.exe
  if $triplet-gcc -std=c89 -pedantic -Wall -Wextra -Werror -static-libgcc \
      -I "$unpacked/include" "$work/snippet.c" "$dir/libletrado.dll.a" -o "$program"; then
    run_and_compare "README snippet" "$snippet_expected" "$program"
  else
    fail "$arch: the README's C snippet does not build"
  fi

  # What the guides' commands built, run beside the DLL.
  if [ "$guides_built" = yes ]; then
    run_and_compare "README's program" "$snippet_expected" ./spell.exe
    run_and_compare "C example" "$examples_expected" ./spell_amount.exe "${example_amounts[@]}"
    run_and_compare "C++ example" "$examples_expected" ./spell_amount_cpp.exe \
      "${example_amounts[@]}"
    run_money_rows "C++ example's money form" ./spell_amount_cpp.exe
    run_and_compare "money example" "$money_example_expected" ./spell_money.exe MXN 0.285 123456.78
    run_and_compare "money example's named form on cheque lines" "$money_cheque_expected" \
      ./spell_money.exe --upper --form sunat --cheque 30 40 2 PEN 118.50 2500000.05 21000
    if [ -n "$fpc_windows" ]; then
      run_and_compare "Pascal example" "$examples_expected" ./SpellAmount.exe \
        "${example_amounts[@]}"
      run_and_compare "Pascal example's form on cheque lines" "$money_cheque_expected" \
        ./SpellAmount.exe --currency PEN --upper --form '{words} con {cents}/100 {noun}' \
        --cheque 30 40 2 118.50 2500000.05 21000
    else
      echo "skipped: no Free Pascal with its sources here, the Pascal example is not built"
    fi
  fi

  first=$(head -n 1 "$expected")
  if ! got=$(cd "$dir" && "$wine_run" ./letrado.exe --encoding cp1252 123456.78 2 | tr -d '\r'); then
    fail "$arch/letrado.exe failed under Wine"
  elif [ "$got" = "$first" ]; then
    echo "ok: $arch/letrado.exe spells 123456.78"
  else
    fail "$arch/letrado.exe 123456.78 2 wrote '$got'"
  fi
  # The money form, from the letrado_money.dll beside it.
  money_want=$(printf 'un mill\363n de pesos 00/100 M.N.')
  if ! got=$(cd "$dir" && "$wine_run" ./letrado.exe --encoding cp1252 --currency MXN 1000000 \
      | tr -d '\r'); then
    fail "$arch/letrado.exe --currency MXN failed under Wine"
  elif [ "$got" = "$money_want" ]; then
    echo "ok: $arch/letrado.exe spells 1000000 in pesos"
  else
    fail "$arch/letrado.exe --currency MXN 1000000 wrote '$got'"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of $zip failed" >&2
  exit 1
fi
echo "all checks of $zip passed"
