# Builds the Debian package in a build directory of its own and looks into it:
# where each file goes, the declared dependencies, the desktop entry and the
# software centre's entry as their validators see them, the man page as man
# renders it, and lintian.
#   cmake -DSOURCE_DIR=<checkout> -DWORK=<scratch build dir> -DCMAKE=<cmake> -DCPACK=<cpack>
#         -P PackageCheck.cmake
# Prints "package check skipped" (which CTest reads as skipped) and why, where
# a tool it needs is not installed.

foreach(tool dpkg-deb dpkg-shlibdeps file appstreamcli desktop-file-validate groff man lintian gzip)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message("SKIP: ${tool} is not installed: package check skipped (./dev.sh test installs it)")
    return()
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${rc}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text what)
  string(FIND "${text}" "${what}" at)
  if(at LESS 0)
    message(FATAL_ERROR "expected ${what} in:\n${text}")
  endif()
endfunction()

# The build directory is kept between runs, so only changes are built again.
run(${CMAKE} -S ${SOURCE_DIR} -B ${WORK} -DTARNO_SYSTEM_INSTALL=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
run(${CMAKE} --build ${WORK} --parallel 4 --target tarno tarno_data_file tarno_package_docs)
file(GLOB old "${WORK}/*.deb")
if(old)
  file(REMOVE ${old})
endif()
execute_process(COMMAND ${CPACK} -G DEB WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()

# tarno_<version>_<arch>.deb
file(STRINGS ${SOURCE_DIR}/CMakeLists.txt project_line REGEX "^project\\(Tarno VERSION")
string(REGEX REPLACE ".*VERSION ([0-9.]+).*" "\\1" version "${project_line}")
run(dpkg --print-architecture)
string(STRIP "${out}" arch)
set(deb "${WORK}/tarno_${version}_${arch}.deb")
if(NOT EXISTS "${deb}")
  file(GLOB made "${WORK}/*.deb")
  message(FATAL_ERROR "no ${deb}; cpack made: ${made}")
endif()

# Where everything goes, and with which permissions.
run(dpkg-deb --contents ${deb})
set(listing "${out}")
foreach(entry
    "-rwxr-xr-x root/root .* ./usr/games/tarno\n"
    "-rw-r--r-- root/root .* ./usr/share/tarno/Tarno.dat\n"
    "-rw-r--r-- root/root .* ./usr/share/tarno/Tarno.html\n"
    "-rw-r--r-- root/root .* ./usr/share/applications/tarno.desktop\n"
    "-rw-r--r-- root/root .* ./usr/share/metainfo/[a-z0-9.]+\\.metainfo\\.xml\n"
    "-rw-r--r-- root/root .* ./usr/share/man/man6/tarno\\.6\\.gz\n"
    "-rw-r--r-- root/root .* ./usr/share/doc/tarno/copyright\n"
    "-rw-r--r-- root/root .* ./usr/share/doc/tarno/changelog\\.gz\n"
    "-rw-r--r-- root/root .* ./usr/share/icons/hicolor/scalable/apps/tarno\\.svg\n")
  if(NOT listing MATCHES "${entry}")
    message(FATAL_ERROR "the package lacks ${entry}:\n${listing}")
  endif()
endforeach()
foreach(size 16 24 32 48 64 128 256)
  expect("${listing}" "./usr/share/icons/hicolor/${size}x${size}/apps/tarno.png\n")
endforeach()
# The only data file is the template: none where a player could be meant to
# write, and nothing installed into anyone's home.
string(REGEX MATCHALL "[^ \n]*Tarno\\.dat" data_files "${listing}")
if(NOT data_files STREQUAL "./usr/share/tarno/Tarno.dat")
  message(FATAL_ERROR "data files in the package: ${data_files}")
endif()
string(REGEX MATCHALL " \\./[^ \n]*" paths "${listing}")
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^ \\./(usr/?|usr/games/.*|usr/share/?|usr/share/(tarno|applications|icons|metainfo|man|doc)(/.*)?|)$")
    message(FATAL_ERROR "unexpected path in the package:${path}")
  endif()
endforeach()

# Dependencies: the linked libraries as dpkg-shlibdeps found them, and what
# the program loads without linking.
run(dpkg-deb --field ${deb} Depends)
set(depends "${out}")
foreach(package libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libsqlite3-0 libqt6sql6-sqlite fonts-liberation2)
  if(NOT depends MATCHES "(^|, )${package}( |,|\n|$)")
    message(FATAL_ERROR "Depends lacks ${package}: ${depends}")
  endif()
endforeach()

set(root "${WORK}/package-root")
file(REMOVE_RECURSE "${root}")
run(dpkg-deb --extract ${deb} ${root})

# The template is the build's fresh data file, and the program looks for it
# (and its help) where the package puts them.
file(SHA256 "${root}/usr/share/tarno/Tarno.dat" template_sum)
file(SHA256 "${WORK}/fresh/Tarno.dat" fresh_sum)
if(NOT template_sum STREQUAL fresh_sum)
  message(FATAL_ERROR "the packaged template is not the fresh data file")
endif()
file(STRINGS "${root}/usr/games/tarno" data_dir REGEX "/usr/share/tarno$")
if(NOT data_dir)
  message(FATAL_ERROR "the packaged program does not name /usr/share/tarno")
endif()

# The desktop entry: valid, the program on the PATH, the icon by name, and
# Name and Comment in every language the game speaks.
set(desktop "${root}/usr/share/applications/tarno.desktop")
run(desktop-file-validate ${desktop})
if(NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
endif()
file(READ ${desktop} entry)
foreach(line "Exec=tarno" "Icon=tarno" "Type=Application" "Categories=Game;BoardGame;")
  expect("${entry}" "\n${line}\n")
endforeach()
if(entry MATCHES "\nPath=")
  message(FATAL_ERROR "the packaged entry names a working directory:\n${entry}")
endif()
foreach(lang de fr es)
  foreach(key Name Comment)
    if(NOT entry MATCHES "\n${key}\\[${lang}\\]=[^\n]+")
      message(FATAL_ERROR "the desktop entry has no ${key}[${lang}]")
    endif()
  endforeach()
endforeach()

# The software centre's entry: valid, named after its id, launching the
# entry above, with the pictures it names kept in the source tree.
file(GLOB metainfo "${root}/usr/share/metainfo/*.metainfo.xml")
run(appstreamcli validate --no-net --pedantic ${metainfo})
file(READ ${metainfo} meta)
get_filename_component(meta_name ${metainfo} NAME)
string(REGEX MATCH "<id>([^<]+)</id>" _ "${meta}")
if(NOT meta_name STREQUAL "${CMAKE_MATCH_1}.metainfo.xml")
  message(FATAL_ERROR "${meta_name} is not named after its id ${CMAKE_MATCH_1}")
endif()
foreach(element "<launchable type=\"desktop-id\">tarno.desktop</launchable>" "<content_rating type=\"oars-1.1\"" "<release version=\"${version}\"" "<description>" "<summary>")
  expect("${meta}" "${element}")
endforeach()
string(REGEX MATCHALL "/screenshots/[a-z-]+\\.png" pictures "${meta}")
if(NOT pictures)
  message(FATAL_ERROR "the metainfo names no screenshot")
endif()
foreach(picture IN LISTS pictures)
  if(NOT EXISTS "${SOURCE_DIR}/resources${picture}")
    message(FATAL_ERROR "no resources${picture} for the screenshot the metainfo names")
  endif()
endforeach()

# The man page renders without a warning.
set(man_page "${root}/usr/share/man/man6/tarno.6.gz")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l ${man_page}
                RESULT_VARIABLE rc OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man -l ${man_page} (${rc}):\n${warnings}")
endif()
foreach(section NAME SYNOPSIS DESCRIPTION FILES)
  expect("${page}" "${section}")
endforeach()
expect("${page}" ".local/share/Tarno/Tarno.dat")

# lintian: no errors.
execute_process(COMMAND lintian --fail-on error --no-tag-display-limit ${deb}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian found errors:\n${out}")
endif()
message("lintian:\n${out}")

file(REMOVE_RECURSE "${root}")
message("package check passed: ${deb}")
