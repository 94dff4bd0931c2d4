# The loudest battle as a player hears it from the window: a profile with a full board against a full
# army and the music off is saved for this machine, the window opens on it, the fight is started with
# a press, and SDL's file-writing audio driver records what the speakers get for fifteen seconds of it.
# No sample reaches the level where the old clipped mix sat (31205 of 32767) and no wave is cut flat.
include(${CMAKE_CURRENT_LIST_DIR}/window_run.cmake)
set(out "${WORK}/battle_sound")
file(REMOVE_RECURSE "${out}")
file(MAKE_DIRECTORY "${out}")
execute_process(COMMAND ${SAVE} "${out}/data" RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the battle's profile was not saved (${rc}): ${o} ${e}")
endif()
# A returning player is welcomed by the app-open ad first.
file(WRITE "${out}/run.play" "wait-active AdNetwork/AppOpenAd/closeButton 60
click AdNetwork/AppOpenAd/closeButton
wait-active UIRoot/Menu/GameMenu/buttonGroup/startButton 60
wait-seconds 1
click UIRoot/Menu/GameMenu/buttonGroup/startButton
wait-seconds 15
screenshot ${out}/battle.png
quit
")
set(sound "${out}/sound.raw")
window_launcher(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=${sound})
execute_process(COMMAND ${WINDOW_LAUNCHER} ${EXE} --data-dir "${out}/data" --script "${out}/run.play" --window 540x1170
  RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 240)
skip_without_x_server("${rc}" "${e}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the battle in the window failed (${rc}): ${o} ${e}")
endif()
if(NOT EXISTS "${sound}")
  message(FATAL_ERROR "the window run opened no sound device: ${o} ${e}")
endif()
# 31205 of 32767: where the battle's samples sat when the mix clipped.
execute_process(COMMAND ${PEAKS} "${sound}" 2 0.952330 RESULT_VARIABLE rc OUTPUT_VARIABLE loudness ERROR_VARIABLE e)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the recording could not be read: ${e}")
endif()
message("battle sound: ${loudness}")
if(NOT loudness MATCHES "peak ([0-9.]+) reaching ([0-9]+) longest-flat-run ([0-9]+)")
  message(FATAL_ERROR "pcm_peaks said: ${loudness}")
endif()
set(peak "${CMAKE_MATCH_1}")
set(reaching "${CMAKE_MATCH_2}")
set(flat "${CMAKE_MATCH_3}")
if(peak LESS 0.5)
  message(FATAL_ERROR "the battle was hardly heard (peak ${peak}): ${o} ${e}")
endif()
if(NOT reaching EQUAL 0)
  message(FATAL_ERROR "${reaching} samples of the battle reach the ceiling")
endif()
if(flat GREATER 1)
  message(FATAL_ERROR "the loudest samples sit flat at the top, ${flat} in a row")
endif()
