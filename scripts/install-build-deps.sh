#!/usr/bin/env bash
# Installs, when any is missing, the Debian packages that building the
# library and the command needs (a C and C++ compiler, CMake, Ninja), and
# any further packages named on the command line. Runs apt-get as root, or
# through sudo for another user. Debian 12.
#
#   scripts/install-build-deps.sh                  what the build needs
#   scripts/install-build-deps.sh valgrind wine    that, and these too
set -euo pipefail

packages=(g++ cmake ninja-build "$@")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
