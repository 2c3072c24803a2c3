# What `cmake --install` lays down, in the GNU directories:
#
#   include/letrado.h                 the declaration every host compiles with
#   include/letrado_conf.h            the call macros and the stand-in's
#                                       declarations it and letrado_money.h share
#   lib/libletrado.so*                the library (native builds)
#   bin/letrado.dll                   the DLL (Windows builds), and beside the
#   lib/libletrado.dll.a, letrado.lib   import libraries for mingw and MSVC,
#   lib/letrado.def                     the export list they were made from
#   bin/letrado[.exe]                 the command (when LETRADO_CLI builds it)
#   include/letrado_money.h,          the money forms' library, beside it
#   lib/libletrado_money.so*,
#   bin/letrado_money.dll ...
#   lib/cmake/letrado/                the package: find_package(letrado) gives
#                                     the imported targets letrado::letrado
#                                     and letrado::letrado_money
#   lib/pkgconfig/letrado.pc          for native builds that use pkg-config;
#   lib/pkgconfig/letrado_money.pc    letrado_money's requires letrado, whose
#                                     GlobalLock and GlobalFree it uses
#   share/man/man1/letrado.1.gz       the command's manual page (native, with it)
#   share/doc/letrado/                the guides and their examples (the
#                                     Windows ZIP's docs/ too)
#
# The version of every file comes from the one project() version.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(LETRADO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/letrado)

# The libraries, their headers and, on Windows, their import libraries and
# export lists are installed where they are made (cmake/Library.cmake).
if(NOT WIN32 AND TARGET letrado-cli)
  # The installed command finds the installed library next door, wherever
  # the prefix is.
  file(RELATIVE_PATH letrado_bin_to_lib
    /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
  set_target_properties(letrado-cli PROPERTIES
    INSTALL_RPATH "$ORIGIN/${letrado_bin_to_lib}")
endif()
if(TARGET letrado-cli)
  install(TARGETS letrado-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(EXPORT letradoTargets
  NAMESPACE letrado::
  DESTINATION ${LETRADO_INSTALL_CMAKEDIR})
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/letradoConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/letradoConfig.cmake
  INSTALL_DESTINATION ${LETRADO_INSTALL_CMAKEDIR})
# The export is the whole interface, so any 1.x serves a host written for
# an older 1.x.
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/letradoConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/letradoConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/letradoConfigVersion.cmake
  DESTINATION ${LETRADO_INSTALL_CMAKEDIR})

if(NOT WIN32)
  # The .pc file names its prefix relative to where it lies, so an install
  # with `cmake --install --prefix DIR` is found under DIR as well. The
  # Debian package's prefix is /usr wherever it is unpacked, which
  # pkg-config then prints as it is (no "lib/pkgconfig/../..").
  if(LETRADO_DEBIAN_PACKAGE)
    set(letrado_pc_prefix ${CMAKE_INSTALL_PREFIX})
  else()
    file(RELATIVE_PATH letrado_pc_to_prefix
      /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
    string(REGEX REPLACE "/$" "" letrado_pc_to_prefix "${letrado_pc_to_prefix}")
    set(letrado_pc_prefix "\${pcfiledir}/${letrado_pc_to_prefix}")
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/letrado.pc.in
    ${CMAKE_CURRENT_BINARY_DIR}/letrado.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/letrado.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  if(TARGET letrado_money)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/letrado_money.pc.in
      ${CMAKE_CURRENT_BINARY_DIR}/letrado_money.pc @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/letrado_money.pc
      DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  endif()
endif()

# The guides with their examples, in share/doc/letrado: the Debian
# package's, and the Windows ZIP's docs/ (scripts/package-windows.sh). All
# of docs/, so that every guide the table in docs/README.md names, and
# every page a guide links to, goes with it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(NOT WIN32)
  # The command's manual page, compressed as man-db and Debian expect it.
  if(LETRADO_CLI)
    set(letrado_man_page ${CMAKE_CURRENT_BINARY_DIR}/man/letrado.1)
    add_custom_command(OUTPUT ${letrado_man_page}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/cli/letrado.1 ${letrado_man_page}
      COMMAND gzip -9nf ${letrado_man_page}
      DEPENDS ${PROJECT_SOURCE_DIR}/cli/letrado.1
      COMMENT "Compressing the manual page")
    add_custom_target(letrado_man_page ALL DEPENDS ${letrado_man_page}.gz)
    install(FILES ${letrado_man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endif()
