# A headless run with a play script draws only the frames its screenshots read. Plays the same seeded
# run twice, once so and once drawing every frame (QUILLFEN_DRAW_EVERY_FRAME=1), and checks that the
# two give the same object trees and the same screenshots, pixel for pixel: on the home screen, in the
# middle of a battle (units, shots, health bars, damage texts) and on its result.
include(${CMAKE_CURRENT_LIST_DIR}/seeded_play.cmake)

set(script
"wait-active UIRoot/Menu/GameTutorialMenu/startButton 40
wait-seconds 1
screenshot @OUT@/home.png
tree @OUT@/home.tree
click UIRoot/Menu/GameTutorialMenu/buyRangedButton
wait-frames 20
drag PlayerGrid/Slot12 PlayerGrid/Slot2
wait-frames 20
click UIRoot/Menu/GameTutorialMenu/startButton
wait-seconds 5
screenshot @OUT@/battle.png
tree @OUT@/battle.tree
wait-active UIRoot/Popup/ResultPopup/card/collectButton 60
wait-seconds 0.5
screenshot @OUT@/result.png
tree @OUT@/result.tree
")
play_seeded(FOLDER equivalence_skipping SCRIPT "${script}")
play_seeded(FOLDER equivalence_every_frame SCRIPT "${script}" LAUNCHER ${CMAKE_COMMAND} -E env QUILLFEN_DRAW_EVERY_FRAME=1)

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
  expect_same_png("${WORK}/equivalence_skipping/${shot}.png" "${WORK}/equivalence_every_frame/${shot}.png"
    "the screenshots differ at ${shot}")
  expect_not_blank("${WORK}/equivalence_skipping/${shot}.png" shows)
endforeach()
message("trees and screenshots are the same at home, battle and result")
