# Helpers for the whole-program cases that play a seeded headless run from a play script and compare
# the pictures it writes. Expects EXE, WORK and, for the picture checks, DIFF and STATS.

# play_seeded(FOLDER name SCRIPT text [LAUNCHER command...] [OPTIONS option...])
# Plays the script in a fresh folder ${WORK}/name (every @OUT@ in the text names it), with a data
# folder of its own, seed 11, the launcher before the executable and the options after it.
function(play_seeded)
  cmake_parse_arguments(RUN "" "FOLDER;SCRIPT" "LAUNCHER;OPTIONS" ${ARGN})
  set(out "${WORK}/${RUN_FOLDER}")
  file(REMOVE_RECURSE "${out}")
  file(MAKE_DIRECTORY "${out}")
  string(REPLACE "@OUT@" "${out}" script "${RUN_SCRIPT}")
  file(WRITE "${out}/run.play" "${script}")
  execute_process(COMMAND ${RUN_LAUNCHER} ${EXE} --headless --seed 11 --data-dir "${out}/data" --script "${out}/run.play"
    ${RUN_OPTIONS} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 500)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${RUN_FOLDER} run failed (${rc}): ${o} ${e}")
  endif()
endfunction()

# Fails with `why` unless the two pictures are the same, pixel for pixel.
function(expect_same_png a b why)
  execute_process(COMMAND ${DIFF} "${a}" "${b}" RESULT_VARIABLE same OUTPUT_VARIABLE how ERROR_VARIABLE how)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "${why}: ${how}")
  endif()
endfunction()

# Fails unless the picture shows something (a blank frame would also compare equal); puts what it
# shows in the variable named `shows`.
function(expect_not_blank png shows)
  execute_process(COMMAND ${STATS} "${png}" 16 RESULT_VARIABLE rc OUTPUT_VARIABLE what)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${png} looks blank: ${what}")
  endif()
  set(${shows} "${what}" PARENT_SCOPE)
endfunction()
