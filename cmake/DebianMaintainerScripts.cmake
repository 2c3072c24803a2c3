# Run by CPack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS
# in cmake/DebianPackage.cmake): takes out the postinst and postrm that
# CPack writes for any package with a library under /usr/lib, whose one
# command is ldconfig. dpkg runs ldconfig itself, once for all the packages
# of a run, through the trigger the package declares (its control file
# `triggers`), which is what Debian's policy asks for instead.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  foreach(script postinst postrm)
    if(EXISTS ${tree}/DEBIAN/${script})
      file(READ ${tree}/DEBIAN/${script} body)
      string(REGEX REPLACE "#![^\n]*\n|set -e\n|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then\n|\tldconfig\n|fi\n|\n" ""
        rest "${body}")
      if(NOT rest STREQUAL "")
        message(FATAL_ERROR "${script} of ${deb} does more than call ldconfig:\n${body}")
      endif()
      file(REMOVE ${tree}/DEBIAN/${script})
    endif()
  endforeach()
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${deb}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
