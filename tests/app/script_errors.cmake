# A play script that cannot be read or parsed stops the game before it starts, with exit status 3
# (as a failing command does) and a message naming the file and the line.
set(script "${WORK}/bad_script.play")
file(WRITE "${script}" "wait-frames 1\n# a comment\njump 3\n")
execute_process(COMMAND ${EXE} --headless --data-dir "${WORK}/bad_script_data" --script "${script}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "a script with an unknown command: expected exit 3, got ${rc}: ${err}")
endif()
if(NOT err MATCHES "bad_script.play: script line 3: unknown command 'jump'")
  message(FATAL_ERROR "the message names neither the file nor the line: ${err}")
endif()

execute_process(COMMAND ${EXE} --headless --script "${WORK}/no_such_script.play"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 3 OR NOT err MATCHES "cannot read script file '.*no_such_script.play'")
  message(FATAL_ERROR "a missing script: expected exit 3 and its name, got ${rc}: ${err}")
endif()

# A point outside the window would press nothing; the command fails naming its line.
file(WRITE "${script}" "wait-frames 1\nclick 1e30 1e30\n")
execute_process(COMMAND ${EXE} --headless --data-dir "${WORK}/bad_script_data" --script "${script}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 3 OR NOT err MATCHES "script line 2: click: the point 1e\\+30 1e\\+30 lies outside the window")
  message(FATAL_ERROR "a click outside the window: expected exit 3 naming the line, got ${rc}: ${err}")
endif()
