# Builds the Debian package from the build folder into a scratch folder and runs lintian on
# it: no error and no warning may remain (information and pedantic notes are allowed).
# Run as a test after the whole build:
#   cmake -DBUILD=<build dir> -DZIEL=<scratch dir> -DCPACK=<cpack> -DLINTIAN=<lintian> -P LintianPruefen.cmake
cmake_minimum_required(VERSION 3.21)
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})
execute_process(COMMAND ${CPACK} -G DEB -B ${ZIEL} WORKING_DIRECTORY ${BUILD}
  RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
file(GLOB pakete ${ZIEL}/*.deb)
if(NOT rc EQUAL 0 OR NOT pakete)
  message(FATAL_ERROR "cpack -G DEB failed (${rc}):\n${aus}${fehler}")
endif()
execute_process(COMMAND ${LINTIAN} --no-cfg --display-level ">=warning" ${pakete}
  RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" befunde "${aus}")
if(befunde)
  message(FATAL_ERROR "lintian ${pakete}:\n${aus}${fehler}")
endif()
file(REMOVE_RECURSE ${ZIEL})
message(STATUS "lintian: no error and no warning in ${pakete}")
