# Fails when a translation lacks a text of the sources, still holds one the
# sources no longer have, or marks one as unfinished: lupdate runs on a copy
# of each .ts file, so the sources' own files stay as they are.
# cmake -DLUPDATE=<lupdate> -DSOURCES=<dirs> -DTS_FILES=<files> -DWORK=<dir> -P CheckTranslations.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" -locations none -no-ui-lines -I "${INCLUDE}" ${SOURCES} -ts "${copy}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "${name}: lupdate failed (${rc}): ${err}\n")
    continue()
  endif()
  file(READ "${copy}" text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n\t]*(<comment>[^<]*</comment>[ \n\t]*)?<translation type=\"(unfinished|obsolete|vanished)\"" open "${text}")
  list(LENGTH open count)
  if(count GREATER 0)
    string(APPEND failures "${name}: ${count} texts untranslated or stale:\n")
    foreach(entry IN LISTS open)
      string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\"" "    \\2: \\1" line "${entry}")
      string(APPEND failures "${line}\n")
    endforeach()
  endif()
  # lupdate rewrites what it reads; a copy that differs from the source file
  # means the source file was not refreshed (cmake --build . --target tarno_lupdate).
  file(READ "${ts}" before)
  if(NOT before STREQUAL text)
    string(APPEND failures "${name}: not up to date with the sources; run the tarno_lupdate target\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Translations incomplete:\n${failures}")
endif()
message(STATUS "Every translation complete: ${TS_FILES}")
