# Runs `landrix --data-dir DIR --headless --frames 3` with HOME, XDG_DATA_HOME and the working
# folder pointing at folders of their own, and checks that everything written went into DIR.
# Inputs: LANDRIX (the executable), WORK (a scratch folder, emptied first).

file(REMOVE_RECURSE "${WORK}")
foreach(folder home xdg cwd)
  file(MAKE_DIRECTORY "${WORK}/${folder}")
endforeach()
set(data "${WORK}/data dir")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "HOME=${WORK}/home" "XDG_DATA_HOME=${WORK}/xdg"
          "${LANDRIX}" --data-dir "${data}" --headless --frames 3
  WORKING_DIRECTORY "${WORK}/cwd"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "landrix exited with ${result}")
endif()

file(GLOB written "${data}/*")
if(NOT written)
  message(FATAL_ERROR "nothing was written to the data directory")
endif()
foreach(folder home xdg cwd)
  file(GLOB_RECURSE stray LIST_DIRECTORIES true "${WORK}/${folder}/*")
  if(stray)
    message(FATAL_ERROR "landrix wrote outside its data directory: ${stray}")
  endif()
endforeach()
