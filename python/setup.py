"""The wheel's libraries and platform tag.

scripts/package-python.sh stages this folder in one of two ways:
- for a wheel, with the native libraries built already in src/letrado/lib;
  the wheel is then py3-none-PLATFORM, PLATFORM being
  LETRADO_WHEEL_PLATFORM (manylinux_2_17_x86_64, win32, win_amd64);
- for the sdist, with the library's sources in native/ and no libraries:
  building a wheel from it builds them first with CMake (3.25 or later)
  and the C++ compiler it finds, and tags the wheel for this machine
  (py3-none-linux_x86_64 here).
"""
import glob
import os
import shutil
import subprocess
import sys

from setuptools import setup
from setuptools.command.build_py import build_py
from setuptools.dist import Distribution
from wheel.bdist_wheel import bdist_wheel

HERE = os.path.dirname(os.path.abspath(__file__))
LIB = os.path.join(HERE, "src", "letrado", "lib")
NATIVE = os.path.join(HERE, "native")

for needed in ("src/letrado/_version.py", "LICENSE"):
    if not os.path.exists(os.path.join(HERE, needed)):
        raise SystemExit(
            "%s is missing: build the wheels and the sdist with scripts/package-python.sh, "
            "which stages this folder" % needed
        )
if not os.path.isdir(LIB) and not os.path.isfile(os.path.join(NATIVE, "CMakeLists.txt")):
    raise SystemExit(
        "neither src/letrado/lib (the built libraries) nor native/ (their sources) is here: "
        "build the wheels and the sdist with scripts/package-python.sh"
    )

if sys.platform == "win32":
    LIBRARIES = ["letrado.dll", "letrado_money.dll"]
else:
    LIBRARIES = ["libletrado.so.1", "libletrado_money.so.1"]


def build_native_libraries():
    """Builds the library from native/ into src/letrado/lib: only the two
    libraries, optimised, without the command, the tests or the install
    rules."""
    build = os.path.join(HERE, "build", "native")
    configure = ["cmake", "-S", NATIVE, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                 "-DLETRADO_CLI=OFF", "-DLETRADO_TESTS=OFF", "-DLETRADO_INSTALL=OFF"]
    try:
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", build, "--config", "Release",
                        "--target", "letrado", "letrado_money"], check=True)
    except FileNotFoundError:
        raise SystemExit("building letrado from source needs CMake 3.25 or later on PATH")
    os.makedirs(LIB, exist_ok=True)
    for name in LIBRARIES:
        # The top-level build puts the libraries at the build folder's root
        # (in Release/ with a multi-configuration generator); under the
        # soname, which is a link, the real file is copied.
        found = glob.glob(os.path.join(build, name)) + glob.glob(os.path.join(build, "*", name))
        if not found:
            raise SystemExit("the build made no %s in %s" % (name, build))
        shutil.copyfile(found[0], os.path.join(LIB, name))


class BuildPy(build_py):
    def run(self):
        if not os.path.isdir(LIB):
            build_native_libraries()
        super().run()


class NativeDistribution(Distribution):
    """Holds native code, so it installs into platlib, wheel root and all."""

    def has_ext_modules(self):
        return True


class NativeWheel(bdist_wheel):
    """Any Python 3 of the platform: the libraries are called through
    ctypes, so no interpreter ABI is involved."""

    def get_tag(self):
        platform = os.environ.get("LETRADO_WHEEL_PLATFORM") or super().get_tag()[2]
        return "py3", "none", platform


setup(distclass=NativeDistribution, cmdclass={"build_py": BuildPy, "bdist_wheel": NativeWheel})
