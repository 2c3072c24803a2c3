# Cross build of the 64-bit DLL (for 64-bit Office, .NET and Python hosts)
# with Debian's mingw-w64, run and tested under Wine. Debian packages:
# g++-mingw-w64-x86-64, wine, wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LETRADO_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
