# Writes the Debian changelog of the package from CHANGELOG.md, compressed as Debian wants
# it (gzip -9n, no name or time inside). Each "## VERSION (YYYY-MM-DD)" section becomes one
# entry, its "### Title" headings "[ Title ]", its "- " items "*" items wrapped to 78
# columns; a section "## Unveröffentlicht" (work for the next version) is left out. Run at
# build time:
#   cmake -DQUELLE=CHANGELOG.md -DZIEL=changelog.gz -DPAKET=tk3-lernpaket
#         -DBETREUER="Name <address>" -DGZIP=/bin/gzip -P DebianChangelog.cmake
cmake_minimum_required(VERSION 3.21)

# The weekday of a date (Sakamoto's rule), as the changelog's date line names it.
function(wochentag jahr monat tag aus)
  set(versatz 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR m "${monat} - 1")
  list(GET versatz ${m} v)
  set(j ${jahr})
  if(monat LESS 3)
    math(EXPR j "${j} - 1")
  endif()
  math(EXPR w "(${j} + ${j} / 4 - ${j} / 100 + ${j} / 400 + ${v} + ${tag}) % 7")
  set(namen Sun Mon Tue Wed Thu Fri Sat)
  list(GET namen ${w} name)
  set(${aus} ${name} PARENT_SCOPE)
endfunction()

# Appends one item, its words wrapped to 78 columns after "  * " and "    ".
function(punkt_anhaengen text ausgabe)
  string(REPLACE "**" "" text "${text}") # Markdown's bold
  string(REGEX REPLACE "[ \t]+" ";" woerter "${text}")
  set(zeile "  *")
  set(ergebnis "${${ausgabe}}")
  foreach(wort IN LISTS woerter)
    string(LENGTH "${zeile} ${wort}" laenge)
    if(laenge GREATER 78 AND NOT zeile STREQUAL "    " AND NOT zeile STREQUAL "  *")
      string(APPEND ergebnis "${zeile}\n")
      set(zeile "    ${wort}")
    else()
      string(APPEND zeile " ${wort}")
    endif()
  endforeach()
  string(APPEND ergebnis "${zeile}\n")
  set(${ausgabe} "${ergebnis}" PARENT_SCOPE)
endfunction()

set(monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
file(STRINGS ${QUELLE} zeilen ENCODING UTF-8)
set(text "")
set(eintrag "")   # the entry being collected
set(punkt "")     # the item being collected
set(ende "")      # the entry's trailer line
set(ueberspringen FALSE) # inside "## Unveröffentlicht"
macro(punkt_schliessen)
  if(NOT punkt STREQUAL "")
    punkt_anhaengen("${punkt}" eintrag)
    set(punkt "")
  endif()
endmacro()
macro(eintrag_schliessen)
  punkt_schliessen()
  if(NOT ende STREQUAL "")
    string(APPEND text "${eintrag}\n${ende}\n")
    set(eintrag "")
    set(ende "")
  endif()
endmacro()

foreach(zeile IN LISTS zeilen)
  if(zeile MATCHES "^## ([0-9.]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    set(ueberspringen FALSE)
    eintrag_schliessen()
    if(NOT text STREQUAL "")
      string(APPEND text "\n")
    endif()
    set(version ${CMAKE_MATCH_1})
    set(jahr ${CMAKE_MATCH_2})
    math(EXPR monat "${CMAKE_MATCH_3}")
    math(EXPR tag "${CMAKE_MATCH_4}")
    wochentag(${jahr} ${monat} ${tag} wt)
    math(EXPR m "${monat} - 1")
    list(GET monate ${m} monatsname)
    if(tag LESS 10)
      set(tag "0${tag}")
    endif()
    set(eintrag "${PAKET} (${version}) unstable; urgency=medium\n\n")
    set(ende " -- ${BETREUER}  ${wt}, ${tag} ${monatsname} ${jahr} 12:00:00 +0000\n")
  elseif(zeile STREQUAL "## Unveröffentlicht")
    # What is done for the next version and not yet in a package: left out until it
    # gets its version and date.
    eintrag_schliessen()
    set(ueberspringen TRUE)
  elseif(zeile MATCHES "^## ")
    message(FATAL_ERROR "${QUELLE}: a version needs its date, \"## VERSION (YYYY-MM-DD)\": ${zeile}")
  elseif(ende STREQUAL "" OR ueberspringen)
    # Before the first version: the file's introduction; or the unreleased section.
  elseif(zeile MATCHES "^### (.*)$")
    set(titel "${CMAKE_MATCH_1}")
    punkt_schliessen()
    if(eintrag MATCHES "\\*")
      string(APPEND eintrag "\n")
    endif()
    string(APPEND eintrag "  [ ${titel} ]\n")
  elseif(zeile MATCHES "^- (.*)$")
    punkt_schliessen()
    set(punkt "${CMAKE_MATCH_1}")
  elseif(zeile MATCHES "^  +(.*)$" AND NOT punkt STREQUAL "")
    string(APPEND punkt " ${CMAKE_MATCH_1}")
  elseif(NOT zeile STREQUAL "")
    # A paragraph of its own: an item as well.
    punkt_schliessen()
    set(punkt "${zeile}")
  endif()
endforeach()
eintrag_schliessen()
if(text STREQUAL "")
  message(FATAL_ERROR "${QUELLE}: no version found")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/GzSchreiben.cmake)
gz_schreiben(${ZIEL} "${text}")
