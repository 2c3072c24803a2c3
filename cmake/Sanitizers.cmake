# LETRADO_SANITIZE: the -fsanitize= list every object and link of the build
# gets (presets sanitize, tsan and fuzz set it), with the stack traces and
# stop-at-first-error the tests rely on. Empty: no sanitizer.
set(LETRADO_SANITIZE "" CACHE STRING
  "Sanitizers for the whole build, as for -fsanitize= (e.g. address,undefined)")
if(LETRADO_SANITIZE)
  add_compile_options(-fsanitize=${LETRADO_SANITIZE} -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  # The fuzzer's instrumentation is compiled in but linked only into the
  # fuzz target, which brings libFuzzer's main.
  string(REPLACE "fuzzer-no-link" "" letrado_link_sanitizers "${LETRADO_SANITIZE}")
  string(REGEX REPLACE ",+" "," letrado_link_sanitizers "${letrado_link_sanitizers}")
  string(REGEX REPLACE "^,|,$" "" letrado_link_sanitizers "${letrado_link_sanitizers}")
  if(letrado_link_sanitizers)
    add_link_options(-fsanitize=${letrado_link_sanitizers})
  endif()
endif()
