# Puts a fresh data file at DESTINATION unless a file is already there.
#   cmake -DSOURCE=<fresh Tarno.dat> -DDESTINATION=<Tarno.dat beside the program> -P CopyDataFileIfMissing.cmake
# An existing data file holds the players' history: it is never replaced.
# The copy is made under a temporary name and renamed without replacing, so
# neither an interrupted build nor a file that appears meanwhile is harmed.

if(NOT DEFINED SOURCE OR NOT DEFINED DESTINATION)
  message(FATAL_ERROR "CopyDataFileIfMissing: SOURCE and DESTINATION are required")
endif()

if(EXISTS "${DESTINATION}" OR IS_SYMLINK "${DESTINATION}")
  message(STATUS "Keeping the existing data file ${DESTINATION}")
else()
  if(NOT EXISTS "${SOURCE}")
    message(FATAL_ERROR "CopyDataFileIfMissing: no fresh data file at ${SOURCE}")
  endif()
  set(partial "${DESTINATION}.partial")
  file(REMOVE "${partial}")
  file(COPY_FILE "${SOURCE}" "${partial}")
  file(RENAME "${partial}" "${DESTINATION}" NO_REPLACE RESULT renamed)
  # NO_REPLACE may work by linking, which leaves the temporary name behind.
  file(REMOVE "${partial}")
  if(renamed STREQUAL "0")
    message(STATUS "Placed a fresh data file at ${DESTINATION}")
  else()
    if(NOT EXISTS "${DESTINATION}")
      message(FATAL_ERROR "CopyDataFileIfMissing: cannot place ${DESTINATION}: ${renamed}")
    endif()
    message(STATUS "Keeping the existing data file ${DESTINATION}")
  endif()
endif()
