#!/usr/bin/env bash
# Makes the NuGet package build/package/Letrado.VERSION.nupkg and tests it:
#
#   1. builds the native libraries (scripts/stage-package-libraries.sh) and
#      lays them out per runtime in build/package/nuget/native/:
#      win-x86 and win-x64 (letrado.dll, letrado_money.dll), linux-x64
#      (libletrado.so, libletrado_money.so);
#   2. runs the xunit tests of the wrapper (dotnet/Letrado.Tests) with
#      dotnet test, against the Linux libraries: once with its net8.0
#      build (LibraryImport), once with its netstandard2.0 one (DllImport);
#   3. packs dotnet/Letrado with dotnet pack and checks the package's
#      contents: the wrapper for both targets with its XML docs, each
#      native library with its machine type, build/Letrado.targets,
#      LICENSE (byte for byte), the README and the MIT expression; and the
#      symbols package beside it, with the PDB of each target;
#   4. installs it from build/package/ as a local feed, by PackageReference,
#      into the guide's example (dotnet/SpellAmount, whose nuget.config
#      names that feed), which it runs with dotnet run and compares with
#      the expected output;
#   5. publishes that example with -r win-x86 and -r win-x64 and checks
#      that each output folder holds the letrado.dll and letrado_money.dll
#      of its machine type (i386, AMD64): running them needs Windows;
#   6. evaluates build/Letrado.targets as a .NET Framework project would
#      (x86, x64, AnyCPU) and checks which DLLs it copies, and where; then
#      builds a .NET Framework 4.8 program with the package for each and
#      checks the DLLs in its output by their machine type.
#
# The .NET SDK is not a Debian package: without dotnet on PATH this says
# that it skipped everything and why, and exits 0. Packages come from
# /opt/nuget/packages when that folder is there, else from the NuGet
# registry, into build/package/nuget/packages.
#
#   scripts/package-nuget.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/package
nuget=$out/nuget

if ! command -v dotnet >/dev/null 2>&1; then
  echo "SKIPPED: the NuGet package (Letrado.nupkg) and its tests: dotnet, the .NET SDK, is not" \
       "on this machine, and it is not a Debian package that scripts/install-deps.sh could install."
  exit 0
fi
export DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1
# No build or compiler server left running after the script: CI waits for
# the output of everything the test command started.
export MSBUILDDISABLENODEREUSE=1 DOTNET_CLI_USE_MSBUILD_SERVER=0 UseSharedCompilation=false
export NUGET_PACKAGES=$nuget/packages

source scripts/common.sh
scripts/stage-package-libraries.sh
version=$(letrado_version)
declare -A machine_of=([win-x86]=i386 [win-x64]=AMD64)

echo "=== native libraries per runtime ==="
rm -rf "$nuget/native"
mkdir -p "$nuget/native/win-x86" "$nuget/native/win-x64" "$nuget/native/linux-x64"
cp "$out/stage/win32/bin/letrado.dll" "$out/stage/win32/bin/letrado_money.dll" "$nuget/native/win-x86/"
cp "$out/stage/win64/bin/letrado.dll" "$out/stage/win64/bin/letrado_money.dll" "$nuget/native/win-x64/"
# Under the name .NET looks for ("letrado" is libletrado.so), the real file.
cp -L "$out/stage/native/lib/libletrado.so.1" "$nuget/native/linux-x64/libletrado.so"
cp -L "$out/stage/native/lib/libletrado_money.so.1" "$nuget/native/linux-x64/libletrado_money.so"

# The sources of the wrapper and its tests: the machine's folder of NuGet
# packages when there is one, and the registry.
write_config() {
  {
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo '<configuration><packageSources><clear />'
    [ -d /opt/nuget/packages ] && echo '<add key="machine" value="/opt/nuget/packages" />'
    echo '<add key="nuget.org" value="https://api.nuget.org/v3/index.json" protocolVersion="3" />'
    echo '</packageSources></configuration>'
  } >"$1"
}
mkdir -p "$nuget"
write_config "$nuget/NuGet.Config"
native=-p:LetradoNativeDir=$nuget/native/

echo "=== xunit tests of the wrapper ==="
dotnet restore dotnet/Letrado.Tests --configfile "$nuget/NuGet.Config" "$native" -v quiet
dotnet test dotnet/Letrado.Tests --no-restore "$native" -v quiet
echo "=== the same against the netstandard2.0 build ==="
dotnet test dotnet/Letrado.Tests --no-restore "$native" -p:LetradoTarget=netstandard2.0 -v quiet

echo "=== dotnet pack ==="
nupkg=$out/Letrado.$version.nupkg
snupkg=$out/Letrado.$version.snupkg
rm -f "$nupkg" "$snupkg"
dotnet pack dotnet/Letrado -c Release --no-restore -o "$out" "$native" -v quiet
python3 - "$nupkg" "$version" LICENSE "$snupkg" <<'EOF'
import re, struct, sys, zipfile
nupkg, version, license_path, snupkg = sys.argv[1:]
expected = {
    "Letrado.nuspec", "LICENSE", "README.md", "build/Letrado.targets",
    "lib/netstandard2.0/Letrado.Net.dll", "lib/netstandard2.0/Letrado.Net.xml",
    "lib/net8.0/Letrado.Net.dll", "lib/net8.0/Letrado.Net.xml",
    "runtimes/win-x86/native/letrado.dll", "runtimes/win-x86/native/letrado_money.dll",
    "runtimes/win-x64/native/letrado.dll", "runtimes/win-x64/native/letrado_money.dll",
    "runtimes/linux-x64/native/libletrado.so", "runtimes/linux-x64/native/libletrado_money.so",
}
faults = []
with zipfile.ZipFile(nupkg) as package:
    names = {n for n in package.namelist()
             if not n.startswith(("_rels/", "package/")) and n != "[Content_Types].xml"}
    faults += ["missing: " + n for n in sorted(expected - names)]
    faults += ["not expected: " + n for n in sorted(names - expected)]
    if package.read("LICENSE") != open(license_path, "rb").read():
        faults.append("LICENSE differs from the repository's")
    nuspec = package.read("Letrado.nuspec").decode()
    for needed in ("<version>%s</version>" % version, '<license type="expression">MIT</license>',
                   "<readme>README.md</readme>", 'targetFramework=".NETStandard2.0"',
                   'targetFramework="net8.0"'):
        if needed not in nuspec:
            faults.append("the nuspec lacks " + needed)
    for name in sorted(expected & names):
        data = package.read(name)
        runtime = name.split("/")[1] if name.startswith("runtimes/") else None
        if runtime == "linux-x64":
            if data[:4] != b"\x7fELF" or struct.unpack_from("<H", data, 18)[0] != 62:
                faults.append(name + " is not an x86-64 ELF library")
try:
    with zipfile.ZipFile(snupkg) as symbols:
        pdbs = {n for n in symbols.namelist() if n.endswith(".pdb")}
    for target in ("netstandard2.0", "net8.0"):
        if "lib/%s/Letrado.Net.pdb" % target not in pdbs:
            faults.append("the symbols package lacks lib/%s/Letrado.Net.pdb" % target)
except FileNotFoundError:
    faults.append("no symbols package " + snupkg)
for fault in faults:
    print("%s: %s" % (nupkg, fault), file=sys.stderr)
print("checked %s: %d files, and its symbols package" % (nupkg, len(names)))
sys.exit(1 if faults else 0)
EOF
# Each Windows library in the package is of its runtime's machine.
rm -rf "$nuget/unpacked"
python3 -m zipfile -e "$nupkg" "$nuget/unpacked"
for rid in win-x86 win-x64; do
  for dll in letrado.dll letrado_money.dll; do
    machine=$(pe_machine "$nuget/unpacked/runtimes/$rid/native/$dll")
    [ "$machine" = "${machine_of[$rid]}" ] ||
      { echo "$nupkg: runtimes/$rid/native/$dll is of machine $machine" >&2; exit 1; }
  done
done

echo "=== the guide's example, by PackageReference from the local feed ==="
# In its place, as the guide runs it: its nuget.config takes Letrado from
# ../../build/package alone. The packages folder forgets any Letrado it
# held, since NuGet would take a cached copy of the same version over the
# new package.
consumer=$root/dotnet/SpellAmount
rm -rf "$consumer/bin" "$consumer/obj" "$NUGET_PACKAGES/letrado"
pin=-p:LetradoVersion=$version
dotnet restore "$consumer" "$pin" -v quiet
failures=0
# NAME EXPECTED_FILE EXPECTED_STATUS STDERR_PATTERN ARGS...: the errors,
# joined into one line, must match the pattern, or be none for ''.
expect_output() {
  local name=$1 expected=$2 want_status=$3 pattern=$4 status=0
  shift 4
  dotnet run --project "$consumer" --no-restore "$pin" -- "$@" >"$nuget/run.out" 2>"$nuget/run.err" || status=$?
  local errors
  errors=$(tr '\n' ' ' <"$nuget/run.err")
  if ! cmp -s "$expected" "$nuget/run.out" || [ "$status" != "$want_status" ] ||
     { [ -z "$pattern" ] && [ -n "$errors" ]; } ||
     { [ -n "$pattern" ] && ! grep -Eq -- "$pattern" <<<"$errors"; }; then
    echo "FAILED: $name: status $status (want $want_status); output, then errors:" >&2
    diff "$expected" "$nuget/run.out" >&2 || true
    cat "$nuget/run.err" >&2
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}
expect_output "amounts" tests/package/example_expected.utf8.txt 0 '' \
  1234.56 -0.4 0.25 1000000 21021 123456.78
expect_output "rejects" tests/package/example_rejects_expected.utf8.txt 1 \
  'not an amount: abc .*letrado gave no text for 1e40: .+ \(too-large\)' 1234.56 abc 1e40 0.25
printf 'ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.\n' >"$nuget/money.txt"
expect_output "money, exactly" "$nuget/money.txt" 1 'letrado gave no text for 1,5: .+ \(malformed-amount\)' \
  --currency MXN 123456.78 1,5
printf 'CIENTO DIECIOCHO CON 50/100 SOLES\n' >"$nuget/form.txt"
expect_output "a named form" "$nuget/form.txt" 0 '' --currency PEN --upper --form sunat 118.50
printf 'MIL DOSCIENTOS TREINTA Y *****\nCUATRO PESOS 56/100 M.N. ***************\n' >"$nuget/cheque.txt"
expect_output "cheque lines" "$nuget/cheque.txt" 1 'letrado gave no text for 1234567.89: .+ \(cheque-too-many-lines\)' \
  --currency MXN --upper --width 40 --first-width 30 --lines 2 1234.56 1234567.89

echo "=== published for Windows: the DLLs of each machine ==="
for rid in win-x86 win-x64; do
  dotnet publish "$consumer" -c Release -r "$rid" --self-contained false "$pin" \
    -o "$nuget/publish-$rid" -v quiet
  for dll in letrado.dll letrado_money.dll; do
    file=$nuget/publish-$rid/$dll
    machine=$(pe_machine "$file")
    if [ "$machine" = "${machine_of[$rid]}" ] && [ -f "$nuget/publish-$rid/SpellAmount.exe" ]; then
      echo "ok: $rid: $dll of machine $machine beside SpellAmount.exe"
    else
      echo "FAILED: $rid: $file is of machine $machine (want ${machine_of[$rid]}), or SpellAmount.exe is missing" >&2
      failures=$((failures + 1))
    fi
  done
done

echo "=== build/Letrado.targets in .NET Framework projects ==="
extracted=$NUGET_PACKAGES/letrado/$version
probe=$nuget/targets-probe.proj
cat >"$probe" <<EOF
<Project>
  <Import Project="$extracted/build/Letrado.targets" />
  <Target Name="Build" />
</Project>
EOF
check_targets() { # NAME WANTED_LINKS PROPERTIES...
  local name=$1 wanted=$2 got
  shift 2
  # Each item's link, the runtime its file is of (runtimes/RID/native/) and
  # "(WRONG)" when the file is not of that runtime's machine or is not copied.
  got=$(dotnet msbuild "$probe" -getItem:None "$@" | python3 -c '
import json, os, sys
for item in json.load(sys.stdin).get("Items", {}).get("None", []):
    link = item["Link"].replace(os.sep, "/").replace(chr(92), "/")
    print("\t".join((link, item["FullPath"], item.get("CopyToOutputDirectory", ""))))
' | while IFS=$'\t' read -r link path copy; do
    runtime=$(basename "$(dirname "$(dirname "$path")")")
    wrong="(WRONG)"
    [ "$(pe_machine "$path")" = "${machine_of[$runtime]:-}" ] && [ "$copy" = PreserveNewest ] && wrong=
    echo "$link<-$runtime$wrong"
  done | sort | tr '\n' ' ')
  if [ "$got" = "$wanted" ]; then
    echo "ok: $name: ${got:-nothing}"
  else
    echo "FAILED: $name: copies '$got', want '$wanted'" >&2
    failures=$((failures + 1))
  fi
}
fx=-p:TargetFrameworkIdentifier=.NETFramework
check_targets "x86 program" "letrado.dll<-win-x86 letrado_money.dll<-win-x86 " "$fx" -p:PlatformTarget=x86
check_targets "x64 program" "letrado.dll<-win-x64 letrado_money.dll<-win-x64 " "$fx" -p:PlatformTarget=x64
check_targets "AnyCPU program" \
  "x64/letrado.dll<-win-x64 x64/letrado_money.dll<-win-x64 x86/letrado.dll<-win-x86 x86/letrado_money.dll<-win-x86 " \
  "$fx" -p:PlatformTarget=AnyCPU
check_targets "with a RuntimeIdentifier (NuGet's runtimes/ serves it)" "" "$fx" -p:PlatformTarget=x86 -p:RuntimeIdentifier=win-x86
check_targets ".NET program (runtimes/ serves it)" "" -p:TargetFrameworkIdentifier=.NETCoreApp -p:PlatformTarget=x64

echo "=== a .NET Framework 4.8 program built with the package ==="
# What packages.config projects import too, build/Letrado.targets, here
# through PackageReference in an SDK-style net48 project (its reference
# assemblies come from NuGet, so it builds here; running it needs Windows).
framework=$nuget/framework-host
rm -rf "$framework"
mkdir -p "$framework"
sed "s|../../build/package|$out|" dotnet/SpellAmount/nuget.config >"$framework/nuget.config"
printf '%s\n' '<Project Sdk="Microsoft.NET.Sdk">' \
  '  <PropertyGroup><OutputType>Exe</OutputType><TargetFramework>net48</TargetFramework></PropertyGroup>' \
  "  <ItemGroup><PackageReference Include=\"Letrado\" Version=\"$version\" /></ItemGroup>" \
  '</Project>' >"$framework/FrameworkHost.csproj"
printf '%s\n' 'static class Program {' \
  '  static void Main() { System.Console.WriteLine(Letrado.Speller.SpellMoney(1234.56m, "MXN")); }' \
  '}' >"$framework/Program.cs"
declare -A framework_wants=(
  [x86]="Letrado.Net.dll=i386 letrado.dll=i386 letrado_money.dll=i386"
  [x64]="Letrado.Net.dll=i386 letrado.dll=AMD64 letrado_money.dll=AMD64"
  [AnyCPU]="Letrado.Net.dll=i386 x64/letrado.dll=AMD64 x64/letrado_money.dll=AMD64 x86/letrado.dll=i386 x86/letrado_money.dll=i386"
)
for platform in x86 x64 AnyCPU; do
  rm -rf "$framework/bin" "$framework/obj"
  if ! dotnet build "$framework" -c Release -p:PlatformTarget=$platform -v quiet >"$nuget/framework.log" 2>&1; then
    cat "$nuget/framework.log" >&2
    echo "FAILED: net48 $platform: the build failed" >&2
    failures=$((failures + 1))
    continue
  fi
  # Each DLL of the output with its PE machine (the managed one is i386).
  got=$(cd "$framework/bin/Release/net48" &&
    find . -name '*.dll' | sed 's|^\./||' | LC_ALL=C sort |
    while read -r path; do printf '%s=%s ' "$path" "$(pe_machine "$path")"; done)
  if [ "$got" = "${framework_wants[$platform]} " ]; then
    echo "ok: net48 $platform: $got"
  else
    echo "FAILED: net48 $platform: the output holds '$got', want '${framework_wants[$platform]}'" >&2
    failures=$((failures + 1))
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the NuGet package failed" >&2
  exit 1
fi
echo "made $nupkg"
