# Starts the game offline, so the start-up routine says "Internet not available" in a message popup,
# photographs the opened popup and presses its OK button with the pointer. Closing the message quits
# the game, so a screenshot asked for after the press must never be written.
# Run once headless (always) and once in a real window under a virtual X server (when there is one).

function(run_popup_case name)
  set(open_png "${WORK}/popup_${name}.png")
  set(after_png "${WORK}/popup_${name}_after_close.png")
  set(script "${WORK}/popup_${name}.play")
  file(REMOVE "${open_png}" "${after_png}")
  file(REMOVE_RECURSE "${WORK}/popup_${name}_data")
  file(WRITE "${script}"
"wait-active UIRoot/AlwaysOnTop/MessagePopup/card/okButton 40
wait-seconds 1.2
screenshot ${open_png}
wait-frames 2
click UIRoot/AlwaysOnTop/MessagePopup/card/okButton
wait-seconds 3
screenshot ${after_png}
wait-frames 2
")
  execute_process(COMMAND ${ARGN} --offline --data-dir "${WORK}/popup_${name}_data" --script "${script}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 150)
  if(name STREQUAL "window")
    skip_without_x_server("${rc}" "${e}")
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${name} run failed (${rc}): ${o} ${e}")
  endif()
  if(NOT EXISTS "${open_png}")
    message(FATAL_ERROR "the ${name} run wrote no screenshot of the message popup: ${o} ${e}")
  endif()
  execute_process(COMMAND ${STATS} "${open_png}" 16 RESULT_VARIABLE src OUTPUT_VARIABLE so ERROR_VARIABLE se)
  if(NOT src EQUAL 0)
    message(FATAL_ERROR "the ${name} screenshot of the message popup looks blank: ${so} ${se}")
  endif()
  if(EXISTS "${after_png}")
    message(FATAL_ERROR "the ${name} run kept going after OK was pressed: the popup did not close and quit")
  endif()
  message("${name}: ${so}")
endfunction()

run_popup_case(headless ${EXE} --headless)

include(${CMAKE_CURRENT_LIST_DIR}/window_run.cmake)
window_launcher()
run_popup_case(window ${WINDOW_LAUNCHER} ${EXE} --window 540x1170)
