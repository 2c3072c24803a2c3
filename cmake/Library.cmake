# What letrado and letrado_money, the two libraries hosts load, are built
# with, written once for both.
#
# letrado_library_objects(TARGET...): compile settings of the objects that
# go into a shipped library. Nothing in them throws, and nothing may unwind
# into a host that cannot catch it: built without exceptions, that is
# checked by the compiler. Only the exports are visible. Natively, a
# library's calls of its own functions bind to them when it is linked, and
# its calls into other libraries go through the GOT: no call takes the PLT,
# and a host cannot interpose the library's own functions (the stand-in's
# GlobalAlloc and the rest). With GCC each library is also optimised across
# its sources when it is linked, so that a call's small steps inline into
# each other; the objects keep their ordinary code as well, so the tests,
# which link them directly, need no link-time step.
#
# letrado_shared_library(TARGET HEADER header FOLDER folder OBJECTS objs...):
# the shared library TARGET (and its alias letrado::TARGET) from the object
# libraries objs, with the public header include/header, the project's
# version as VERSION and its major version as SOVERSION; on Windows the DLL
# with the export list, version resource and import libraries from FOLDER
# (cmake/WindowsDll.cmake); and, with LETRADO_INSTALL, its install rules in
# the package's export set (cmake/Install.cmake installs the rest).
# Example: letrado_shared_library(letrado HEADER letrado.h
#            FOLDER ${CMAKE_CURRENT_SOURCE_DIR}/entry OBJECTS letrado_objects)
include(GNUInstallDirs)

function(letrado_library_objects)
  foreach(target IN LISTS ARGN)
    target_compile_features(${target} PUBLIC cxx_std_17)
    target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
    set_target_properties(${target} PROPERTIES
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
    letrado_warnings(${target})
    letrado_floating_point(${target})
    if(NOT WIN32 AND NOT EMSCRIPTEN)
      target_compile_options(${target} PRIVATE -fno-semantic-interposition -fno-plt)
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT LETRADO_SANITIZE)
        target_compile_options(${target} PRIVATE -flto=auto -ffat-lto-objects)
      endif()
    endif()
  endforeach()
endfunction()

function(letrado_shared_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "HEADERS;OBJECTS")
  set(objects)
  foreach(library IN LISTS arg_OBJECTS)
    list(APPEND objects $<TARGET_OBJECTS:${library}>)
  endforeach()
  add_library(${target} SHARED ${objects})
  add_library(letrado::${target} ALIAS ${target})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:include>)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  # (WebAssembly links no shared library: the module takes the objects.)
  if(NOT WIN32 AND NOT EMSCRIPTEN)
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT LETRADO_SANITIZE)
      target_link_options(${target} PRIVATE -flto=auto)
    endif()
  endif()
  if(WIN32)
    letrado_windows_dll(${target} ${arg_FOLDER})
  endif()

  if(LETRADO_INSTALL)
    install(TARGETS ${target} EXPORT letradoTargets
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
      LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
      ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
      INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    list(TRANSFORM arg_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/include/)
    install(FILES ${arg_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    if(WIN32)
      # lib${target}.dll.a goes with the target; the MSVC copy and the
      # export list are plain files the DLL's build leaves beside it.
      install(FILES $<TARGET_LINKER_FILE_DIR:${target}>/${target}.lib
        ${arg_FOLDER}/${target}.def
        DESTINATION ${CMAKE_INSTALL_LIBDIR})
    endif()
  endif()
endfunction()
