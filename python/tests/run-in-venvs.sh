#!/usr/bin/env bash
# Installs a Linux wheel of letrado into a fresh venv of each python3 on the
# machine (Debian's /usr/bin/python3, and the python3 first on PATH when it
# is another interpreter, such as pyenv's) with pip install --no-index, and
# runs the tests beside this script with pytest in each, from an empty
# folder, with neither LETRADO_LIBRARY nor LD_LIBRARY_PATH set: the package
# must find its own libraries.
#
#   python/tests/run-in-venvs.sh build/package/letrado-VERSION-py3-none-manylinux_2_17_x86_64.whl
#
# No package index is reachable, so pytest is Debian's (python3-pytest):
# each venv reads Debian's dist-packages through a .pth file, after its own
# site-packages, so that letrado can only come from the wheel.
set -euo pipefail
wheel=$(realpath "$1")
tests=$(cd "$(dirname "$0")" && pwd)

pytest_dir=$(/usr/bin/python3 -c 'import os, pytest; print(os.path.dirname(os.path.dirname(pytest.__file__)))') || {
  echo "pytest is missing for /usr/bin/python3 (Debian's python3-pytest): scripts/install-deps.sh installs it" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

interpreters=(/usr/bin/python3)
first=$(command -v python3 || true)
if [ -n "$first" ]; then
  # A shim (pyenv's) is not the interpreter: ask it for its own.
  first_real=$("$first" -c 'import os, sys; print(os.path.realpath(sys.executable))' || true)
  debian_real=$(/usr/bin/python3 -c 'import os, sys; print(os.path.realpath(sys.executable))')
  if [ -n "$first_real" ] && [ "$first_real" != "$debian_real" ]; then
    interpreters+=("$first_real")
  fi
fi

# The hints as a typed program sees them, in the first venv: one program
# that uses them must pass mypy --strict, one that misuses them must get an
# error on each line marked "# error" and nowhere else.
check_hints() {
  local venv=$1 report expected got
  if ! command -v mypy >/dev/null; then
    echo "mypy is missing (Debian's mypy): scripts/install-deps.sh installs it" >&2
    return 1
  fi
  (cd "$work" && mypy --strict --no-incremental --python-executable "$venv/bin/python" \
    "$tests/typing/uses_the_hints.py") || return 1
  report=$(cd "$work" && mypy --strict --no-incremental --python-executable "$venv/bin/python" \
    "$tests/typing/misuses_the_hints.py" || true)
  expected=$(grep -n '# error' "$tests/typing/misuses_the_hints.py" | cut -d: -f1 | sort -n | tr '\n' ' ')
  got=$(sed -n 's/^[^:]*misuses_the_hints.py:\([0-9]*\): error:.*/\1/p' <<<"$report" | sort -nu | tr '\n' ' ')
  if [ "$got" != "$expected" ]; then
    echo "mypy reported errors on lines '$got' of misuses_the_hints.py, not on '$expected':" >&2
    echo "$report" >&2
    return 1
  fi
  echo "mypy: the hints pass uses_the_hints.py and catch lines $expected of misuses_the_hints.py"
}

status=0
n=0
for interpreter in "${interpreters[@]}"; do
  n=$((n + 1))
  venv=$work/venv$n
  echo "=== wheel in a venv of $interpreter ($("$interpreter" --version 2>&1)) ==="
  "$interpreter" -m venv "$venv"
  site=$("$venv/bin/python" -c 'import sysconfig; print(sysconfig.get_paths()["purelib"])')
  echo "$pytest_dir" >"$site/zz-debian-pytest.pth"
  "$venv/bin/python" -m pip install --no-index --disable-pip-version-check --quiet "$wheel"
  mkdir "$work/run$n"
  (cd "$work/run$n" &&
    env -u LETRADO_LIBRARY -u LD_LIBRARY_PATH -u PYTHONPATH \
      "$venv/bin/python" -m pytest -q -p no:cacheprovider "$tests") || status=1
  if [ "$n" = 1 ]; then
    check_hints "$venv" || status=1
  fi
done
exit $status
