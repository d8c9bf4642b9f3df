# Runs landrix headless and checks that it exits 0 after the start-up reached the application.
execute_process(COMMAND "${LANDRIX}" --headless --frames 120 --data-dir "${WORK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "landrix exited with ${result}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "start-up finished, services loaded")
  message(FATAL_ERROR "landrix never reached StartGame:\n${out}${err}")
endif()
