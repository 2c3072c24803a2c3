# letrado_windows_dll(TARGET): makes the shared library TARGET the DLL that
# Windows hosts load: letrado.dll (no "lib" prefix), its one export listed
# in src/entry/letrado.def, its version resource (src/entry/letrado.rc.in,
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
    # 12 bytes of arguments it pops (the double and the int): the linker
    # binds the plain name of the list to it, and the import libraries are
    # made from a copy of the list with that decoration, so that callers'
    # _TranslateNumberToWords@12 resolves, and with --kill-at, so that they
    # import the plain name.
    target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup)
    file(READ ${def} def_text)
    string(REGEX REPLACE "(\n[ \t]+TranslateNumberToWords)([ \t]+@1)" "\\1@12\\2" def_text
      "${def_text}")
    set(import_def ${CMAKE_CURRENT_BINARY_DIR}/letrado-stdcall.def)
    file(WRITE ${import_def} "${def_text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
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
