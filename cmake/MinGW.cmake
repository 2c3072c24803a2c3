# What the two mingw-w64 toolchain files share; LETRADO_MINGW_TRIPLET names
# the target.
#
# The posix threading flavour of the compilers is used throughout, so that
# std::thread and std::mutex exist for the tests; its winpthread runtime,
# libgcc and libstdc++ are linked statically, so letrado.dll and letrado.exe
# import from KERNEL32.dll and msvcrt.dll only and ship without companion
# DLLs.
set(CMAKE_C_COMPILER ${LETRADO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LETRADO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LETRADO_MINGW_TRIPLET}-windres)
set(CMAKE_DLLTOOL ${LETRADO_MINGW_TRIPLET}-dlltool)
set(CMAKE_OBJDUMP ${LETRADO_MINGW_TRIPLET}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${LETRADO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(LETRADO_MINGW_STATIC_RUNTIME "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${LETRADO_MINGW_STATIC_RUNTIME}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${LETRADO_MINGW_STATIC_RUNTIME}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${LETRADO_MINGW_STATIC_RUNTIME}")
