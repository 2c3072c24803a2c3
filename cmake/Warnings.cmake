# letrado_warnings(TARGET...): the warnings every target of the project is
# built with, errors too when LETRADO_WERROR is on (as in every preset).
function(letrado_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(LETRADO_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endforeach()
endfunction()
