# letrado_windows_dll(TARGET FOLDER): makes the shared library TARGET the DLL
# that Windows hosts load, TARGET.dll (no "lib" prefix), from the files
# beside its sources in FOLDER: its export list TARGET.def (and, decorated,
# TARGET-x86-imports.def for the 32-bit import libraries) and its version
# resource TARGET.rc.in (from the project version); and makes the import
# libraries for hosts that link it, libTARGET.dll.a for mingw and TARGET.lib
# for MSVC, both beside the DLL.
# Example: letrado_windows_dll(letrado ${CMAKE_CURRENT_SOURCE_DIR}/entry)
function(letrado_windows_dll target folder)
  set(def ${folder}/${target}.def)
  configure_file(${folder}/${target}.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${def} ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")

  set(import_def ${def})
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The 32-bit exports are __stdcall, so their object-file names carry the
    # bytes of arguments they pop: the linker binds the plain names of the
    # list to them, and the import libraries come from the decorated list
    # beside it (TARGET-x86-imports.def).
    target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup)
    set(import_def ${folder}/${target}-x86-imports.def)
  endif()

  # The import library the link writes would name the 32-bit exports without
  # their decoration; both import libraries come from the list instead.
  # TARGET.lib is in the short import format that MSVC's own lib.exe
  # writes: GNU dlltool's archive members lack the safe-exception-handler
  # mark, so a 32-bit MSVC link with /SAFESEH (Visual Studio's default)
  # would refuse them (LNK2026).
  get_target_property(import_dir ${target} ARCHIVE_OUTPUT_DIRECTORY)
  if(NOT import_dir)
    set(import_dir ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(msvc_import_library ${import_dir}/${target}.lib)
  find_program(LETRADO_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14
    DOC "llvm-dlltool, which writes the MSVC import libraries as lib.exe would")
  if(LETRADO_LLVM_DLLTOOL)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      set(machine i386)
    else()
      set(machine i386:x86-64)
    endif()
    set(msvc_import_command ${LETRADO_LLVM_DLLTOOL} -m ${machine}
      -d ${import_def} -D ${target}.dll -k -l ${msvc_import_library})
  else()
    message(WARNING "No llvm-dlltool (Debian package llvm): ${target}.lib is a copy of "
      "lib${target}.dll.a, which 32-bit MSVC links with /SAFESEH refuse")
    set(msvc_import_command ${CMAKE_COMMAND} -E copy
      $<TARGET_LINKER_FILE:${target}> ${msvc_import_library})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_DLLTOOL} --input-def ${import_def}
      --dllname ${target}.dll --kill-at --output-lib $<TARGET_LINKER_FILE:${target}>
    COMMAND ${msvc_import_command}
    BYPRODUCTS ${msvc_import_library}
    VERBATIM)
endfunction()
