# Runs the window build of landrix with no display (the dummy video driver) for a few frame
# counts, each run exiting 0, then writes a screenshot and checks the PNG's size is the window's.
set(ENV{SDL_RENDER_DRIVER} software)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{SDL_VIDEODRIVER} dummy)
foreach(frames 1 2 3 10 60)
  execute_process(COMMAND "${LANDRIX}" --frames ${frames} --data-dir "${WORK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "landrix --frames ${frames} exited with ${result}:\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "ran ${frames} frames")
    message(FATAL_ERROR "landrix --frames ${frames} did not run its frames:\n${out}${err}")
  endif()
endforeach()

set(shot "${WORK}/frame.png")
file(REMOVE "${shot}")
execute_process(COMMAND "${LANDRIX}" --window 270x480 --frames 5 --screenshot "${shot}" --data-dir "${WORK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT EXISTS "${shot}")
  message(FATAL_ERROR "landrix --screenshot exited with ${result} and wrote no ${shot}:\n${out}${err}")
endif()
# The PNG header holds the width and the height as 32-bit numbers from byte 16.
file(READ "${shot}" size OFFSET 16 LIMIT 8 HEX)
if(NOT size STREQUAL "0000010e000001e0")
  message(FATAL_ERROR "the screenshot is not 270 x 480 pixels (header ${size})")
endif()
