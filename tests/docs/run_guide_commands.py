#!/usr/bin/env python3
"""Runs the shell commands of the guides as a reader pastes them.

A guide marks the blocks a POSIX shell runs with the info string of their
fence: ```sh clone runs from the root of a clone of the sources, after the
README's first command; ```sh zip runs from the root of the unpacked Windows
ZIP. Inside a block, lines that start with "#> " are what the command just
above them prints on standard output, and are checked; every other line is
run as it stands, and a block stops at the first command that fails. A
guide's blocks of one kind run in order in one shell, as a reader who
pastes them one after another would.

  run_guide_commands.py clone SOURCE WORK GUIDE...
      copies the sources (the files git knows, or the tree without build/)
      to WORK/clone and runs the README's first command there, which must
      end with the words of the README's first example; then runs each
      GUIDE's (named from the root of SOURCE) clone blocks in a shell of
      their own, starting at WORK/clone, with HOME a fresh folder (so that
      ~/.local is the test's own); and then its ```sh root blocks, which
      install for every user, as root in a mount namespace of their own
      where /usr/local is an empty tmpfs and /etc an overlay, so that the
      machine is left as it was (skipped, and said so, where that cannot be
      had)
  run_guide_commands.py zip ROOT GUIDE...
      runs each guide's zip blocks in ROOT
  run_guide_commands.py package SOURCE WORK [--ran COMMAND]... GUIDE...
      runs each GUIDE's ```sh package blocks, which make and use the
      packages, from the root of a copy of the sources at WORK/clone with
      HOME a fresh folder, after the caller has run the commands that make
      the packages in SOURCE: the files at the top of SOURCE/build/package/
      and the npm tarballs of SOURCE/build/wasm/ are copied into the copy's
      build/, as the package scripts and the wasm preset leave them there,
      and a step that is one of the COMMANDs (as the guide writes it) is
      said and not run again

Exits 1 when a command fails or prints other text than its "#> " lines, 2
when a guide has no block of the kind asked for.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^```(\S*)[ \t]*(.*)$")


def blocks(path, kind):
    """The lines of the ```sh KIND blocks of a Markdown file, in order, each
    with the number of its fence's line."""
    found = []
    inside = False
    with open(path, encoding="utf-8") as guide:
        for number, line in enumerate(guide, 1):
            line = line.rstrip("\n")
            match = FENCE.match(line)
            if not inside and match:
                inside = True
                wanted = match.group(1) == "sh" and kind in match.group(2).split()
                if wanted:
                    found.append((number, []))
            elif inside and line.startswith("```"):
                inside = False
            elif inside and wanted:
                found[-1][1].append(line)
    return found


def steps(lines):
    """(command, expected output or None) pairs: continued lines joined,
    each command followed by the "#> " lines under it."""
    result = []
    pending = ""
    for line in lines:
        if line.startswith("#> ") or line == "#>":
            if not result or result[-1][0] is None:
                raise ValueError('a "#>" line with no command above it')
            command, expected = result[-1]
            result[-1] = (command, (expected or []) + [line[3:]])
            continue
        if pending:
            line = pending + "\n" + line
            pending = ""
        if line.endswith("\\"):
            pending = line
            continue
        stripped = line.strip()
        if not stripped:
            continue
        if stripped.startswith("#"):
            result.append((None, None))  # a comment ends the output above
            continue
        result.append((line, None))
    if pending:
        raise ValueError("a command ends in a backslash")
    return [(command, expected) for command, expected in result if command]


def script(guide, kind, ran=()):
    """A bash script running the guide's blocks and checking their output;
    the commands in ran have been run already, and are only said."""
    found = blocks(guide, kind)
    if not found:
        return None
    out = ["set -euo pipefail",
           "expect() {",
           '  if [ "$1" != "$2" ]; then',
           '    printf "%s\\nprinted:\\n%s\\nnot:\\n%s\\n" "$3" "$1" "$2" >&2',
           "    exit 1",
           "  fi",
           "}"]
    for start, lines in found:
        for command, expected in steps(lines):
            where = "%s, block of line %d: %s" % (os.path.basename(guide), start, command)
            out.append("printf '+ %s\\n' " + quote(command) + " >&2")
            if command.strip() in ran:
                if expected is not None:
                    raise ValueError("%s: the output of a command run already is not checked" % where)
                out.append("echo '  (run already, from the root of the sources)' >&2")
            elif expected is None:
                # Its output is not part of what the guide shows.
                out.append("{ %s\n} >&2" % command)
            else:
                out.append("printed=$(%s\n)" % command)
                out.append("expect \"$printed\" %s %s" % (
                    quote("\n".join(expected)), quote(where)))
    return "\n".join(out) + "\n"


def quote(text):
    return "'" + text.replace("'", "'\\''") + "'"


def run(guides, kind, directory, environment, ran=()):
    failures = 0
    for guide in guides:
        text = script(guide, kind, ran)
        if text is None:
            print("%s has no ```sh %s block" % (guide, kind), file=sys.stderr)
            return 2
        print("=== %s (%s) ===" % (os.path.basename(guide), kind), file=sys.stderr, flush=True)
        result = subprocess.run(["bash", "-c", text], cwd=directory, env=environment)
        if result.returncode != 0:
            print("FAIL: the commands of %s stop with status %d" % (guide, result.returncode),
                  file=sys.stderr)
            failures += 1
        else:
            print("ok: every command of %s works as written" % guide, file=sys.stderr)
    return 1 if failures else 0


# Gives the commands a /usr/local and an /etc of their own, which vanish
# with the namespace.
PRIVATE_SYSTEM = """set -e
mount -t tmpfs tmpfs /usr/local
mount -t overlay overlay -o lowerdir=/etc,upperdir={0}/upper,workdir={0}/work /etc
"""


def run_as_root(guide, directory, environment):
    """Runs the guide's root blocks in a private /usr/local and /etc."""
    text = script(guide, "root")
    if text is None:
        return 0
    scratch = tempfile.mkdtemp()
    try:
        os.makedirs(os.path.join(scratch, "upper"))
        os.makedirs(os.path.join(scratch, "work"))
        prelude = PRIVATE_SYSTEM.format(scratch)
        if os.geteuid() != 0 or not shutil.which("unshare") or subprocess.run(
                ["unshare", "--mount", "bash", "-c", prelude + "true"],
                stderr=subprocess.DEVNULL).returncode != 0:
            print("skipped: the root commands of %s (no root, or no private mount "
                  "namespace here)" % guide, file=sys.stderr)
            return 0
        print("=== %s (root, in a private /usr/local and /etc) ===" % os.path.basename(guide),
              file=sys.stderr, flush=True)
        result = subprocess.run(["unshare", "--mount", "bash", "-c", prelude + text],
                                cwd=directory, env=environment)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if result.returncode != 0:
        print("FAIL: the root commands of %s stop with status %d" % (guide, result.returncode),
              file=sys.stderr)
        return 1
    print("ok: every root command of %s works as written" % guide, file=sys.stderr)
    return 0


def copy_sources(source, target):
    """The files of a fresh clone: what git knows, untracked files that are
    not ignored included; without git, the tree less build/."""
    if os.path.exists(target):
        shutil.rmtree(target)
    listed = subprocess.run(["git", "-C", source, "ls-files", "-co", "--exclude-standard", "-z"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if listed.returncode != 0:
        shutil.copytree(source, target, symlinks=True,
                        ignore=lambda folder, names: ["build", ".git"] if folder == source else [])
        return
    for name in listed.stdout.decode().split("\0"):
        if not name or not os.path.lexists(os.path.join(source, name)):
            continue
        os.makedirs(os.path.dirname(os.path.join(target, name)), exist_ok=True)
        shutil.copy2(os.path.join(source, name), os.path.join(target, name), follow_symlinks=False)


def copy_packages(source, clone):
    """Into the copy's build/, the packages the package scripts and the
    wasm preset made in the sources' build/."""
    for folder, wanted in (("package", lambda name: True),
                           ("wasm", lambda name: name.endswith(".tgz"))):
        made = os.path.join(source, "build", folder)
        names = [name for name in sorted(os.listdir(made)) if wanted(name)
                 and os.path.isfile(os.path.join(made, name))] if os.path.isdir(made) else []
        os.makedirs(os.path.join(clone, "build", folder), exist_ok=True)
        for name in names:
            shutil.copy2(os.path.join(made, name), os.path.join(clone, "build", folder, name))


def guide_environment():
    environment = dict(os.environ)
    # The machine's builds share four cores.
    environment.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", "4")
    # A pyenv's python3 on PATH finds its versions through HOME unless
    # told where they are; the guides' HOME is another.
    pyenv = os.path.expanduser("~/.pyenv")
    if "PYENV_ROOT" not in environment and os.path.isdir(pyenv):
        environment["PYENV_ROOT"] = pyenv
    return environment


def fresh_home(work, guide):
    """An empty HOME of the guide's own under WORK."""
    home = os.path.join(work, "home-" + os.path.splitext(os.path.basename(guide))[0])
    if os.path.exists(home):
        shutil.rmtree(home)
    os.makedirs(home)
    return home


def readme_first_command(readme):
    """The command of the first row of the README's set-up table."""
    with open(readme, encoding="utf-8") as text:
        for line in text:
            match = re.match(r"^\| [^|]+ \| `([^`]+)` \|$", line.rstrip("\n"))
            if match:
                return match.group(1)
    raise ValueError("%s has no table row with a command" % readme)


def readme_first_words(readme):
    """The words of the README's first example: "AMOUNT with 2 places  ->  WORDS"."""
    with open(readme, encoding="utf-8") as text:
        for line in text:
            match = re.match(r"^    \S+ with \d+ places  ->  (.+)$", line.rstrip("\n"))
            if match:
                return match.group(1)
    raise ValueError("%s has no example of the form 'AMOUNT with N places  ->  WORDS'" % readme)


def main(arguments):
    if len(arguments) >= 4 and arguments[0] == "clone":
        source, work = os.path.abspath(arguments[1]), os.path.abspath(arguments[2])
        clone = os.path.join(work, "clone")
        # The guides as the clone has them, named from the root of the sources.
        guides = [os.path.join(clone, guide) for guide in arguments[3:]]
        copy_sources(source, clone)
        environment = guide_environment()
        readme = os.path.join(clone, "README.md")
        first = readme_first_command(readme)
        print("=== README: %s ===" % first, file=sys.stderr, flush=True)
        result = subprocess.run(["bash", "-c", "set -eo pipefail; " + first], cwd=clone,
                                env=environment, stdout=subprocess.PIPE)
        printed = result.stdout.decode("utf-8", "replace").rstrip("\n").split("\n")[-1]
        sys.stderr.write(result.stdout.decode("utf-8", "replace"))
        if result.returncode != 0:
            print("FAIL: the README's first command fails", file=sys.stderr)
            return 1
        promised = readme_first_words(readme)
        if printed != promised:
            print("FAIL: the README's first command ends with\n%s\nnot the README's\n%s"
                  % (printed, promised), file=sys.stderr)
            return 1
        status = 0
        for guide in guides:
            environment["HOME"] = fresh_home(work, guide)
            status = max(status, run([guide], "clone", clone, environment))
            status = max(status, run_as_root(guide, clone, environment))
        return status
    if len(arguments) >= 4 and arguments[0] == "package":
        source, work = os.path.abspath(arguments[1]), os.path.abspath(arguments[2])
        ran, rest = set(), arguments[3:]
        while len(rest) >= 2 and rest[0] == "--ran":
            ran.add(rest[1])
            rest = rest[2:]
        if not rest:
            print(__doc__, file=sys.stderr)
            return 2
        clone = os.path.join(work, "clone")
        copy_sources(source, clone)
        copy_packages(source, clone)
        environment = guide_environment()
        # The package tools' own chatter and servers: no telemetry notice,
        # no audit or funding request to the registry, and no build server
        # left running after the commands.
        environment.update({
            "DOTNET_CLI_TELEMETRY_OPTOUT": "1", "DOTNET_NOLOGO": "1",
            "MSBUILDDISABLENODEREUSE": "1", "DOTNET_CLI_USE_MSBUILD_SERVER": "0",
            "UseSharedCompilation": "false",
            "npm_config_audit": "false", "npm_config_fund": "false",
            "npm_config_update_notifier": "false"})
        status = 0
        for guide in rest:
            environment["HOME"] = fresh_home(work, guide)
            status = max(status, run([os.path.join(clone, guide)], "package", clone,
                                     environment, ran))
        return status
    if len(arguments) >= 3 and arguments[0] == "zip":
        return run([os.path.abspath(guide) for guide in arguments[2:]], "zip",
                   arguments[1], dict(os.environ))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
