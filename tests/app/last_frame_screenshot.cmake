# A headless run with a play script skips the frames nobody reads. When the script quits on such a
# frame, the screenshot asked for on the command line must still show that last frame: not nothing,
# and not the older picture an earlier screenshot command drew. Plays the same seeded run twice, once
# skipping and once drawing every frame (QUILLFEN_DRAW_EVERY_FRAME=1), and checks that both write the
# same last picture, that it shows the game, and that it is not the picture from before the purchase.

function(play name)
  set(out "${WORK}/last_frame_${name}")
  file(REMOVE_RECURSE "${out}")
  file(MAKE_DIRECTORY "${out}")
  file(WRITE "${out}/run.play"
"wait-active UIRoot/Menu/GameTutorialMenu/startButton 40
wait-seconds 1
screenshot ${out}/before.png
click UIRoot/Menu/GameTutorialMenu/buyRangedButton
wait-frames 20
quit
")
  execute_process(COMMAND ${ARGN} ${EXE} --headless --seed 11 --data-dir "${out}/data" --script "${out}/run.play"
    --screenshot "${out}/last.png"
    RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 300)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${name} run failed (${rc}): ${o} ${e}")
  endif()
  foreach(shot before last)
    if(NOT EXISTS "${out}/${shot}.png")
      message(FATAL_ERROR "the ${name} run wrote no ${shot}.png: ${o} ${e}")
    endif()
  endforeach()
endfunction()

play(skipping)
play(every_frame ${CMAKE_COMMAND} -E env QUILLFEN_DRAW_EVERY_FRAME=1)

set(skipping "${WORK}/last_frame_skipping")
execute_process(COMMAND ${DIFF} "${skipping}/last.png" "${WORK}/last_frame_every_frame/last.png"
  RESULT_VARIABLE same OUTPUT_VARIABLE why ERROR_VARIABLE why)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the last screenshot is not the last frame drawn: ${why}")
endif()
execute_process(COMMAND ${STATS} "${skipping}/last.png" 16 RESULT_VARIABLE shows OUTPUT_VARIABLE what)
if(NOT shows EQUAL 0)
  message(FATAL_ERROR "the last screenshot looks blank: ${what}")
endif()
execute_process(COMMAND ${DIFF} "${skipping}/before.png" "${skipping}/last.png"
  RESULT_VARIABLE differs OUTPUT_VARIABLE why ERROR_VARIABLE why)
if(NOT differs EQUAL 1)
  message(FATAL_ERROR "the last screenshot shows the board from before the purchase (${differs}): ${why}")
endif()
message("the last screenshot shows the last frame: ${what}")
