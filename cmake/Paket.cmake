# The kit's packages, built from the build folder after the build:
#   cpack -G DEB   tk3-lernpaket_<version>_<arch>.deb, installed under /usr
#   cpack -G TGZ   tk3-lernpaket-<version>-Linux.tar.gz, the installed tree in one folder
# Both hold exactly what "cmake --install" installs. The Debian maintainer is a setting:
#   cmake -DTK3_PAKET_BETREUER="Name <adresse@example.org>" build
set(TK3_PAKET_BETREUER "Die Entwickler des TK3-Lernpakets <tk3-lernpaket@example.org>"
    CACHE STRING "Maintainer of the Debian package: Name <e-mail address>")

set(CPACK_PACKAGE_NAME tk3-lernpaket)
set(CPACK_PACKAGE_VENDOR "Die Entwickler des TK3-Lernpakets")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TK3_PAKET_BETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lernpaket zum Mikroprozessorsystem TK3")
set(CPACK_PACKAGE_DESCRIPTION
  "Simulator, Datenpfad und Kommandozeilenwerkzeug zum Lernrechner TK3.
quarzo simuliert das TK3 Befehl für Befehl (Tastenfeld, Anzeige, RAM,
Assembler, serielle Schnittstelle, Upload), lumbra zeigt seinen Datenpfad
Mikroschritt für Mikroschritt, tk3 bedient beide von der Kommandozeile.
Mit deutscher Hilfe, Tutorium und Beispielprogrammen.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR "DEB;TGZ")
# The programs carry their version block in their data, not in the symbols: stripping
# keeps it and makes the package a fraction of a build with debug information.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TK3_PAKET_BETREUER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (Qt 6 Core, Gui, Widgets, SerialPort, and what they
# need) come from dpkg-shlibdeps, with the versions the build saw; without it, the Qt 6
# runtime packages are named here. The window fonts (Liberation) are loaded by name at run
# time, so no tool finds them: always named. Programs built against a Qt need at least
# that Qt's minor version.
find_program(TK3_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(TK3_DPKG_SHLIBDEPS)
if(TK3_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
else()
  set(qt "(>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6 ${qt}, libqt6gui6 ${qt}, libqt6widgets6 ${qt}, libqt6serialport6 ${qt}, fonts-liberation2")
endif()
# apt installs Recommends by default, and the Recommends of what they pull too, so only
# what the programs use belongs there: Qt's own German texts (buttons, file dialog; the
# Qt core library recommends them as well). The opener of the help documents is only a
# suggestion: every desktop brings it, without it the programs show the help in a window
# of their own, and its Recommends would pull Perl modules, X tools and a terminal
# emulator into a school's machines.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")

# What Debian asks of every package beyond the files (lintian checks it, see tests/paket):
# the machine-readable copyright file, made from LICENSE; the changelog, made from
# CHANGELOG.md; a German manual page for each program, made from its --help. All are
# generated here, never edited, and installed with the documentation.
find_program(TK3_GZIP gzip REQUIRED)
mark_as_advanced(TK3_GZIP)
set(paketordner ${CMAKE_BINARY_DIR}/paket)
# Both are read here, at configuration: a change to either configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
                                                              ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE lizenz)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${lizenz}")
set(TK3_URHEBER "${CMAKE_MATCH_1}")
# The licence text after its title and copyright line, indented as the format wants.
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" lizenztext "${lizenz}")
string(STRIP "${lizenztext}" lizenztext)
string(REGEX REPLACE "\n\n" "\n.\n" lizenztext "${lizenztext}")
string(REGEX REPLACE "\n" "\n " lizenztext "${lizenztext}")
set(TK3_LIZENZTEXT " ${lizenztext}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${paketordner}/copyright @ONLY)

# The date of the newest version in CHANGELOG.md dates the manual pages too.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md neueste REGEX "^## [0-9.]+ \\(" LIMIT_COUNT 1)
string(REGEX MATCH "\\(([0-9-]+)\\)" _ "${neueste}")
set(TK3_AUSGABEDATUM "${CMAKE_MATCH_1}")

add_custom_command(OUTPUT ${paketordner}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DQUELLE=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DZIEL=${paketordner}/changelog.gz
          -DPAKET=tk3-lernpaket "-DBETREUER=${TK3_PAKET_BETREUER}" -DGZIP=${TK3_GZIP}
          -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
          ${PROJECT_SOURCE_DIR}/cmake/GzSchreiben.cmake
  COMMENT "Debian-Changelog"
  VERBATIM)
set(paketdateien ${paketordner}/changelog.gz)

# The pages name the data folder where the Debian package puts it, whatever prefix this
# build installs to.
set(paketpraefix /usr)
set(handbuch_programme quarzo tk3)
if(TARGET lumbra)
  list(INSERT handbuch_programme 1 lumbra)
endif()
foreach(programm ${handbuch_programme})
  set(andere ${handbuch_programme})
  list(REMOVE_ITEM andere ${programm})
  set(unterbefehle "")
  set(beschreibung "")
  if(programm STREQUAL "tk3")
    # tk3's help begins with its usage lines, not with a description.
    set(unterbefehle "keys;asm;upload;micro")
    set(beschreibung "Kommandozeilenwerkzeug des TK3-Lernpakets")
  endif()
  add_custom_command(OUTPUT ${paketordner}/man1/${programm}.1.gz
    COMMAND ${CMAKE_COMMAND} -DPROGRAMM=$<TARGET_FILE:${programm}> -DNAME=${programm}
            -DZIEL=${paketordner}/man1/${programm}.1.gz -DVERSION=${PROJECT_VERSION}
            -DDATUM=${TK3_AUSGABEDATUM} -DDATEN=${paketpraefix}/${TK3_INSTALL_DATEN} -DGZIP=${TK3_GZIP}
            "-DUNTERBEFEHLE=${unterbefehle}" "-DSIEHE=${andere}" "-DBESCHREIBUNG=${beschreibung}"
            -P ${PROJECT_SOURCE_DIR}/cmake/Handbuchseite.cmake
    DEPENDS ${programm} ${PROJECT_SOURCE_DIR}/cmake/Handbuchseite.cmake ${PROJECT_SOURCE_DIR}/cmake/GzSchreiben.cmake
    COMMENT "Handbuchseite ${programm}(1)"
    VERBATIM)
  list(APPEND paketdateien ${paketordner}/man1/${programm}.1.gz)
  # The programs speak German whatever the locale, and so do their pages: they are the
  # pages of the programs, in man1, where every reader's man finds them.
  install(FILES ${paketordner}/man1/${programm}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(paketdokumente ALL DEPENDS ${paketdateien})
install(FILES ${paketordner}/copyright ${paketordner}/changelog.gz DESTINATION ${TK3_INSTALL_DOKU})

include(CPack)
