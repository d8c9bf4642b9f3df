# The bootstrap scene is what puts the debug installer into the start-up: preprocessed with the
# debug tooling switched off it must not name the installer at all, and switched on it must (so the
# check cannot pass by looking at the wrong text).
foreach(enabled 0 1)
  execute_process(COMMAND "${CXX}" -std=c++20 -E -P -DLANDRIX_DEBUG_TOOLS=${enabled} -I "${SOURCE_DIR}"
                          "${SOURCE_DIR}/app/BootstrapScene.cpp"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Preprocessing the bootstrap scene failed:\n${err}")
  endif()
  string(FIND "${out}" "DebugInstaller" found)
  if(enabled EQUAL 0 AND NOT found EQUAL -1)
    message(FATAL_ERROR "A build without the debug tooling still installs the debug menu")
  endif()
  if(enabled EQUAL 1 AND found EQUAL -1)
    message(FATAL_ERROR "A build with the debug tooling does not install the debug menu")
  endif()
endforeach()
