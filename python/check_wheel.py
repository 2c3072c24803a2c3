"""Checks a letrado wheel by its contents alone:

    python3 python/check_wheel.py WHEEL PLATFORM VERSION LICENSE

- the files are exactly the package's modules, py.typed, the two native
  libraries of PLATFORM in letrado/lib/, and the dist-info (with LICENSE);
- the tag is py3-none-PLATFORM and the root is not purelib, so that pip
  puts it in platlib and only on that platform;
- METADATA names letrado VERSION, the MIT licence and Python >= 3.8;
- the licence is the repository's LICENSE byte for byte;
- each library is of PLATFORM's machine: ELF x86-64 for
  manylinux_2_17_x86_64 and linux_x86_64 (the wheel made from the sdist), a PE
  of machine i386 (0x14c) for win32 and AMD64 (0x8664) for win_amd64, and
  a DLL.

Prints one line for each fault and exits 1 when there is any.
"""
import struct
import sys
import zipfile

MODULES = ["__init__.py", "_errors.py", "_header.py", "_native.py", "_version.py", "py.typed"]
LIBRARIES = {
    "manylinux_2_17_x86_64": ["libletrado.so.1", "libletrado_money.so.1"],
    "linux_x86_64": ["libletrado.so.1", "libletrado_money.so.1"],
    "win32": ["letrado.dll", "letrado_money.dll"],
    "win_amd64": ["letrado.dll", "letrado_money.dll"],
}
PE_MACHINE = {"win32": 0x14C, "win_amd64": 0x8664}
ELF_X86_64 = 62
IMAGE_FILE_DLL = 0x2000


def library_faults(name, data, platform):
    if "linux" in platform:
        if data[:4] != b"\x7fELF":
            return ["%s is not an ELF file" % name]
        elf_class, = struct.unpack_from("B", data, 4)
        elf_type, machine = struct.unpack_from("<HH", data, 16)
        faults = []
        if elf_class != 2 or machine != ELF_X86_64:
            faults.append("%s is ELF class %d machine %d, not x86-64" % (name, elf_class, machine))
        if elf_type != 3:
            faults.append("%s is ELF type %d, not a shared object" % (name, elf_type))
        return faults
    if data[:2] != b"MZ":
        return ["%s is not a PE file" % name]
    pe, = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        return ["%s has no PE header" % name]
    machine, = struct.unpack_from("<H", data, pe + 4)
    characteristics, = struct.unpack_from("<H", data, pe + 22)
    faults = []
    if machine != PE_MACHINE[platform]:
        faults.append("%s is of PE machine 0x%x, not 0x%x" % (name, machine, PE_MACHINE[platform]))
    if not characteristics & IMAGE_FILE_DLL:
        faults.append("%s is not a DLL" % name)
    return faults


def main(wheel, platform, version, license_path):
    info = "letrado-%s.dist-info/" % version
    expected = {"letrado/" + name for name in MODULES}
    expected |= {"letrado/lib/" + name for name in LIBRARIES[platform]}
    expected |= {info + name for name in ("METADATA", "WHEEL", "RECORD", "top_level.txt", "LICENSE")}
    faults = []
    with zipfile.ZipFile(wheel) as archive:
        names = set(archive.namelist())
        for name in sorted(expected - names):
            faults.append("missing: " + name)
        for name in sorted(names - expected):
            faults.append("not expected: " + name)

        def read(name):
            return archive.read(name) if name in names else b""

        wheel_lines = read(info + "WHEEL").decode().splitlines()
        for line in ("Tag: py3-none-" + platform, "Root-Is-Purelib: false"):
            if line not in wheel_lines:
                faults.append("WHEEL lacks %r" % line)
        metadata = read(info + "METADATA").decode().splitlines()
        for line in ("Name: letrado", "Version: " + version, "License: MIT",
                     "Requires-Python: >=3.8"):
            if line not in metadata:
                faults.append("METADATA lacks %r" % line)
        with open(license_path, "rb") as license_file:
            if read(info + "LICENSE") != license_file.read():
                faults.append("the wheel's LICENSE differs from " + license_path)
        for name in LIBRARIES[platform]:
            path = "letrado/lib/" + name
            if path in names:
                faults.extend(library_faults(path, archive.read(path), platform))
    for fault in faults:
        print("%s: %s" % (wheel, fault), file=sys.stderr)
    if not faults:
        print("checked %s: %d files" % (wheel, len(names)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
