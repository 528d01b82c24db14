# Installs the built kit into a fresh prefix and checks the installed layout, then that
# the programs find their documents from there: tk3 micro in P/bin reads the default
# microcode from the data folder P/share/tk3. Run as a test after the whole build:
#   cmake -DBUILD=<build dir> -DPREFIX=<scratch dir> -DPRAEFIX=<desktop id prefix>
#         -DVERSION=<kit version> -DLUMBRA=ON|OFF -P InstallationPruefen.cmake
cmake_minimum_required(VERSION 3.21)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${fehler}")
endif()

set(programme quarzo)
if(LUMBRA)
  list(APPEND programme lumbra)
endif()
set(erwartet bin/tk3 share/tk3/mikrocode.dat
  share/tk3/Hilfe/Quarzo.htm share/tk3/Hilfe/Quarzo.pdf share/tk3/Hilfe/Assembler.htm
  share/tk3/Hilfe/Aufgaben.htm
  share/tk3/Hilfe/Quarzo-Tutorium.html
  share/doc/tk3-lernpaket/LICENSE share/doc/tk3-lernpaket/CHANGELOG.md
  share/doc/tk3-lernpaket/copyright share/doc/tk3-lernpaket/changelog.gz share/man/man1/tk3.1.gz)
foreach(beispiel zaehlen countdown vergleich tabelle interrupt)
  list(APPEND erwartet share/tk3/Beispiele/${beispiel}.asm share/tk3/Beispiele/${beispiel}.obj)
endforeach()
# The tasks with automatic checks, each with its starting file, and the RAM images and
# starting microcode of the microcode tasks (generated from the shipped mikrocode.dat).
foreach(aufgabe groesste summe countdown blinken schalter interrupts)
  list(APPEND erwartet share/tk3/Beispiele/Aufgaben/${aufgabe}.aufgabe share/tk3/Beispiele/Aufgaben/${aufgabe}_vorlage.asm)
endforeach()
foreach(aufgabe sub vgl)
  list(APPEND erwartet share/tk3/Beispiele/Aufgaben/${aufgabe}.aufgabe share/tk3/Beispiele/Aufgaben/${aufgabe}_test.obj
    share/tk3/Beispiele/Aufgaben/${aufgabe}_vorlage.dat)
endforeach()
if(LUMBRA)
  list(APPEND erwartet share/tk3/Hilfe/Lumbra.htm share/tk3/Hilfe/Lumbra-Mikrocode.htm share/tk3/Hilfe/Lumbra.png)
endif()
foreach(programm ${programme})
  list(APPEND erwartet bin/${programm} share/man/man1/${programm}.1.gz
    share/applications/${PRAEFIX}.${programm}.desktop share/metainfo/${PRAEFIX}.${programm}.metainfo.xml
    share/icons/hicolor/scalable/apps/${PRAEFIX}.${programm}.svg
    share/icons/hicolor/16x16/apps/${PRAEFIX}.${programm}.png
    share/icons/hicolor/256x256/apps/${PRAEFIX}.${programm}.png)
endforeach()
# The tutorial's HTML form with every picture it names (shown where there is no PDF viewer).
set(bildzeilen "")
if(EXISTS ${PREFIX}/share/tk3/Hilfe/Quarzo-Tutorium.html)
  file(STRINGS ${PREFIX}/share/tk3/Hilfe/Quarzo-Tutorium.html bildzeilen REGEX "src=\"[^\"]+\"")
endif()
foreach(zeile ${bildzeilen})
  string(REGEX MATCHALL "src=\"[^\"]+\"" quellen "${zeile}")
  foreach(quelle ${quellen})
    string(REGEX REPLACE "^src=\"([^\"]+)\"$" "\\1" bild "${quelle}")
    list(APPEND erwartet share/tk3/Hilfe/${bild})
  endforeach()
endforeach()
set(fehlend "")
foreach(datei ${erwartet})
  if(NOT EXISTS ${PREFIX}/${datei})
    string(APPEND fehlend "  ${datei}\n")
  endif()
endforeach()
if(fehlend)
  message(FATAL_ERROR "Not installed:\n${fehlend}")
endif()
# The documents must not land beside the programs: the data folder rule would look there
# first and find an incomplete set.
foreach(dokument Hilfe Beispiele mikrocode.dat)
  if(EXISTS ${PREFIX}/bin/${dokument})
    message(FATAL_ERROR "${dokument} was installed beside the programs")
  endif()
endforeach()

# tk3 from the prefix: its default microcode comes from share/tk3 (without it, tk3 says
# it cannot open the file and ends with status 1).
execute_process(COMMAND ${PREFIX}/bin/tk3 micro ALU:0
  RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0 OR NOT aus MATCHES "^ALU:0\t")
  message(FATAL_ERROR "installed tk3 micro (status ${rc}):\n${aus}${fehler}")
endif()
# The version block survives the installation.
execute_process(COMMAND ${PREFIX}/bin/tk3 --version RESULT_VARIABLE rc OUTPUT_VARIABLE aus)
if(NOT rc EQUAL 0 OR NOT aus MATCHES "${VERSION}")
  message(FATAL_ERROR "installed tk3 --version (status ${rc}): ${aus}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed into ${PREFIX}; tk3 found its microcode in share/tk3")
