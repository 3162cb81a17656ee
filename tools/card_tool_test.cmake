# Runs the built tarvelo-card, as a user would, on a copy of testdata/record: its output, its exit
# statuses, and that it leaves every file as it found it. Under Wine when EMULATOR is given.
#
#   cmake -DPROGRAM=... -DSOURCE=tools/testdata -DWORK=dir [-DEMULATOR=a|b|c] -P card_tool_test.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SOURCE}/record" DESTINATION "${WORK}")
set(folder "${WORK}/record")
# What a file or a pipe gets by default: natively UTF-8 with LF, on Windows what Japanese Excel
# and Notepad open, code page 932 with CR LF; messages likewise.
set(expected_default "${SOURCE}/expected-200807-utf8.txt")
if(EMULATOR)
  string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
  # A Windows program sees the whole Linux file system as drive Z:.
  string(REPLACE "/" "\\" folder "Z:${folder}")
  set(expected_default "${SOURCE}/expected-200807-cp932.txt")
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

# Runs the tool, its output and its messages into the files stdout and stderr; fails the test
# unless the exit status is the expected one. errors is stderr as CMake reads text: without CRs.
function(run_card expected_status)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN}
    OUTPUT_FILE "${WORK}/stdout" ERROR_FILE "${WORK}/stderr" RESULT_VARIABLE status)
  file(READ "${WORK}/stderr" errors)
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "tarvelo-card ${ARGN}: status ${status}, expected ${expected_status}; stderr: ${errors}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The same with the tool's output on a pipe, which cat copies into the file stdout.
function(run_card_to_pipe expected_status)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN} COMMAND cat
    OUTPUT_FILE "${WORK}/stdout" ERROR_FILE "${WORK}/stderr" RESULTS_VARIABLE statuses)
  list(GET statuses 0 status)
  file(READ "${WORK}/stderr" errors)
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "tarvelo-card ${ARGN} | cat: status ${status}, expected ${expected_status}; stderr: ${errors}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# Fails the test unless each line of the file ends as the system's text does: CR LF on Windows,
# LF natively. CMake drops the CRs of what it reads as text, so they are counted as the bytes that
# reading drops.
function(expect_line_ends file what)
  file(READ "${file}" text)
  file(READ "${file}" hex HEX)
  string(LENGTH "${text}" text_length)
  string(LENGTH "${hex}" hex_length)
  math(EXPR carriage_returns "${hex_length} / 2 - ${text_length}")
  string(REGEX MATCHALL "\n" ends "${text}")
  list(LENGTH ends line_feeds)
  set(expected 0)
  if(EMULATOR)
    set(expected ${line_feeds})
  endif()
  if(line_feeds EQUAL 0 OR NOT carriage_returns EQUAL expected)
    message(FATAL_ERROR "${what}: ${line_feeds} LFs and ${carriage_returns} CRs")
  endif()
endfunction()

# Fails the test unless what the last run printed into its file is the file expected.
function(expect_printed expected what)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/stdout" "${expected}"
    RESULT_VARIABLE different)
  if(different)
    file(READ "${WORK}/stdout" got)
    message(FATAL_ERROR "${what} printed differently from ${expected}:\n${got}")
  endif()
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
expect_printed("${expected_default}" "200807 into a file")
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "200807 wrote to stderr: ${errors}")
endif()
run_card_to_pipe(0 --record-folder "${folder}" --today 2008-07-15 200807)
expect_printed("${expected_default}" "200807 into a pipe")
# UTF-8 when asked: the same bytes on both systems, LF included.
run_card(0 --record-folder "${folder}" --today 2008-07-15 --encoding utf-8 200807)
expect_printed("${SOURCE}/expected-200807-utf8.txt" "200807 --encoding utf-8")

# The program's own bytes: the same lines, the labels in code page 932 (07月01日 is 30 37 8C 8E 30 31 93 FA),
# with the system's line ends.
run_card(0 --record-folder "${folder}" --today 2008-07-15 --encoding cp932 200807)
file(READ "${WORK}/stdout" got HEX)
string(SUBSTRING "${got}" 0 16 head)
if(NOT head STREQUAL "30378c8e303193fa")
  message(FATAL_ERROR "cp932 output starts with ${head}")
endif()
count_lines(count)
if(NOT count EQUAL 31)
  message(FATAL_ERROR "cp932 output: ${count} lines")
endif()
expect_line_ends("${WORK}/stdout" "cp932 output")

# The figures: the 1st, 08:50 to 18:40 less the hour's break, 0:50 beyond the standard day.
run_card(0 --record-folder "${folder}" --today 2008-07-15 --summary --encoding utf-8 200807)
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
run_card(0 --record-folder "${folder}" --today 2008-07-15 --summary --ini "${ini_argument}" --encoding utf-8 200807)
file(STRINGS "${WORK}/stdout" lines ENCODING UTF-8)
list(GET lines 31 totals)
file(SHA256 "${ini}" ini_after)
if(NOT totals STREQUAL "合計\t1\t9:20\t1:50\t0:00\t0" OR NOT ini_before STREQUAL ini_after)
  message(FATAL_ERROR "--ini gave the totals ${totals}; the INI changed: ${ini_before} ${ini_after}")
endif()
run_card(1 --record-folder "${folder}" --summary --ini "${ini_argument}.missing" 200807)

run_card(0 --holidays 2024 --encoding utf-8)
file(READ "${WORK}/stdout" text)
count_lines(count)
string(FIND "${text}" "2024-02-12\t休日\n2024-02-23\t天皇誕生日\n" substitute)
if(NOT count EQUAL 21 OR substitute EQUAL -1)
  message(FATAL_ERROR "--holidays 2024 printed ${count} lines:\n${text}")
endif()
run_card(1 --holidays 1900)
# 元日 in a pipe, by default: E5 85 83 E6 97 A5 natively, 8C B3 93 FA with CR LF on Windows.
run_card_to_pipe(0 --holidays 2024)
file(READ "${WORK}/stdout" got HEX)
string(SUBSTRING "${got}" 0 34 head)
if(EMULATOR AND NOT head STREQUAL "323032342d30312d3031098cb393fa0d0a")
  message(FATAL_ERROR "--holidays 2024 to a pipe starts with ${head}")
elseif(NOT EMULATOR AND NOT got MATCHES "^323032342d30312d303109e58583e697a50a")
  message(FATAL_ERROR "--holidays 2024 to a pipe starts with ${got}")
endif()

# A console shows characters, whatever --encoding asks. Under Wine a pseudo-terminal (made by
# script) is the program's console, and Wine writes the console's characters to it in UTF-8:
# 元日 arrives as E5 85 83 E6 97 A5, never as the code page 932 bytes 8C B3 93 FA.
if(EMULATOR)
  set(command "")
  foreach(word IN LISTS EMULATOR ITEMS "${PROGRAM}" --holidays 2024 --encoding cp932)
    string(APPEND command " '${word}'")
  endforeach()
  execute_process(COMMAND script -qec "${command}" /dev/null OUTPUT_FILE "${WORK}/stdout" RESULT_VARIABLE status)
  file(READ "${WORK}/stdout" got HEX)
  if(NOT status EQUAL 0 OR NOT got MATCHES "e58583e697a5" OR got MATCHES "8cb393fa")
    message(FATAL_ERROR "--holidays 2024 on a console: status ${status}, ${got}")
  endif()
endif()

# --help tells how to call the command and succeeds; an unknown option is still a mistake.
run_card_to_pipe(0 --help)
file(READ "${WORK}/stdout" text)
if(NOT text MATCHES "^usage: tarvelo-card --record-folder DIR" OR NOT text MATCHES "\n  --encoding utf-8\\|cp932  "
   OR NOT errors STREQUAL "")
  message(FATAL_ERROR "--help printed:\n${text}\nstderr: ${errors}")
endif()
expect_line_ends("${WORK}/stdout" "--help")

run_card(2 --record-folder "${folder}" 200808)
if(NOT errors MATCHES "^tarvelo-card: [^\n]*200808\\.tsv: line 2 rejected\n$")
  message(FATAL_ERROR "unexpected stderr for a broken file: ${errors}")
endif()
expect_line_ends("${WORK}/stderr" "the message for a broken file")
count_lines(count)
if(NOT count EQUAL 31)
  message(FATAL_ERROR "a broken file printed ${count} lines")
endif()

run_card(1 --record-folder "${folder}" 200813)
if(NOT errors MATCHES "^tarvelo-card: [^\n]*; usage: tarvelo-card [^\n]*\n$")
  message(FATAL_ERROR "unexpected stderr for a bad month: ${errors}")
endif()
run_card(1 --record-folder "${folder}" --colour 200807)
if(NOT errors MATCHES "^tarvelo-card: unknown option --colour; usage: ")
  message(FATAL_ERROR "unexpected stderr for an unknown option: ${errors}")
endif()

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
  expect_printed("${expected_default}" "the record folder ${name}")
  # The file is named as the system writes it: natively with slashes, in UTF-8.
  run_card(2 --record-folder "${japanese}" 200808)
  if(EMULATOR AND NOT errors MATCHES "200808\\.tsv: line 2 rejected\n$")
    message(FATAL_ERROR "the broken file below ${name} named as: ${errors}")
  elseif(NOT EMULATOR AND NOT errors STREQUAL "tarvelo-card: ${japanese}/data/200808.tsv: line 2 rejected\n")
    message(FATAL_ERROR "the broken file below ${name} named as: ${errors}")
  endif()
  file(REMOVE_RECURSE "${WORK}/record/${name}")
endforeach()

# A name that code page 932 cannot write names no folder of the program; on Windows too, whatever
# the ANSI code page.
run_card(1 --record-folder "${folder}/한글" 200807)
if(NOT errors MATCHES "^tarvelo-card: argument 2 [^\n]*code page 932 lacks; Tarvelo's files cannot be named with it\n$")
  message(FATAL_ERROR "unexpected stderr for a name code page 932 cannot write: ${errors}")
endif()
expect_line_ends("${WORK}/stderr" "the message for a name code page 932 cannot write")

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
