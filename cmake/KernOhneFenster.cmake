# Checks that no core source includes a widget or GUI header: the machine rules must
# stay usable by tk3 and the tests without a display. Run as a test:
#   cmake -DQUELLEN=<source dir> -P KernOhneFenster.cmake
file(GLOB_RECURSE dateien
  ${QUELLEN}/common/*.h ${QUELLEN}/common/*.cpp
  ${QUELLEN}/portio/*.h ${QUELLEN}/portio/*.cpp
  ${QUELLEN}/simulator/*.h ${QUELLEN}/simulator/*.cpp
  ${QUELLEN}/assembler/*.h ${QUELLEN}/assembler/*.cpp
  ${QUELLEN}/microstep/*.h ${QUELLEN}/microstep/*.cpp
  ${QUELLEN}/pruefung/*.h ${QUELLEN}/pruefung/*.cpp
  ${QUELLEN}/cli/*.h ${QUELLEN}/cli/*.cpp)
set(verstoesse "")
foreach(datei ${dateien})
  # Window code lives in ui/ subfolders; everything else is core.
  if(datei MATCHES "/ui/")
    continue()
  endif()
  file(STRINGS ${datei} zeilen REGEX "^[ \t]*#[ \t]*include")
  foreach(zeile ${zeilen})
    if(zeile MATCHES "(QtWidgets|QtGui|QtPrintSupport|<Q(Widget|Application|GuiApplication|MainWindow|Dialog|MessageBox|FileDialog|Painter|Color|Font|Pixmap|Image|Icon|Action|Menu|DesktopServices|PdfWriter)>)")
      string(APPEND verstoesse "  ${datei}: ${zeile}\n")
    endif()
  endforeach()
endforeach()
if(verstoesse)
  message(FATAL_ERROR "Core sources include window or GUI headers:\n${verstoesse}")
endif()
message(STATUS "core sources are free of window and GUI headers")
