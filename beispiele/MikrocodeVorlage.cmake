# Writes the starting microcode of a microcode task: the shipped mikrocode.dat with every
# micro-step of one code cleared (its mnemonic stays), for flag 0 and for flag 1.
#   cmake -DQUELLE=mikrocode.dat -DZIEL=sub_vorlage.dat -DCODE=8 -P MikrocodeVorlage.cmake
# The file holds in line 1 the number N of codes, then per code its mnemonic and ten
# control words for flag 0, then the same for flag 1; line endings stay as they are.
cmake_minimum_required(VERSION 3.21)
# file(READ) drops carriage returns; the first bytes tell the file's line ending.
file(READ ${QUELLE} kopf HEX LIMIT 64)
if(kopf MATCHES "0d0a")
  set(umbruch "\r\n")
else()
  set(umbruch "\n")
endif()
file(READ ${QUELLE} inhalt)
string(REPLACE ";" "\\;" inhalt "${inhalt}")
string(REPLACE "\n" ";" zeilen "${inhalt}")
list(GET zeilen 0 anzahl)
if(NOT anzahl MATCHES "^[0-9]+$" OR NOT CODE LESS anzahl)
  message(FATAL_ERROR "${QUELLE}: no code ${CODE} among ${anzahl} codes")
endif()
set(leer "000000000000000000")
foreach(flag 0 1)
  math(EXPR mnemonic "1 + ${flag} * 11 * ${anzahl} + ${CODE} * 11")
  foreach(schritt RANGE 1 10)
    math(EXPR zeile "${mnemonic} + ${schritt}")
    list(REMOVE_AT zeilen ${zeile})
    list(INSERT zeilen ${zeile} ${leer})
  endforeach()
endforeach()
string(REPLACE ";" "${umbruch}" inhalt "${zeilen}")
file(WRITE ${ZIEL} "${inhalt}")
