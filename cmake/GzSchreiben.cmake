# gz_schreiben(ZIEL TEXT): writes TEXT to ZIEL (a name ending in .gz), compressed with the
# gzip of the variable GZIP, without name and time in its header, so that the same text
# gives the same bytes. For the scripts run with cmake -P.
function(gz_schreiben ziel text)
  get_filename_component(ordner ${ziel} DIRECTORY)
  get_filename_component(name ${ziel} NAME)
  string(REGEX REPLACE "\\.gz$" "" name "${name}")
  file(MAKE_DIRECTORY ${ordner})
  file(WRITE ${ordner}/${name} "${text}")
  execute_process(COMMAND ${GZIP} -9nf ${ordner}/${name} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip failed (${rc})")
  endif()
endfunction()
