# Cross build of the 32-bit DLL (what 32-bit hosts load) with Debian's
# mingw-w64, run and tested under Wine. Debian packages: g++-mingw-w64-i686,
# wine, wine32:i386.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(LETRADO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
