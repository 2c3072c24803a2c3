"""The native libraries this package carries, loaded from its own lib/ folder.

On Windows the wheel holds letrado.dll and letrado_money.dll of the
Python's bitness, and the result blocks are KERNEL32's global memory. On
Linux it holds libletrado.so.1, which brings a stand-in for the Win32
memory calls with the same names and meanings, and libletrado_money.so.1,
whose blocks are made by that stand-in too.
"""
from __future__ import annotations

import ctypes
import os
import sys
import threading
from typing import Any, Callable, Dict, Optional

LIB_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib")
if sys.platform == "win32":
    CORE_FILE = "letrado.dll"
    MONEY_FILE = "letrado_money.dll"
else:
    CORE_FILE = "libletrado.so.1"
    MONEY_FILE = "libletrado_money.so.1"


class Library:
    """One loaded library: its exports, and the memory calls that read and
    free the blocks it returns."""

    def __init__(self, handle: Any, memory: Any) -> None:
        self.handle = handle
        memory.GlobalLock.argtypes = (ctypes.c_void_p,)
        memory.GlobalLock.restype = ctypes.c_void_p
        memory.GlobalUnlock.argtypes = (ctypes.c_void_p,)
        memory.GlobalUnlock.restype = ctypes.c_int
        memory.GlobalFree.argtypes = (ctypes.c_void_p,)
        memory.GlobalFree.restype = ctypes.c_void_p
        self.memory = memory

    def take_text(self, block: Optional[int]) -> Optional[bytes]:
        """The bytes of the NUL-terminated text in block, which is freed on
        every path; None when block is NULL (there is nothing to free) or
        does not lock."""
        if not block:
            return None
        try:
            address = self.memory.GlobalLock(block)
            if not address:
                return None
            try:
                return ctypes.string_at(address)
            finally:
                # 0 once the lock count is back to zero: the normal outcome.
                self.memory.GlobalUnlock(block)
        finally:
            self.memory.GlobalFree(block)


def _open(file_name: str) -> Library:
    path = os.path.join(LIB_DIR, file_name)
    if not os.path.isfile(path):
        raise OSError("letrado: %s is missing from the package (%s)" % (file_name, LIB_DIR))
    if sys.platform == "win32":
        # WinDLL: the exports are __stdcall.
        handle: Any = ctypes.WinDLL(path)
        memory: Any = ctypes.WinDLL("kernel32", use_last_error=True)
    else:
        handle = ctypes.CDLL(path)
        # The stand-in memory calls are libletrado's, for the money
        # library's blocks too.
        memory = handle if file_name == CORE_FILE else _loaded[CORE_FILE].handle
    return Library(handle, memory)


_lock = threading.Lock()
_loaded: Dict[str, Library] = {}


def _library(file_name: str, setup: Callable[[Any], None]) -> Library:
    with _lock:
        library = _loaded.get(file_name)
        if library is None:
            if file_name == MONEY_FILE:
                # On Linux libletrado_money.so.1 needs libletrado.so.1, which
                # the loader would not find in this folder by itself: loaded
                # first, the core library answers to that name.
                _library_unlocked(CORE_FILE, _setup_core)
            library = _library_unlocked(file_name, setup)
        return library


def _library_unlocked(file_name: str, setup: Callable[[Any], None]) -> Library:
    library = _loaded.get(file_name)
    if library is None:
        library = _open(file_name)
        setup(library.handle)
        _loaded[file_name] = library
    return library


def _setup_core(handle: Any) -> None:
    # Without restype ctypes would cut the 64-bit handle down to an int.
    handle.TranslateNumberToWords.argtypes = (ctypes.c_double, ctypes.c_int)
    handle.TranslateNumberToWords.restype = ctypes.c_void_p


def _setup_money(handle: Any) -> None:
    handle.SpellMoney.argtypes = (ctypes.c_char_p, ctypes.c_char_p, ctypes.c_uint)
    handle.SpellMoney.restype = ctypes.c_void_p
    handle.SpellMoneyDouble.argtypes = (ctypes.c_double, ctypes.c_char_p, ctypes.c_uint)
    handle.SpellMoneyDouble.restype = ctypes.c_void_p


def core() -> Library:
    """libletrado (letrado.dll), with TranslateNumberToWords set up."""
    return _library(CORE_FILE, _setup_core)


def money() -> Library:
    """libletrado_money (letrado_money.dll), with SpellMoney and
    SpellMoneyDouble set up."""
    return _library(MONEY_FILE, _setup_money)

