#!/usr/bin/env bash
# The guides' commands that make and use the packages (their ```sh package
# blocks), pasted as they stand from the root of a copy of the sources, each
# guide with a HOME of its own: run after scripts/package-python.sh,
# scripts/package-nuget.sh and the wasm preset have made the packages here,
# whose files the copy's build/ gets instead of making them again.
#
#   tests/docs/run-package-guides.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

guides=(docs/python.md)
ran=(--ran scripts/package-python.sh)
if command -v dotnet >/dev/null 2>&1; then
  guides+=(docs/csharp.md)
  ran+=(--ran scripts/package-nuget.sh)
else
  echo "SKIPPED: the NuGet commands of docs/csharp.md: dotnet, the .NET SDK, is not on this" \
       "machine, and it is not a Debian package that scripts/install-deps.sh could install."
fi
guides+=(docs/javascript.md)
ran+=(--ran 'cmake --workflow --preset wasm')

python3 tests/docs/run_guide_commands.py package . build/package-guides "${ran[@]}" "${guides[@]}"
