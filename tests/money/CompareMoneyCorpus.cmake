# Runs the corpus through letrado_money.dll under EMULATOR (Wine), with the
# hostile floating-point states, and through the native library, and fails
# unless both write the same bytes and the Windows run found no fault.
# Usage: cmake "-DEMULATOR=..." -DWINDOWS_CORPUS=money_corpus.exe -DDLL=letrado_money.dll
#              -DNATIVE_CORPUS=.../letrado_money_corpus -DWORK_DIR=... -P CompareMoneyCorpus.cmake
if(NOT NATIVE_CORPUS OR NOT EXISTS "${NATIVE_CORPUS}")
  message("SKIPPED: no native corpus program at \"${NATIVE_CORPUS}\"; build the native preset first")
  return()
endif()
set(native_output ${WORK_DIR}/money-corpus-native.out)
set(windows_output ${WORK_DIR}/money-corpus-windows.out)
execute_process(COMMAND ${NATIVE_CORPUS} OUTPUT_FILE ${native_output} RESULT_VARIABLE native_status)
get_filename_component(dll_dir ${DLL} DIRECTORY)
execute_process(COMMAND ${EMULATOR} ${WINDOWS_CORPUS} ${DLL}
  WORKING_DIRECTORY ${dll_dir}
  OUTPUT_FILE ${windows_output} RESULT_VARIABLE windows_status)
file(STRINGS ${windows_output} faults REGEX "^FAIL")
if(NOT native_status EQUAL 0 OR NOT windows_status EQUAL 0 OR faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "exit status ${windows_status} under Wine, ${native_status} natively\n${faults}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${native_output} ${windows_output}
  RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff ${native_output} ${windows_output} OUTPUT_VARIABLE differences)
  string(SUBSTRING "${differences}" 0 4000 differences)
  message(FATAL_ERROR "the DLL's texts differ from the native ones:\n${differences}")
endif()
file(SIZE ${native_output} size)
message(STATUS "${size} bytes of results: the same under Wine, under every floating-point state")
