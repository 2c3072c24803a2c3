# Checks a built letrado.dll or letrado.exe from its own tables, as read by
# objdump -p, so that what ships is what was meant:
#   KIND=dll: the file format; exactly one export, TranslateNumberToWords by
#     its plain name at ordinal 1; imports from KERNEL32.dll and msvcrt.dll
#     only; a version resource holding the project's VERSION.
#   KIND=exe: the file format; imports from KERNEL32.dll, msvcrt.dll,
#     letrado.dll and letrado_money.dll only, TranslateNumberToWords by name
#     from letrado.dll and exactly the command's calls by name from
#     letrado_money.dll (the forms, the cheque lines, the causes, the
#     currency list and the named forms).
# Usage: cmake -DOBJDUMP=... -DFILE=... -DFORMAT=pei-i386 -DKIND=dll
#              [-DVERSION=1.0.0] -P CheckImage.cmake
# A companion DLL names its own exports, in ordinal order, and its name:
#   -DEXPORTS=SpellMoney,SpellMoneyDouble -DNAME=letrado_money
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED EXPORTS)
  set(EXPORTS TranslateNumberToWords)
endif()
string(REPLACE "," ";" EXPORTS "${EXPORTS}")
if(NOT DEFINED NAME)
  set(NAME letrado)
endif()
set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

execute_process(COMMAND ${OBJDUMP} -p ${FILE}
  OUTPUT_VARIABLE dump RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${FILE} failed: ${errors}")
endif()

if(NOT dump MATCHES "file format ${FORMAT}\n")
  fail("not a ${FORMAT} file")
endif()

# Imports: one "DLL Name:" line per imported DLL.
string(REGEX MATCHALL "\tDLL Name: [^\n]+" import_lines "${dump}")
set(imports "")
foreach(line IN LISTS import_lines)
  string(REGEX REPLACE "\tDLL Name: " "" name "${line}")
  list(APPEND imports "${name}")
endforeach()
list(SORT imports CASE INSENSITIVE)
if(KIND STREQUAL "dll")
  set(allowed_imports KERNEL32.dll msvcrt.dll)
else()
  set(allowed_imports KERNEL32.dll letrado.dll letrado_money.dll msvcrt.dll)
endif()
if(NOT imports STREQUAL allowed_imports)
  fail("imports from [${imports}], want exactly [${allowed_imports}]")
endif()

if(KIND STREQUAL "dll")
  # The export directory: ordinal base, counts, then the names.
  if(NOT dump MATCHES "Ordinal Base[ \t]+1\n")
    fail("export ordinal base is not 1")
  endif()
  list(LENGTH EXPORTS export_count)
  math(EXPR export_hex "${export_count}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" export_hex "${export_hex}")
  string(LENGTH "${export_hex}" hex_digits)
  math(EXPR padding "8 - ${hex_digits}")
  string(REPEAT "0" ${padding} zeros)
  set(export_hex "${zeros}${export_hex}")
  # The name table is sorted by name (a blank sorts before any letter, as
  # the end of a shorter name does), each name with its index.
  set(named_indices "")
  set(ordinal 0)
  foreach(export IN LISTS EXPORTS)
    set(index ${ordinal})
    list(APPEND named_indices "${export} ${index}")
    math(EXPR ordinal "${ordinal} + 1")
    if(NOT dump MATCHES "\\[ +${index}\\] \\+base\\[ +${ordinal}\\]")
      fail("the export address ${ordinal} is not at ordinal ${ordinal}")
    endif()
  endforeach()
  list(SORT named_indices)
  set(name_table "")
  foreach(pair IN LISTS named_indices)
    string(REPLACE " " ";" pair "${pair}")
    list(GET pair 0 export)
    list(GET pair 1 index)
    string(APPEND name_table "\t\\[ +${index}\\] ${export}\n")
  endforeach()
  if(NOT dump MATCHES "Export Address Table[ \t]+${export_hex}\n[ \t]*\\[Name Pointer/Ordinal\\] Table[ \t]+${export_hex}\n")
    fail("the export table does not hold exactly ${export_count} addresses and names")
  endif()
  if(NOT dump MATCHES "\\[Ordinal/Name Pointer\\] Table\n${name_table}\n")
    fail("the exported names are not ${EXPORTS} at the first ordinals")
  endif()

  # Resource type 16 is RT_VERSION.
  if(NOT dump MATCHES "The \\.rsrc Resource Directory section:\n[^\n]*Type Table[^\n]*\n[^\n]*Entry: ID: 0x000010")
    fail("no version resource in .rsrc")
  endif()
  # The strings of VERSIONINFO are UTF-16: each key, then its value. Only
  # plain texts are kept, so that stray bytes elsewhere in the file read as
  # UTF-16 cannot break the list.
  file(STRINGS ${FILE} texts ENCODING UTF-16LE REGEX "^[A-Za-z0-9 ._-]+$")
  foreach(pair IN ITEMS
      "FileVersion=${VERSION}" "ProductVersion=${VERSION}" "ProductName=letrado"
      "OriginalFilename=${NAME}.dll" "InternalName=${NAME}")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 key)
    list(GET pair 1 value)
    list(FIND texts "${key}" at)
    if(at EQUAL -1)
      fail("version resource has no ${key}")
      continue()
    endif()
    math(EXPR at "${at} + 1")
    list(GET texts ${at} found)
    if(NOT found STREQUAL value)
      fail("version resource ${key} is \"${found}\", want \"${value}\"")
    endif()
  endforeach()
  list(FIND texts "FileDescription" at)
  if(at EQUAL -1)
    fail("version resource has no FileDescription")
  endif()
  list(FIND texts "Translation" at)
  if(at EQUAL -1)
    fail("version resource has no Translation")
  endif()
else()
  # The command calls the export by its plain name, whatever its own
  # object files call it: the import library did the mapping.
  if(NOT dump MATCHES "\tDLL Name: letrado\\.dll\n[^\n]*Hint/Ord Member-Name[^\n]*\n\t[0-9a-f]+\t +[0-9]+  TranslateNumberToWords\n\n")
    fail("does not import exactly TranslateNumberToWords by name from letrado.dll")
  endif()
  set(money_calls ChequeLines LetradoCauseName LetradoCauseText LetradoCheckMoney
    LetradoChequeLinesCause LetradoCoreCause LetradoMoneyCause LetradoMoneyCurrencies
    LetradoMoneyFormNames LetradoReadMoney LetradoSpellDateInto LetradoSpellDecimalInto LetradoSpellNumberInto LetradoSpellOrdinalInto
    SpellMoneyForm)
  set(money_imports "")
  if(dump MATCHES "\tDLL Name: letrado_money\\.dll\n[^\n]*Hint/Ord Member-Name[^\n]*\n(\t[0-9a-f]+\t +[0-9]+  [A-Za-z]+\n)+")
    string(REGEX MATCHALL "  [A-Za-z]+\n" names "${CMAKE_MATCH_0}")
    foreach(name IN LISTS names)
      string(STRIP "${name}" name)
      list(APPEND money_imports ${name})
    endforeach()
  endif()
  list(SORT money_imports)
  if(NOT money_imports STREQUAL money_calls)
    fail("imports [${money_imports}] by name from letrado_money.dll, not [${money_calls}]")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${FILE}:\n${failures}")
endif()
message(STATUS "${FILE}: imports [${imports}]; tables as expected")
