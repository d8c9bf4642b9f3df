# Run at build time: copies the shipped assets next to the executable and writes the build
# information text resource from the project version, the build type and the git checkout.
# Inputs: SOURCE_DIR, ASSETS_OUT, VERSION, VERSION_CODE, BUILD_TYPE, ENVIRONMENT, DISTRIBUTOR.

if(EXISTS "${SOURCE_DIR}/assets")
  file(COPY "${SOURCE_DIR}/assets/" DESTINATION "${ASSETS_OUT}")
endif()

set(branch "")
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --abbrev-ref HEAD WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE branch_result)
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse HEAD WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE commit_result)
  if(NOT branch_result EQUAL 0)
    set(branch "")
  endif()
  if(NOT commit_result EQUAL 0)
    set(commit "")
  endif()
endif()

set(content "{
  \"VERSION\": \"${VERSION}\",
  \"VERSION_CODE\": ${VERSION_CODE},
  \"BUILD_TYPE\": \"${BUILD_TYPE}\",
  \"ENVIRONMENT\": \"${ENVIRONMENT}\",
  \"DISTRIBUTOR\": \"${DISTRIBUTOR}\",
  \"BRANCH\": \"${branch}\",
  \"COMMIT\": \"${commit}\"
}
")
set(target "${ASSETS_OUT}/BuildInfo.json")
if(EXISTS "${target}")
  file(READ "${target}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL content)
  file(WRITE "${target}" "${content}")
endif()
