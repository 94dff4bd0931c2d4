# A headless run with a play script skips the frames nobody reads. When the script quits on such a
# frame, the screenshot asked for on the command line must still show that last frame: not nothing,
# and not the older picture an earlier screenshot command drew. Plays the same seeded run twice, once
# skipping and once drawing every frame (QUILLFEN_DRAW_EVERY_FRAME=1), and checks that both write the
# same last picture, that it shows the game, and that it is not the picture from before the purchase.
include(${CMAKE_CURRENT_LIST_DIR}/seeded_play.cmake)

set(script
"wait-active UIRoot/Menu/GameTutorialMenu/startButton 40
wait-seconds 1
screenshot @OUT@/before.png
click UIRoot/Menu/GameTutorialMenu/buyRangedButton
wait-frames 20
quit
")
foreach(name skipping every_frame)
  set(launcher "")
  if(name STREQUAL "every_frame")
    set(launcher ${CMAKE_COMMAND} -E env QUILLFEN_DRAW_EVERY_FRAME=1)
  endif()
  set(out "${WORK}/last_frame_${name}")
  play_seeded(FOLDER last_frame_${name} SCRIPT "${script}" LAUNCHER ${launcher} OPTIONS --screenshot "${out}/last.png")
  foreach(shot before last)
    if(NOT EXISTS "${out}/${shot}.png")
      message(FATAL_ERROR "the ${name} run wrote no ${shot}.png")
    endif()
  endforeach()
endforeach()

set(skipping "${WORK}/last_frame_skipping")
expect_same_png("${skipping}/last.png" "${WORK}/last_frame_every_frame/last.png"
  "the last screenshot is not the last frame drawn")
expect_not_blank("${skipping}/last.png" shows)
execute_process(COMMAND ${DIFF} "${skipping}/before.png" "${skipping}/last.png"
  RESULT_VARIABLE differs OUTPUT_VARIABLE why ERROR_VARIABLE why)
if(NOT differs EQUAL 1)
  message(FATAL_ERROR "the last screenshot shows the board from before the purchase (${differs}): ${why}")
endif()
message("the last screenshot shows the last frame: ${shows}")
