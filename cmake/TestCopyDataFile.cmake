# Checks the build step that places the data file beside the program:
# it puts a fresh copy where none is, and leaves an existing file alone.
#   cmake -DSOURCE=<fresh Tarno.dat> -DSCRIPT=<CopyDataFileIfMissing.cmake> -DWORK=<scratch dir> -P TestCopyDataFile.cmake

set(dest "${WORK}/Tarno.dat")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_copy)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${SOURCE} -DDESTINATION=${dest} -P "${SCRIPT}"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "copy step failed: ${err}")
  endif()
endfunction()

# No data file yet: a fresh one appears, identical to the build's.
run_copy()
file(SHA256 "${SOURCE}" fresh_hash)
file(SHA256 "${dest}" placed_hash)
if(NOT placed_hash STREQUAL fresh_hash)
  message(FATAL_ERROR "the placed data file differs from the fresh one")
endif()
if(EXISTS "${dest}.partial")
  message(FATAL_ERROR "a partial copy was left behind")
endif()

# A played data file: a rebuild leaves its bytes as they are.
file(WRITE "${dest}" "a played data file")
run_copy()
file(READ "${dest}" kept)
if(NOT kept STREQUAL "a played data file")
  message(FATAL_ERROR "an existing data file was overwritten")
endif()

# Also a data file that is a symbolic link (to the player's real file) stays.
file(REMOVE "${dest}")
file(WRITE "${WORK}/elsewhere.dat" "the real file")
file(CREATE_LINK "${WORK}/elsewhere.dat" "${dest}" SYMBOLIC)
run_copy()
file(READ "${WORK}/elsewhere.dat" kept)
if(NOT IS_SYMLINK "${dest}" OR NOT kept STREQUAL "the real file")
  message(FATAL_ERROR "a data file reached through a link was replaced")
endif()

file(REMOVE_RECURSE "${WORK}")
