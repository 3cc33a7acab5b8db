# The layout of a distribution's package (TARNO_SYSTEM_INSTALL=ON), and the
# Debian package made from it: cmake --build <dir> --target package, or
# ./dev.sh package.
#
#   <prefix>/games/tarno                          the program
#   <prefix>/share/tarno/Tarno.dat, Tarno.html    the template of the data file, the help
#   <prefix>/share/applications/tarno.desktop     the desktop entry (Exec and Icon by name)
#   <prefix>/share/icons/hicolor/*/apps/tarno.*   the icons
#   <prefix>/share/metainfo/<id>.metainfo.xml     the software centre's entry
#   <prefix>/share/man/man6/tarno.6.gz            the man page
#   <prefix>/share/doc/tarno/                     copyright, changelog
#
# No data file is installed where the program could write it: each player
# gets an own copy of the template in ~/.local/share/Tarno (data/DataLocation).

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "/usr" CACHE PATH "Install prefix" FORCE)
endif()
set(TARNO_APPSTREAM_ID "org.example.tarno" CACHE STRING "The AppStream component id (reverse domain name)")
set(TARNO_WEBSITE "https://tarno.example.org" CACHE STRING "The project's web site; screenshots are under <site>/screenshots")
set(TARNO_MAINTAINER "The Tarno developers <tarno@example.org>" CACHE STRING "The package's maintainer")

# The program finds its help and template here; nothing else in it names a
# place.
target_compile_definitions(tarno_data PRIVATE TARNO_INSTALL_DATA_DIR="${CMAKE_INSTALL_PREFIX}/share/tarno")

set(TARNO_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${TARNO_PACKAGE_DIR})

# The desktop entry names the program on the PATH and the icon by its theme name.
file(READ ${CMAKE_SOURCE_DIR}/resources/tarno.desktop entry)
string(REPLACE "Exec=\"@TARNO_DIR@/tarno\"" "Exec=tarno" entry "${entry}")
string(REPLACE "Path=@TARNO_DIR@\n" "" entry "${entry}")
string(REPLACE "@TARNO_ICON@" "tarno" entry "${entry}")
file(CONFIGURE OUTPUT ${TARNO_PACKAGE_DIR}/tarno.desktop CONTENT "${entry}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/tarno.desktop)
configure_file(${CMAKE_SOURCE_DIR}/resources/tarno.metainfo.xml.in
               ${TARNO_PACKAGE_DIR}/${TARNO_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/changelog.in ${TARNO_PACKAGE_DIR}/changelog @ONLY)

# Man page and changelog compressed as Debian keeps them, without a time stamp.
find_program(TARNO_GZIP gzip REQUIRED)
foreach(doc IN ITEMS tarno.6 changelog)
  if(doc STREQUAL "tarno.6")
    set(source ${CMAKE_SOURCE_DIR}/resources/tarno.6)
  else()
    set(source ${TARNO_PACKAGE_DIR}/changelog)
  endif()
  add_custom_command(OUTPUT ${TARNO_PACKAGE_DIR}/${doc}.gz
    COMMAND ${TARNO_GZIP} -9nc ${source} > ${TARNO_PACKAGE_DIR}/${doc}.gz
    DEPENDS ${source})
  list(APPEND TARNO_PACKAGE_DOCS ${TARNO_PACKAGE_DIR}/${doc}.gz)
endforeach()
add_custom_target(tarno_package_docs ALL DEPENDS ${TARNO_PACKAGE_DOCS})

install(TARGETS tarno RUNTIME DESTINATION games)
install(FILES ${CMAKE_SOURCE_DIR}/resources/Tarno.html ${TARNO_FRESH_DATA_FILE} DESTINATION share/tarno)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/tarno-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tarno.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/tarno.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${TARNO_PACKAGE_DIR}/tarno.desktop DESTINATION share/applications)
install(FILES ${TARNO_PACKAGE_DIR}/${TARNO_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${TARNO_PACKAGE_DIR}/tarno.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/resources/copyright ${TARNO_PACKAGE_DIR}/changelog.gz DESTINATION share/doc/tarno)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarno)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarno developers")
set(CPACK_PACKAGE_CONTACT "${TARNO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game for one to eight players")
# The long description; CPack puts the summary line before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarno is a dice game for one to eight players at one window. Each turn a
player rolls five dice up to three times, keeping any of them between rolls,
and then enters the dice into one of thirteen scoring categories.

Any seat can be played by the computer, and a coach shows at each decision
what every choice is worth under best play. Each player's records (roster,
statistics, high scores) are kept in their own home folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARNO_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARNO_MAINTAINER}")
# The libraries the program links, as dpkg-shlibdeps finds them; and what it
# loads or names without linking it: Qt's SQLite driver and the font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-liberation2")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
