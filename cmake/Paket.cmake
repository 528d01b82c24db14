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
quarzo simuliert das TK3 Befehl für Befehl (Tastenfeld, Anzeige, RAM, Assembler,
serielle Schnittstelle, Upload), lumbra zeigt seinen Datenpfad Mikroschritt für
Mikroschritt, tk3 bedient beide von der Kommandozeile. Mit deutscher Hilfe,
Tutorium und Beispielprogrammen.")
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
# Qt's own German texts (buttons, file dialog) and the opener of the help documents.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")

include(CPack)
