# letrado_floating_point(TARGET): the floating-point rules the amount
# arithmetic is exact under, for TARGET and whatever links it. Each product
# and sum is rounded to double on its own: no fused multiply-add, and on
# 32-bit x86 no x87 extended precision (SSE2 arithmetic instead).
function(letrado_floating_point target)
  target_compile_options(${target} PUBLIC -ffp-contract=off)
  # Emscripten's toolchain calls WebAssembly "x86", whose doubles are
  # IEEE binary64 already.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$" AND NOT EMSCRIPTEN)
    target_compile_options(${target} PUBLIC -msse2 -mfpmath=sse)
  endif()
endfunction()
