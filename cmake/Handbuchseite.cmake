# Writes a German manual page (man 1) from a program's --help, at build time, so the page
# always names the options the program really has; the page is never edited by hand.
#   cmake -DPROGRAMM=<binary> -DNAME=quarzo -DZIEL=<dir>/quarzo.1.gz -DVERSION=1.3.4.0
#         -DDATUM=2026-12-17 -DDATEN=/usr/share/tk3 -DGZIP=/bin/gzip [-DUNTERBEFEHLE="keys;asm"]
#         [-DSIEHE="lumbra;tk3"] [-DBESCHREIBUNG="text for NAME"] -P Handbuchseite.cmake
# The help's first lines are the usage and the description, then sections ("Optionen:",
# "Argumente:", or a sub-command's own) whose lines "  -x, --name  text" become tagged
# paragraphs; any other line is text. Each sub-command's --help follows as a section.
cmake_minimum_required(VERSION 3.21)

# Text safe for troff: backslashes, and a dot or quote at the start of a line.
function(roff text aus)
  string(REPLACE "\\" "\\e" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${aus} "${text}" PARENT_SCOPE)
endfunction()

# An option's name with its minus signs as troff wants them.
function(roff_option text aus)
  roff("${text}" text)
  string(REPLACE "-" "\\-" text "${text}")
  set(${aus} "\\fB${text}\\fR" PARENT_SCOPE)
endfunction()

function(hilfe_lesen argumente aus)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LANG=de_DE.UTF-8
                          ${PROGRAMM} ${argumente} --help
    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE fehler)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAMM} ${argumente} --help failed (${rc}): ${fehler}")
  endif()
  # The usage names the program as it was called; the page names it by its name.
  string(REGEX REPLACE "^([^ ]+ )[^ \n]*${NAME}( |\n)" "\\1${NAME}\\2" text "${text}")
  set(${aus} "${text}" PARENT_SCOPE)
endfunction()

# The body of one help text: usage and description first, then its sections.
function(abschnitte text titel aus)
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" zeilen "${text}")
  set(ergebnis "")
  set(im_punkt OFF)
  set(erste ON)
  foreach(zeile IN LISTS zeilen)
    if(erste)
      # The usage line.
      string(REGEX REPLACE "^[^:]*: *" "" aufruf "${zeile}")
      roff("${aufruf}" aufruf)
      string(APPEND ergebnis ".SS ${titel}\n.nf\n\\fB${aufruf}\\fR\n.fi\n")
      set(erste OFF)
    elseif(zeile STREQUAL "")
      set(im_punkt OFF)
      string(APPEND ergebnis ".PP\n")
    elseif(zeile MATCHES "^([^ ].*):$")
      roff("${CMAKE_MATCH_1}" kopf)
      string(APPEND ergebnis ".PP\n\\fI${kopf}:\\fR\n")
      set(im_punkt OFF)
    elseif(zeile MATCHES "^  ([^ ]+(, [^ ]+)?( <[^>]*>| [A-Z][^ ]*)*)  +(.*)$")
      set(name "${CMAKE_MATCH_1}")
      set(rest "${CMAKE_MATCH_4}")
      if(name MATCHES "^-")
        roff_option("${name}" name)
      else()
        roff("${name}" name)
        set(name "\\fB${name}\\fR")
      endif()
      roff("${rest}" rest)
      string(APPEND ergebnis ".TP\n${name}\n${rest}\n")
      set(im_punkt ON)
    else()
      string(STRIP "${zeile}" rest)
      roff("${rest}" rest)
      if(NOT im_punkt AND zeile MATCHES "^  ")
        string(APPEND ergebnis ".br\n")
      endif()
      string(APPEND ergebnis "${rest}\n")
    endif()
  endforeach()
  set(${aus} "${ergebnis}" PARENT_SCOPE)
endfunction()

hilfe_lesen("" haupt)
# The description: BESCHREIBUNG when given, else the line after the usage.
string(REGEX MATCH "^[^\n]*\n([^\n]*)" _ "${haupt}")
set(beschreibung "${CMAKE_MATCH_1}")
if(BESCHREIBUNG)
  set(beschreibung "${BESCHREIBUNG}")
endif()
roff("${beschreibung}" beschreibung_roff)
string(TOUPPER "${NAME}" gross)

set(seite ".\\\" Generated from ${NAME} --help during the build; do not edit.\n")
string(APPEND seite ".TH ${gross} 1 \"${DATUM}\" \"tk3-lernpaket ${VERSION}\" \"TK3-Lernpaket\"\n")
string(APPEND seite ".SH NAME\n${NAME} \\- ${beschreibung_roff}\n")
string(APPEND seite ".SH BESCHREIBUNG\n")
abschnitte("${haupt}" "Aufruf" teil)
string(APPEND seite "${teil}")
foreach(befehl IN LISTS UNTERBEFEHLE)
  hilfe_lesen("${befehl}" text)
  abschnitte("${text}" "${NAME} ${befehl}" teil)
  string(APPEND seite "${teil}")
endforeach()
# FILES and ENVIRONMENT: only what this program itself reads. DATEN is the data folder
# (datenOrdner in common/datenordner.h); the user's own folder is benutzerDatenOrdner there.
set(dateien "")
set(umgebung "")
# eintrag(LISTE NAME TEXT...): a tagged paragraph, the pieces of TEXT joined (no ";" in them).
function(eintrag liste name)
  string(CONCAT text ${ARGN})
  roff("${text}" text)
  set(${liste} "${${liste}}.TP\n\\fB${name}\\fR\n${text}\n" PARENT_SCOPE)
endfunction()
set(sprachen "${DATEN}/sprachen/${NAME}_SPRACHE.qm")
if(NAME STREQUAL "quarzo")
  eintrag(dateien "${DATEN}/Hilfe" "Die Hilfe (Quarzo.htm, Assembler.htm) und das Tutorium Quarzo.pdf.")
  eintrag(dateien "${DATEN}/Beispiele"
    "Beispielprogramme: Quelltexte (.asm) und RAM-Dateien (.obj), in diesem Ordner beginnen die Dateidialoge.")
  eintrag(dateien "${sprachen}" "Übersetzungen der Programmtexte, wenn vorhanden.")
  eintrag(dateien "/dev/ttyUSB0, /dev/ttyUSB1, ..."
    "Die seriellen Geräte hinter den Menüpunkten \"COM 1\", \"COM 2\", ... (Vorgabe, --com und TK3_COM "
    "wählen andere). Öffnen darf sie nur, wer zur Gruppe des Geräts gehört, unter Debian dialout: "
    "sudo usermod -aG dialout BENUTZER, danach neu anmelden.")
  eintrag(umgebung "TK3_COM"
    "Welche Geräte hinter den Menüpunkten \"COM N\" stehen, in der Form des Werts von --com "
    "(N=GERÄT, mehrere durch Kommas getrennt, z. B. TK3_COM=1=/dev/ttyACM0 oder 1=virtuell). "
    "Die Option --com hat Vorrang.")
elseif(NAME STREQUAL "lumbra")
  eintrag(dateien "${DATEN}/Hilfe"
    "Die Hilfe (Lumbra.htm, Lumbra-Mikrocode.htm) und das Tutorium Quarzo.pdf.")
  eintrag(dateien "${DATEN}/mikrocode.dat"
    "Der ausgelieferte Mikrocode. Ändern darf ihn nur der Verwalter des Rechners.")
  eintrag(dateien "~/.local/share/tk3/mikrocode.dat"
    "Der eigene Mikrocode des Benutzers: OK im Mikrocode-Editor schreibt die Änderung hierher, wenn "
    "der ausgelieferte nicht geschrieben werden darf. Danach liest lumbra ihn vor dem ausgelieferten. "
    "\"Mikrocode\" -> \"Ausgelieferten Mikrocode wiederherstellen\" löscht ihn. --microcode nennt "
    "eine andere Datei.")
  eintrag(dateien "${DATEN}/Beispiele"
    "Beispielprogramme: RAM-Dateien (.obj) und ihre Quelltexte, in diesem Ordner beginnen die Dateidialoge.")
  eintrag(dateien "${sprachen}" "Übersetzungen der Programmtexte, wenn vorhanden.")
  eintrag(umgebung "XDG_DATA_HOME"
    "Der Ordner der Benutzerdaten (Vorgabe ~/.local/share). Der eigene Mikrocode liegt in dessen "
    "Unterordner tk3.")
else()
  eintrag(dateien "${DATEN}/mikrocode.dat"
    "Der Mikrocode, den tk3 micro ohne --microcode liest (der eigene Mikrocode eines Benutzers "
    "nur mit --microcode ~/.local/share/tk3/mikrocode.dat).")
  string(CONCAT umgebung "tk3 liest keine Umgebungsvariablen des Lernpakets: tk3 keys COM öffnet immer den "
    "virtuellen Port, TK3_COM gilt nur für quarzo.\n")
endif()
string(APPEND seite ".SH DATEIEN\n${dateien}.PP\n"
  "${DATEN} ist der Datenordner des installierten Pakets. Liegen Hilfe, Beispiele oder "
  "mikrocode.dat neben dem Programm, ist dessen eigener Ordner der Datenordner.\n"
  ".SH UMGEBUNG\n${umgebung}")
if(SIEHE)
  set(verweise "")
  foreach(s IN LISTS SIEHE)
    list(APPEND verweise "\\fB${s}\\fR(1)")
  endforeach()
  list(JOIN verweise ", " verweise)
  string(APPEND seite ".SH SIEHE AUCH\n${verweise}\n")
endif()
# Blank lines mean nothing to troff but are reported; paragraphs are marked with .PP.
string(REGEX REPLACE "\n\n+" "\n" seite "${seite}")
string(REGEX REPLACE "(\\.PP\n)+" ".PP\n" seite "${seite}")

include(${CMAKE_CURRENT_LIST_DIR}/GzSchreiben.cmake)
gz_schreiben(${ZIEL} "${seite}")
