"""The wheel's tag, manylinux_2_17_x86_64, is a promise about its
libraries: they need no glibc symbol newer than 2.17 and no library outside
the manylinux2014 set. Read from the installed libraries with objdump. (A
wheel made from the sdist on this machine is tagged linux_x86_64, and
promises nothing of the kind.)"""
import importlib.metadata
import os
import re
import subprocess

import pytest

import letrado

# manylinux2014 (PEP 599): the libraries a wheel may need from the system,
# and the newest symbol version of each family.
ALLOWED = {"libc.so.6", "libm.so.6", "libpthread.so.0", "libdl.so.2", "librt.so.1",
           "libgcc_s.so.1", "libstdc++.so.6"}
NEWEST = {"GLIBC": (2, 17), "GLIBCXX": (3, 4, 19), "CXXABI": (1, 3, 7), "GCC": (4, 8, 0)}

LIB = os.path.join(os.path.dirname(letrado.__file__), "lib")
LIBRARIES = sorted(os.listdir(LIB))
TAGS = [line.split(": ", 1)[1] for line in
        importlib.metadata.distribution("letrado").read_text("WHEEL").splitlines()
        if line.startswith("Tag: ")]

pytestmark = pytest.mark.skipif(
    not any(tag.endswith("-manylinux_2_17_x86_64") for tag in TAGS),
    reason="installed from a wheel tagged %s, not manylinux_2_17_x86_64" % TAGS)


def _objdump(flag, library):
    return subprocess.run(["objdump", flag, os.path.join(LIB, library)], check=True,
                          capture_output=True, text=True).stdout


@pytest.mark.parametrize("library", LIBRARIES)
def test_no_symbol_version_newer_than_manylinux_2_17(library):
    needed = set(re.findall(r"\b(GLIBC|GLIBCXX|CXXABI|GCC)_([0-9.]+)\b", _objdump("-T", library)))
    assert needed, "objdump shows no versioned symbol at all in %s" % library
    newer = sorted("%s_%s" % (family, version) for family, version in needed
                   if tuple(int(part) for part in version.split(".")) > NEWEST[family])
    assert newer == [], library


@pytest.mark.parametrize("library", LIBRARIES)
def test_only_manylinux_libraries_and_the_packages_own_are_needed(library):
    needed = set(re.findall(r"NEEDED\s+(\S+)", _objdump("-p", library)))
    assert "libc.so.6" in needed
    assert needed - ALLOWED - set(LIBRARIES) == set(), library
