# A usage error of a window program, on a terminal without any window system: the message
# and the usage on standard error, nothing on standard output, status 2 (not Qt's abort
# for a missing display). Run with -DPROGRAMM=<file> -DARGUMENTE=<a;b> -DMELDUNG=<regex>.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY
          ${PROGRAMM} ${ARGUMENTE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehler
  TIMEOUT 60)
if(NOT status STREQUAL "2")
  message(FATAL_ERROR "status '${status}' instead of 2; standard error:\n${fehler}")
endif()
if(NOT ausgabe STREQUAL "")
  message(FATAL_ERROR "standard output not empty:\n${ausgabe}")
endif()
if(NOT fehler MATCHES "${MELDUNG}")
  message(FATAL_ERROR "standard error does not match '${MELDUNG}':\n${fehler}")
endif()
# The usage follows the message, with the program's options.
if(NOT fehler MATCHES "--zoom <PROZENT>.*DATEI")
  message(FATAL_ERROR "standard error holds no usage:\n${fehler}")
endif()
