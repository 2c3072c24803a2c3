# Runs the fuzzer for SECONDS from the seeds in SEEDS. New inputs go to a
# fresh corpus under WORK_DIR, never into the committed seeds; a crashing
# input is written there too, and its name is printed.
# MAX_LEN is the longest input (12 bytes unless given).
if(NOT DEFINED MAX_LEN)
  set(MAX_LEN 12)
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/corpus ${WORK_DIR}/findings)
execute_process(
  COMMAND ${FUZZER} ${WORK_DIR}/corpus ${SEEDS}
    -max_total_time=${SECONDS} -max_len=${MAX_LEN} -timeout=10 -rss_limit_mb=2048
    -artifact_prefix=${WORK_DIR}/findings/ -print_final_stats=1
  RESULT_VARIABLE status)
file(GLOB findings ${WORK_DIR}/findings/*)
if(NOT status EQUAL 0 OR findings)
  message(FATAL_ERROR "the fuzzer found a failing input (exit ${status}): ${findings}")
endif()
