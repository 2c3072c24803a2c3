# letrado_windows_dll(TARGET): makes the shared library TARGET the DLL that
# Windows hosts load: letrado.dll (no "lib" prefix), its one export listed
# in src/entry/letrado.def (and, decorated, in letrado-x86-imports.def for
# the 32-bit import libraries), its version resource (src/entry/letrado.rc.in,
# from the project version), and the import libraries for hosts that link
# it: libletrado.dll.a for mingw and letrado.lib for MSVC, both beside the
# DLL.
function(letrado_windows_dll target)
  set(entry ${PROJECT_SOURCE_DIR}/src/entry)
  set(def ${entry}/letrado.def)
  configure_file(${entry}/letrado.rc.in ${CMAKE_CURRENT_BINARY_DIR}/letrado.rc @ONLY)
  target_sources(${target} PRIVATE ${def} ${CMAKE_CURRENT_BINARY_DIR}/letrado.rc)
  set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")

  set(import_def ${def})
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The 32-bit export is __stdcall, so its object-file name carries the
    # 12 bytes of arguments it pops: the linker binds the plain name of the
    # list to it, and the import libraries come from the decorated list
    # beside it (letrado-x86-imports.def).
    target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup)
    set(import_def ${entry}/letrado-x86-imports.def)
  endif()

  # The import library the link writes would name the 32-bit export without
  # its decoration; both import libraries come from the list instead.
  # letrado.lib is in the short import format that MSVC's own lib.exe
  # writes: GNU dlltool's archive members lack the safe-exception-handler
  # mark, so a 32-bit MSVC link with /SAFESEH (Visual Studio's default)
  # would refuse them (LNK2026).
  get_target_property(import_dir ${target} ARCHIVE_OUTPUT_DIRECTORY)
  if(NOT import_dir)
    set(import_dir ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(msvc_import_library ${import_dir}/letrado.lib)
  find_program(LETRADO_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14
    DOC "llvm-dlltool, which writes letrado.lib as MSVC's lib.exe would")
  if(LETRADO_LLVM_DLLTOOL)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      set(machine i386)
    else()
      set(machine i386:x86-64)
    endif()
    set(msvc_import_command ${LETRADO_LLVM_DLLTOOL} -m ${machine}
      -d ${import_def} -D letrado.dll -k -l ${msvc_import_library})
  else()
    message(WARNING "No llvm-dlltool (Debian package llvm): letrado.lib is a copy of "
      "libletrado.dll.a, which 32-bit MSVC links with /SAFESEH refuse")
    set(msvc_import_command ${CMAKE_COMMAND} -E copy
      $<TARGET_LINKER_FILE:${target}> ${msvc_import_library})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_DLLTOOL} --input-def ${import_def}
      --dllname letrado.dll --kill-at --output-lib $<TARGET_LINKER_FILE:${target}>
    COMMAND ${msvc_import_command}
    BYPRODUCTS ${msvc_import_library}
    VERBATIM)
endfunction()
