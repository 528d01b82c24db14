# Checks that the folders include one another in one direction only:
#   common < portio < assembler < simulator,  common < microstep,
#   simulator and microstep < pruefung (the task checks),  cli on top;
#   desktop (the icon tool) on common only.
# A folder may include headers of its own and of the folders below it, never of one
# above or beside it, whether it writes #include "…" or #include <…>. Headers are known
# by their file name alone (the include paths are flat), so two headers of one name in
# these folders fail the check as well: which of them an include reaches would depend on
# the order of the include paths. Run as a test:
#   cmake -DQUELLEN=<source dir> -P Ordnerfolge.cmake
cmake_minimum_required(VERSION 3.21)
set(unter_common "common")
set(unter_portio "common;portio")
set(unter_assembler "common;portio;assembler")
set(unter_simulator "common;portio;assembler;simulator")
set(unter_microstep "common;microstep")
set(unter_pruefung "common;portio;assembler;simulator;microstep;pruefung")
set(unter_cli "common;portio;assembler;simulator;microstep;pruefung;cli")
set(unter_desktop "common;desktop")
set(ordner common portio assembler simulator microstep pruefung cli desktop)

# Which folder each header belongs to, by its file name.
set(doppelt "")
foreach(o ${ordner})
  file(GLOB_RECURSE koepfe ${QUELLEN}/${o}/*.h)
  foreach(kopf ${koepfe})
    get_filename_component(name ${kopf} NAME)
    file(RELATIVE_PATH rel ${QUELLEN} ${kopf})
    if(DEFINED pfad_${name})
      string(APPEND doppelt "  ${pfad_${name}} and ${rel}\n")
    else()
      set(heimat_${name} ${o})
      set(pfad_${name} ${rel})
    endif()
  endforeach()
endforeach()

set(verstoesse "")
foreach(o ${ordner})
  file(GLOB_RECURSE dateien ${QUELLEN}/${o}/*.h ${QUELLEN}/${o}/*.cpp)
  foreach(datei ${dateien})
    file(STRINGS ${datei} zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(zeile ${zeilen})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" eingebunden "${zeile}")
      get_filename_component(name "${eingebunden}" NAME)
      if(NOT DEFINED heimat_${name})
        continue() # Qt, the C++ library, generated files
      endif()
      if(NOT "${heimat_${name}}" IN_LIST unter_${o})
        file(RELATIVE_PATH rel ${QUELLEN} ${datei})
        string(APPEND verstoesse "  ${rel} (${o}) includes ${eingebunden} (${heimat_${name}})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

set(fehler "")
if(verstoesse)
  string(APPEND fehler "Folders include against their order:\n${verstoesse}")
endif()
if(doppelt)
  string(APPEND fehler "Headers share a file name:\n${doppelt}")
endif()
if(fehler)
  message(FATAL_ERROR "${fehler}")
endif()
message(STATUS "folders include one another in one direction only")
