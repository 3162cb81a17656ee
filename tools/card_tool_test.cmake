# Runs the built tarvelo-card, as a user would, on a copy of testdata/record: its output, its exit
# statuses, and that it leaves every file as it found it. Under Wine when EMULATOR is given.
#
#   cmake -DPROGRAM=... -DSOURCE=tools/testdata -DWORK=dir [-DEMULATOR=a|b|c] -P card_tool_test.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SOURCE}/record" DESTINATION "${WORK}")
set(folder "${WORK}/record")
if(EMULATOR)
  string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
  # A Windows program sees the whole Linux file system as drive Z:.
  string(REPLACE "/" "\\" folder "Z:${folder}")
endif()

function(snapshot out)
  file(GLOB_RECURSE files RELATIVE "${WORK}/record" "${WORK}/record/*")
  list(SORT files)
  set(state "")
  foreach(f IN LISTS files)
    file(SHA256 "${WORK}/record/${f}" hash)
    string(APPEND state "${f}=${hash}\n")
  endforeach()
  set(${out} "${state}" PARENT_SCOPE)
endfunction()

# Runs the tool; fails the test unless the exit status is the expected one.
function(run_card expected_status)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN}
    OUTPUT_FILE "${WORK}/stdout" ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "tarvelo-card ${ARGN}: status ${status}, expected ${expected_status}; stderr: ${errors}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The number of LFs in what the last run printed.
function(count_lines out)
  file(READ "${WORK}/stdout" text)
  string(REGEX MATCHALL "\n" ends "${text}")
  list(LENGTH ends count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

snapshot(before)

run_card(0 --record-folder "${folder}" --today 2008-07-15 200807)
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/stdout" "${SOURCE}/expected-200807-utf8.txt"
  RESULT_VARIABLE different)
if(different)
  file(READ "${WORK}/stdout" got)
  message(FATAL_ERROR "200807 printed differently from expected-200807-utf8.txt:\n${got}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "200807 wrote to stderr: ${errors}")
endif()

# The program's own bytes: the same lines, the labels in code page 932 (07月01日 is 30 37 8C 8E 30 31 93 FA).
run_card(0 --record-folder "${folder}" --today 2008-07-15 --encoding cp932 200807)
file(READ "${WORK}/stdout" got HEX)
string(SUBSTRING "${got}" 0 16 head)
if(NOT head STREQUAL "30378c8e303193fa")
  message(FATAL_ERROR "cp932 output starts with ${head}")
endif()
count_lines(count)
file(READ "${WORK}/stdout" text)
string(FIND "${text}" "\r" carriage_return)
if(NOT count EQUAL 31 OR NOT carriage_return EQUAL -1)
  message(FATAL_ERROR "cp932 output: ${count} lines, CR at ${carriage_return}")
endif()

# The figures: the 1st, 08:50 to 18:40 less the hour's break, 0:50 beyond the standard day.
run_card(0 --record-folder "${folder}" --today 2008-07-15 --summary 200807)
file(STRINGS "${WORK}/stdout" lines ENCODING UTF-8)
list(LENGTH lines count)
list(GET lines 0 first)
list(GET lines 31 totals)
if(NOT count EQUAL 32 OR NOT first MATCHES "\t早出\t8:50\t$" OR NOT totals STREQUAL "合計\t1\t8:50\t0:50\t0:00\t0")
  message(FATAL_ERROR "--summary printed ${count} lines, the first ${first}, the totals ${totals}")
endif()

# The rules from the program's INI, which stays as it was: 09:00 to 17:00 with half an hour's break.
set(ini "${WORK}/Tarvelo.ini")
file(WRITE "${ini}" "[DEFAULT]\r\nWORK_START_HHMM=09:00\r\nWORK_END_HHMM=17:00\r\nBREAK_MINUTES=30\r\n")
file(SHA256 "${ini}" ini_before)
set(ini_argument "${ini}")
if(EMULATOR)
  string(REPLACE "/" "\\" ini_argument "Z:${ini}")
endif()
run_card(0 --record-folder "${folder}" --today 2008-07-15 --summary --ini "${ini_argument}" 200807)
file(STRINGS "${WORK}/stdout" lines ENCODING UTF-8)
list(GET lines 31 totals)
file(SHA256 "${ini}" ini_after)
if(NOT totals STREQUAL "合計\t1\t9:20\t1:50\t0:00\t0" OR NOT ini_before STREQUAL ini_after)
  message(FATAL_ERROR "--ini gave the totals ${totals}; the INI changed: ${ini_before} ${ini_after}")
endif()
run_card(1 --record-folder "${folder}" --summary --ini "${ini_argument}.missing" 200807)

run_card(0 --holidays 2024)
file(READ "${WORK}/stdout" text)
count_lines(count)
string(FIND "${text}" "2024-02-12\t休日\n2024-02-23\t天皇誕生日\n" substitute)
if(NOT count EQUAL 21 OR substitute EQUAL -1)
  message(FATAL_ERROR "--holidays 2024 printed ${count} lines:\n${text}")
endif()
run_card(1 --holidays 1900)

run_card(2 --record-folder "${folder}" 200808)
if(NOT errors MATCHES "^tarvelo-card: [^\n]*200808\\.tsv: line 2 rejected\n$")
  message(FATAL_ERROR "unexpected stderr for a broken file: ${errors}")
endif()
count_lines(count)
if(NOT count EQUAL 31)
  message(FATAL_ERROR "a broken file printed ${count} lines")
endif()

run_card(1 --record-folder "${folder}" 200813)
if(NOT errors MATCHES "^tarvelo-card: [^\n]*; usage: tarvelo-card [^\n]*\n$")
  message(FATAL_ERROR "unexpected stderr for a bad month: ${errors}")
endif()
run_card(1 --record-folder "${folder}" --colour 200807)

# Record folders with Japanese names, as the user's system writes them (UTF-8 natively): the
# last byte of each pairs with a backslash as a code page 932 lead byte if the name is not
# converted.
foreach(name IN ITEMS タイムカード 月 勤怠管理)
  file(COPY "${WORK}/record/data" DESTINATION "${WORK}/record/${name}")
  if(EMULATOR)
    set(japanese "${folder}\\${name}")
  else()
    set(japanese "${folder}/${name}")
  endif()
  run_card(0 --record-folder "${japanese}" --today 2008-07-15 200807)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/stdout" "${SOURCE}/expected-200807-utf8.txt"
    RESULT_VARIABLE different)
  if(different)
    file(READ "${WORK}/stdout" got)
    message(FATAL_ERROR "the record folder ${name} printed differently from expected-200807-utf8.txt:\n${got}")
  endif()
  # The file is named as the system writes it: natively with slashes, in UTF-8.
  run_card(2 --record-folder "${japanese}" 200808)
  if(EMULATOR AND NOT errors MATCHES "200808\\.tsv: line 2 rejected\n$")
    message(FATAL_ERROR "the broken file below ${name} named as: ${errors}")
  elseif(NOT EMULATOR AND NOT errors STREQUAL "tarvelo-card: ${japanese}/data/200808.tsv: line 2 rejected\n")
    message(FATAL_ERROR "the broken file below ${name} named as: ${errors}")
  endif()
  file(REMOVE_RECURSE "${WORK}/record/${name}")
endforeach()

# A name that code page 932 cannot write names no folder of the program.
run_card(1 --record-folder "${folder}/한글" 200807)

# A folder that is not a record folder: the data folder itself, or a file.
foreach(wrong IN ITEMS data data/200807.tsv)
  if(EMULATOR)
    string(REPLACE "/" "\\" wrong "${wrong}")
    run_card(1 --record-folder "${folder}\\${wrong}" 200807)
  else()
    run_card(1 --record-folder "${folder}/${wrong}" 200807)
  endif()
  if(NOT errors MATCHES "^tarvelo-card: the record folder [^\n]* \\(--record-folder is the folder that holds data\\); usage")
    message(FATAL_ERROR "unexpected stderr for the folder ${wrong}: ${errors}")
  endif()
endforeach()

snapshot(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "tarvelo-card changed files:\nbefore:\n${before}after:\n${after}")
endif()
