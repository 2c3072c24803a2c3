"""Checks a letrado sdist by its contents alone:

    python3 python/check_sdist.py SDIST VERSION NATIVE

- it holds the package's modules, setup.py, pyproject.toml, LICENSE, and in
  native/ exactly the files of the folder NATIVE (the library's sources as
  staged), byte for byte;
- it holds no built library (.so, .dll, .a, .lib, .o) and no lib/ folder
  in the package, so that a wheel made from it is built from the sources;
- PKG-INFO names letrado VERSION.

Prints one line for each fault and exits 1 when there is any.
"""
import os
import sys
import tarfile

MODULES = ["__init__.py", "_errors.py", "_header.py", "_native.py", "_version.py", "py.typed"]
BUILT = (".so", ".dll", ".a", ".lib", ".o", ".obj")


def main(sdist, version, native):
    root = "letrado-%s/" % version
    faults = []
    with tarfile.open(sdist) as archive:
        members = {m.name: m for m in archive.getmembers() if m.isfile()}
        needed = ["setup.py", "pyproject.toml", "LICENSE", "PKG-INFO"]
        needed += ["src/letrado/" + name for name in MODULES]
        for name in needed:
            if root + name not in members:
                faults.append("missing: " + name)
        staged = {}
        for folder, _, files in os.walk(native):
            for file_name in files:
                path = os.path.join(folder, file_name)
                staged["native/" + os.path.relpath(path, native).replace(os.sep, "/")] = path
        held = {name[len(root):] for name in members if name.startswith(root + "native/")}
        for name in sorted(set(staged) - held):
            faults.append("native source missing: " + name)
        for name in sorted(held - set(staged)):
            faults.append("not a staged source: " + name)
        for name in sorted(set(staged) & held):
            with open(staged[name], "rb") as source:
                if archive.extractfile(members[root + name]).read() != source.read():
                    faults.append("differs from the staged source: " + name)
        for name in sorted(members):
            if name.endswith(BUILT) or ".so." in name or "/src/letrado/lib/" in name:
                faults.append("a built library: " + name)
        info = members.get(root + "PKG-INFO")
        lines = archive.extractfile(info).read().decode().splitlines() if info else []
        for line in ("Name: letrado", "Version: " + version):
            if line not in lines:
                faults.append("PKG-INFO lacks %r" % line)
    for fault in faults:
        print("%s: %s" % (sdist, fault), file=sys.stderr)
    if not faults:
        print("checked %s: %d files, %d of them the library's sources" % (sdist, len(members), len(held)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
