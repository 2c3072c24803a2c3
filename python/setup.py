"""The wheel's platform tag: the package carries native libraries, so its
wheel is py3-none-PLATFORM, PLATFORM being LETRADO_WHEEL_PLATFORM
(linux_x86_64, win32, win_amd64) or else this machine's."""
import os

from setuptools import setup
from setuptools.dist import Distribution
from wheel.bdist_wheel import bdist_wheel

HERE = os.path.dirname(os.path.abspath(__file__))
for needed in ("src/letrado/_version.py", "src/letrado/lib", "LICENSE"):
    if not os.path.exists(os.path.join(HERE, needed)):
        raise SystemExit(
            "%s is missing: build the wheels with scripts/package-python.sh, "
            "which stages this folder with the native libraries" % needed
        )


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


setup(distclass=NativeDistribution, cmdclass={"bdist_wheel": NativeWheel})
