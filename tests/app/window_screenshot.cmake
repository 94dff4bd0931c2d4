# A headless run draws offscreen and must write a frame too.
set(headless "${WORK}/headless_test.png")
file(REMOVE "${headless}")
execute_process(COMMAND ${EXE} --headless --frames 10 --screenshot ${headless} RESULT_VARIABLE rc ERROR_VARIABLE e TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless screenshot run failed (${rc}): ${e}")
endif()
execute_process(COMMAND ${STATS} ${headless} 4 RESULT_VARIABLE src OUTPUT_VARIABLE so ERROR_VARIABLE se)
if(NOT src EQUAL 0)
  message(FATAL_ERROR "the headless screenshot looks blank: ${so} ${se}")
endif()

# Opens the real window under a virtual X server and checks, from one run, that its screenshot shows a
# frame and that it made a sound. The window's sound goes through SDL2_mixer, which the game loads only
# once a window run starts: SDL's file-writing audio driver records what a player would hear. The menu
# music starts about 1.1 s in, so the run lasts 120 frames.
include(${CMAKE_CURRENT_LIST_DIR}/window_run.cmake)
set(out "${WORK}/window_test.png")
set(sound "${WORK}/window_sound.raw")
file(REMOVE "${out}" "${sound}")
window_launcher(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=${sound})
execute_process(COMMAND ${WINDOW_LAUNCHER} ${EXE} --frames 120 --screenshot ${out} --window 540x1170
  RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e TIMEOUT 120)
skip_without_x_server("${rc}" "${e}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quillfen in a window failed (${rc}): ${o} ${e}")
endif()
execute_process(COMMAND ${STATS} ${out} 4 RESULT_VARIABLE src OUTPUT_VARIABLE so ERROR_VARIABLE se)
if(NOT src EQUAL 0)
  message(FATAL_ERROR "the window's screenshot looks blank: ${so} ${se}")
endif()
message("${so}")

if(NOT EXISTS "${sound}")
  message(FATAL_ERROR "the window run opened no sound device: ${o} ${e}")
endif()
file(READ "${sound}" samples HEX)
if(NOT samples MATCHES "[1-9a-f]")
  message(FATAL_ERROR "the window run played only silence: ${o} ${e}")
endif()
string(LENGTH "${samples}" digits)
math(EXPR bytes "${digits} / 2")
message("window sound: ${bytes} bytes recorded, not silent")
