# Helpers for the whole-program cases that open the real window under a virtual X server.

# Leaves the including script, saying it is skipped, when xvfb-run is not installed; otherwise sets
# WINDOW_LAUNCHER to what runs a command in a window under a virtual X server of its own, with `env`
# (variable=value settings) in its environment. The X11 and GL driver libraries leave small allocations
# behind that leak checking would report as ours; leaks are checked by the headless runs and the unit
# tests.
macro(window_launcher)
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    message("SKIPPED: xvfb-run is not installed, so no X server can be started for the window run")
    return()
  endif()
  set(WINDOW_LAUNCHER ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${ARGN} ${XVFB_RUN} -a -s
                      "-screen 0 800x1300x24")
endmacro()

# Leaves the including script, saying it is skipped, when the window run's status `rc` and error text
# `err` say that no X server could be started.
macro(skip_without_x_server rc err)
  if("${rc}" MATCHES "xvfb|Xvfb" OR "${err}" MATCHES "xvfb-run: error")
    message("SKIPPED: no X server could be started: ${err}")
    return()
  endif()
endmacro()
