# Installs the built program twice into a scratch prefix and checks the
# result: one self-contained directory, a desktop entry that points into it,
# and a data file that the second install leaves alone.
#   cmake -DBUILD_DIR=<build> -DFRESH=<fresh data file> -P InstallCheck.cmake

if(NOT EXISTS "${FRESH}")
  # CTest reads this line as "skipped".
  message("There is no fresh data file at ${FRESH} to install: install check skipped.")
  return()
endif()

set(prefix "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${prefix}")

function(install_once)
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed (${rc}):\n${out}")
  endif()
endfunction()

install_once()
set(dir "${prefix}/tarno")
foreach(f tarno Tarno.html Tarno.dat icons/tarno.svg icons/tarno-16.png icons/tarno-256.png)
  if(NOT EXISTS "${dir}/${f}")
    message(FATAL_ERROR "missing from the program directory: ${f}")
  endif()
endforeach()
foreach(size 16 24 32 48 64 128 256)
  if(NOT EXISTS "${prefix}/share/icons/hicolor/${size}x${size}/apps/tarno.png")
    message(FATAL_ERROR "no ${size} px icon in the icon theme")
  endif()
endforeach()

file(SHA256 "${FRESH}" fresh_sum)
file(SHA256 "${dir}/Tarno.dat" installed_sum)
if(NOT fresh_sum STREQUAL installed_sum)
  message(FATAL_ERROR "the installed data file is not the fresh one")
endif()
execute_process(COMMAND test -w "${dir}/Tarno.dat" RESULT_VARIABLE not_writable)
if(not_writable)
  message(FATAL_ERROR "the installed data file is not writable")
endif()

file(READ "${prefix}/share/applications/tarno.desktop" entry)
foreach(line "Exec=\"${dir}/tarno\"" "Path=${dir}" "Icon=${dir}/icons/tarno-256.png" "Type=Application")
  string(FIND "${entry}" "${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks ${line}:\n${entry}")
  endif()
endforeach()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${prefix}/share/applications/tarno.desktop"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()

# The player's records survive installing again.
file(WRITE "${dir}/Tarno.dat" "the player's records")
install_once()
file(READ "${dir}/Tarno.dat" kept)
if(NOT kept STREQUAL "the player's records")
  message(FATAL_ERROR "installing again overwrote the data file")
endif()

file(REMOVE_RECURSE "${prefix}")
message("install check passed")
