# A headless run with a play script draws only the frames its screenshots read. Plays the same seeded
# run twice, once so and once drawing every frame (QUILLFEN_DRAW_EVERY_FRAME=1), and checks that the
# two give the same object trees and the same screenshots, pixel for pixel: on the home screen, in the
# middle of a battle (units, shots, health bars, damage texts) and on its result.

function(play name)
  set(out "${WORK}/equivalence_${name}")
  file(REMOVE_RECURSE "${out}")
  file(MAKE_DIRECTORY "${out}")
  file(WRITE "${out}/run.play"
"wait-active UIRoot/Menu/GameTutorialMenu/startButton 40
wait-seconds 1
screenshot ${out}/home.png
tree ${out}/home.tree
click UIRoot/Menu/GameTutorialMenu/buyRangedButton
wait-frames 20
drag PlayerGrid/Slot12 PlayerGrid/Slot2
wait-frames 20
click UIRoot/Menu/GameTutorialMenu/startButton
wait-seconds 5
screenshot ${out}/battle.png
tree ${out}/battle.tree
wait-active UIRoot/Popup/ResultPopup/card/collectButton 60
wait-seconds 0.5
screenshot ${out}/result.png
tree ${out}/result.tree
")
  execute_process(COMMAND ${ARGN} ${EXE} --headless --seed 11 --data-dir "${out}/data" --script "${out}/run.play"
    RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 500)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${name} run failed (${rc}): ${o} ${e}")
  endif()
endfunction()

play(skipping)
play(every_frame ${CMAKE_COMMAND} -E env QUILLFEN_DRAW_EVERY_FRAME=1)

foreach(shot home battle result)
  foreach(kind tree png)
    set(a "${WORK}/equivalence_skipping/${shot}.${kind}")
    set(b "${WORK}/equivalence_every_frame/${shot}.${kind}")
    if(NOT EXISTS "${a}" OR NOT EXISTS "${b}")
      message(FATAL_ERROR "a run did not write ${shot}.${kind}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    "${WORK}/equivalence_skipping/${shot}.tree" "${WORK}/equivalence_every_frame/${shot}.tree" RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "the object trees differ at ${shot}: compare ${WORK}/equivalence_*/${shot}.tree")
  endif()
  execute_process(COMMAND ${DIFF} "${WORK}/equivalence_skipping/${shot}.png" "${WORK}/equivalence_every_frame/${shot}.png"
    RESULT_VARIABLE same OUTPUT_VARIABLE why ERROR_VARIABLE why)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "the screenshots differ at ${shot}: ${why}")
  endif()
  # A blank frame in both would also be equal: the pictures must show the game.
  execute_process(COMMAND ${STATS} "${WORK}/equivalence_skipping/${shot}.png" 16 RESULT_VARIABLE shows OUTPUT_VARIABLE what)
  if(NOT shows EQUAL 0)
    message(FATAL_ERROR "the ${shot} screenshot looks blank: ${what}")
  endif()
endforeach()
message("trees and screenshots are the same at home, battle and result")
