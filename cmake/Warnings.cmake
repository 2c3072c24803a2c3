# Warnings for every target of the project, and the floating-point rules the
# amount arithmetic depends on: each product and sum rounded to double on its
# own (no fused multiply-add, no x87 extended precision).
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off)
if(LETRADO_WERROR)
  add_compile_options(-Werror)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$")
  add_compile_options(-msse2 -mfpmath=sse)
endif()
