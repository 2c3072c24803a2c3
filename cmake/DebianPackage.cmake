# The Debian package, made by CPack (`cpack -G DEB`, which
# scripts/package-deb.sh runs) from what `cmake --install` lays down under
# /usr, with what Debian asks of a package besides: the licence as
# /usr/share/doc/letrado/copyright, a changelog in Debian's format, the
# dependencies dpkg-shlibdeps finds, and the ldconfig trigger and shlibs
# file of a package that ships a shared library.
#
# One package, letrado_VERSION_ARCH.deb, rather than the libletrado1 /
# libletrado-dev / letrado split of a library in Debian's own archive. The
# split pays off when other packages of an archive depend on the runtime
# library alone; this package is a file that its users install by hand
# (dpkg -i, or apt install ./letrado_...deb), where three files that must be
# installed at the same version only add a way to get it wrong. The library,
# the money forms, the headers, pkg-config and CMake files, the command and
# the guides together weigh a few hundred kilobytes. Lintian's warnings about
# a library in a package not named after its soname are the price of that.
#
# Configured with -DCMAKE_INSTALL_PREFIX=/usr, so that the libraries go to
# lib/<multiarch>, as Debian's do.
set(letrado_deb_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)

# The changelog of a native package: one entry for this version, dated by
# SOURCE_DATE_EPOCH when it is set, so that the package is reproducible.
# Debian requires a maintainer with an address; the default is a stand-in
# for whoever publishes the package, who sets their own.
set(LETRADO_DEB_MAINTAINER "the letrado authors <letrado@example.org>"
  CACHE STRING "Maintainer field and changelog signature of the Debian package")
set(letrado_deb_maintainer "${LETRADO_DEB_MAINTAINER}")
string(TIMESTAMP letrado_deb_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${letrado_deb_dir}/changelog
  "letrado (${PROJECT_VERSION}) unstable; urgency=medium\n"
  "\n"
  "  * letrado ${PROJECT_VERSION}; what changed is in CHANGELOG.md.gz beside\n"
  "    this file.\n"
  "\n"
  " -- ${letrado_deb_maintainer}  ${letrado_deb_date}\n")
add_custom_command(OUTPUT ${letrado_deb_dir}/changelog.gz ${letrado_deb_dir}/CHANGELOG.md.gz
  COMMAND gzip -9nkf ${letrado_deb_dir}/changelog
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${letrado_deb_dir}/CHANGELOG.md
  COMMAND gzip -9nf ${letrado_deb_dir}/CHANGELOG.md
  DEPENDS ${letrado_deb_dir}/changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  COMMENT "Compressing the Debian package's changelogs")
add_custom_target(letrado_deb_changelog ALL
  DEPENDS ${letrado_deb_dir}/changelog.gz ${letrado_deb_dir}/CHANGELOG.md.gz)
install(FILES ${letrado_deb_dir}/changelog.gz ${letrado_deb_dir}/CHANGELOG.md.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME letrado)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the letrado authors")
set(CPACK_PACKAGE_CONTACT "${letrado_deb_maintainer}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${letrado_deb_maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spell amounts of money in Spanish words")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "letrado spells an amount of money in Spanish words, for the programs that
print cheques, invoices and payroll slips. This package holds libletrado,
with its one function TranslateNumberToWords, and libletrado_money, with the
money forms (currency nouns, agreement, cents), their headers, pkg-config and
CMake files, the letrado command with its manual page, and the guides for
calling the library from C, C++, C#, Python, Pascal and VBA.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# dpkg runs ldconfig after the libraries are unpacked by the trigger that
# Debian's packages use; the package has no maintainer scripts. (CPack writes
# a postinst and a postrm that call ldconfig for any library under /usr/lib,
# which its post-build step takes out again.)
file(WRITE ${letrado_deb_dir}/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_LDCONFIG OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${letrado_deb_dir}/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianMaintainerScripts.cmake)
include(CPack)
