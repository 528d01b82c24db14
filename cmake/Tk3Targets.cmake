# Helpers that keep the core free of widgets and register tests the same way everywhere.

# tk3_core_library(NAME SOURCES... [DEPENDS targets...])
# A core library may link Qt6::Core at most (besides other core libraries).
# The widget and GUI include paths are not visible to it, so a core file that
# includes a widget header does not compile.
function(tk3_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES TK3_CORE ON)
  foreach(dep ${ARG_DEPENDS})
    if(TARGET ${dep})
      get_target_property(ist_core ${dep} TK3_CORE)
      if(NOT ist_core AND NOT dep STREQUAL "Qt6::Core" AND NOT dep STREQUAL "Qt6::SerialPort")
        message(FATAL_ERROR "Core library ${name} must not depend on ${dep}")
      endif()
    endif()
  endforeach()
endfunction()

# tk3_test(NAME SOURCES... LIBS targets... [GUI])
# One QtTest executable, registered with CTest. GUI tests run on the offscreen platform.
function(tk3_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE TK3_TESTDATEN="${PROJECT_SOURCE_DIR}/tests/data")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set(umgebung "QT_QPA_PLATFORM=offscreen")
  if(TK3_SANITIZE)
    # AddressSanitizer keeps every allocation's stack; the long tests (the co-simulation
    # allocates some hundred million times) would grow that store past a gigabyte and
    # take many minutes. Two frames name the allocation well enough.
    list(APPEND umgebung "ASAN_OPTIONS=malloc_context_size=2:quarantine_size_mb=16")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${umgebung}" TIMEOUT 300)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/Versionsblock.cmake)

# Usage errors of a program with windows, without any window system: message and usage on
# standard error, status 2 (tests/aufruffehler.cmake checks a run). Each case after the
# program: name|arguments ("," between them)|what the message must say.
function(tk3_aufruffehler_tests programm)
  foreach(fall IN LISTS ARGN)
    string(REPLACE "|" ";" teile "${fall}")
    list(GET teile 0 name)
    list(GET teile 1 argumente)
    list(GET teile 2 meldung)
    string(REPLACE "," ";" argumente "${argumente}")
    add_test(NAME ${programm}_aufruffehler_${name}
      COMMAND ${CMAKE_COMMAND} -DPROGRAMM=$<TARGET_FILE:${programm}> "-DARGUMENTE=${argumente}" "-DMELDUNG=${meldung}"
              -P ${PROJECT_SOURCE_DIR}/tests/aufruffehler.cmake)
  endforeach()
endfunction()
